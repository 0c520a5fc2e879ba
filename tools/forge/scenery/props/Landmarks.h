#pragma once

#include "scenery/props/Buildings.h"

// The larger things of the suburb and the old town. Buildings are sited by their front, the rest by their middle.
namespace forge {

void WaterTower(Site s);
// Its underside is at 3.5 m and its top, which zombies can drop from, at 4.
void Canopy(Site s, Vec2 size, Paint band);
void FuelPump(Site s);
// Five rows that rise towards +Z.
void Bleachers(Site s, float width);
void Bandstand(Site s);
void Swing(Site s);
void Grave(Site s);
void Crypt(Site s);
void Statue(Site s);
void Fountain(Site s);
void Windmill(Site s);
// A railed floor on legs, at that height.
void Platform(Site s, Vec2 size, float height, Paint paint);
// Four braced legs that lean in from `foot` to `head`, both measured from the middle.
void Lattice(Site s, float foot, float head, float height, Paint paint);

struct TowerDesign {
  float width = 5, height = 15, spire = 9;
  Paint wall = kSandstone, roofing = kCopper;
  Motif face = Motif::Clock;
};
void Tower(Site s, const TowerDesign& design);
void RoundTower(Site s, float radius, float height);
// A hall with tall stained windows and a gable over its door.
void Nave(Site s, Vec3 size, Paint wall, Paint roofing);
// A wall with an open arch in it, `size.z` deep.
void Archway(Site s, Vec3 size, Vec2 opening, Paint wall);
void Arcade(Stretch line, Paint wall);
void Battlement(Stretch line, float height);
void Portico(Site s, float width);

}  // namespace forge
