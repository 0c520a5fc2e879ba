#pragma once

#include "engine/nav/mesh/NavSurface.h"
#include "sheets/Sheet.h"

namespace forge {

// Holds a sheet against the colliders and the navigation mesh of its place.
class Inspector {
 public:
  Inspector(const Sheet& sheet, const NavSurface& surface) : sheet(sheet), surface(surface) {}

  // One line for each fault, which names the sheet and its line.
  std::vector<std::string> Faults();

 private:
  void InspectRules();
  void InspectCamera();
  void InspectFurniture(const std::vector<Vec3>& posts);
  void InspectPeople(const std::vector<Vec3>& posts);
  void InspectLeg(Vec3 from, const Leg& leg);
  void InspectEntrance(const Group& group, Vec3 post);
  void InspectApproach(const Group& group, Vec3 post);

  Vec3 TargetOf(const Group& group, Vec3 post) const;
  // The way of a zombie, a point to a metre, with its leap from a raised floor; empty when it never arrives.
  std::vector<Vec3> Route(Vec3 from, Vec3 to) const;
  bool Blocked(Vec3 from, Vec3 to) const;
  bool Sees(Vec3 post, Vec3 feet, float height) const;
  bool Walkable(Vec3 point) const;
  void Require(bool holds, int line, std::string_view fault);

  const Sheet& sheet;
  const NavSurface& surface;
  std::vector<std::string> faults;
};

}  // namespace forge
