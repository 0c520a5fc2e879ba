#pragma once

#include "figures/Anatomy.h"

namespace forge {

// A person being dressed at one level of detail: the bare forms, and the meshes cut from them so far.
struct Figure {
  Figure(const Physique& physique, Color skin, Detail detail);

  // Small things, which are left out in the distance.
  Mesh Trim(Mesh mesh) const { return detail == Detail::Far ? Mesh() : std::move(mesh); }
  // Large things, which get coarser there.
  Mesh Gear(Mesh mesh) const {
    return detail == Detail::Far ? Simplified(mesh, mesh.TriangleCount() / 3) : std::move(mesh);
  }

  Physique physique;
  Color skin;
  Detail detail;
  Form trunk, arm, leg, skirt, skull;
  Mesh body, head, cap;
};

enum class Role { Hero, Person, Zombie };

struct Design {
  std::string id;
  Role role;
  Physique physique;
  Color skin;
  void (*dress)(Figure&);
  Detail detail = role == Role::Hero ? Detail::Hero : Detail::Crowd;
};

std::vector<Design> Heroes();
std::vector<Design> People();
std::vector<Design> Zombies();
std::vector<Design> Monsters();

// The finished model in its bind pose: skeleton, "Body", and on a zombie "HeadMesh" and perhaps "Cap".
Node BuildFigure(const Design& design);

}  // namespace forge
