#pragma once

#include "scenery/site/Site.h"

// What lies about, burns or can be knocked over.
namespace forge {

void Fire(Site s);
void FireDrum(Site s);
void Rubble(Site s);
void Litter(Site s);
void Leaves(Site s);
void Blood(Site s);
void Puddle(Site s);
void Crack(Site s);
// They end on the site and come from -Z.
void SkidMarks(Site s);
void RubbishBags(Site s);
void Dumpster(Site s);
void TrafficCone(Site s);
void Tyres(Site s);
void Crate(Site s, float size, Paint paint);
void Crates(Site s);
void Pallets(Site s);
void Cask(Site s);
void Casks(Site s);
void Luggage(Site s);
void Ladder(Site s, float height, Paint paint);
// Loose and of metal.
void Bin(Site s);
void OilDrum(Site s);

// Litter, cracks, stains and stones all over a rectangle.
void Neglect(Site s, float x0, float z0, float x1, float z1);

}  // namespace forge
