#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "kit/Forge.h"

// What the scenery tells the level compiler: its named places and everything that stops a shot.
namespace forge {

// The first four are the ways in which a zombie can enter. A deck is a raised floor that figures may be put on.
NAMED_ENUM(MarkKind, Stand, ClimbCar, ClimbHole, Down, Deck, Spot);

struct Mark {
  MarkKind kind = MarkKind::Spot;
  Vec3 position;
  float yaw = 0;
};

struct Solid {
  bool Contains(Vec3 point) const;
  // How far along the ray it is met; 0 from inside.
  std::optional<float> Meet(const Ray& ray) const;

  Vec3 centre, size;
  Quat rotation = kNoRotation;
};

struct Place {
  std::string district;  // the name of its model
  Vec3 origin;
  std::map<std::string, Mark, std::less<>> marks;
  std::vector<Solid> solids;
};

struct Survey {
  static Survey Read(const Path& file);
  void Write(const Path& file) const;

  std::map<std::string, Place, std::less<>> places;
};

// Below the folder of forged assets.
inline constexpr std::string_view kSurveyFile = "Navigation/Town.survey.json", kTownModels = "Models/Town",
                                  kTownNavigation = "Navigation/Town.nav";

}  // namespace forge
