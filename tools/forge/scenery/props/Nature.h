#pragma once

#include "scenery/site/Site.h"

namespace forge {

void Tree(Site s);
void DeadTree(Site s);
void Pine(Site s);
void Cypress(Site s);
void Bush(Site s);
void Tuft(Site s);
void Rock(Site s);
void Drift(Site s);
void Hill(Site s, Vec3 radii, Paint paint);
void Hedge(Stretch line, float height = 1.2F);

// Long grass and fallen leaves over a rectangle.
void Verge(Site s, float x0, float z0, float x1, float z1);
// A ragged line of pines.
void Forest(Site s, float x0, float z0, float x1, float z1);

using Prop = void (*)(Site);
// One at each of the spots.
void Each(Site s, Prop prop, std::initializer_list<Vec2> spots);
// So many at random in the rectangle.
void Scatter(Site s, Prop prop, int count, float x0, float z0, float x1, float z1);

}  // namespace forge
