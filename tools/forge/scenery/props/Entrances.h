#pragma once

#include "scenery/site/Site.h"

// Where zombies come from. Each builds what its way of entering needs, and names the spot for the level sheets.
namespace forge {

// They walk in from here, which should be out of the player's sight.
void Lair(Site s, std::string_view name);
// They rise out of these.
void Manhole(Site s, std::string_view name);
void Burrow(Site s, std::string_view name);
// They climb over these, which stand on the site, and come down in front.
void OverCar(Site s, std::string_view name);
void OverWall(Site s, std::string_view name, Paint paint);
// They drop from a ledge that is 4 m above the site and behind it. The scaffold brings its own.
void Ledge(Site s, std::string_view name);
void Scaffold(Site s, std::string_view name);

inline constexpr float kLedgeHeight = 4;

}  // namespace forge
