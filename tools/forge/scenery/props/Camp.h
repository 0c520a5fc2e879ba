#pragma once

#include "scenery/site/Site.h"

// The furniture of the army's camp. Tents, huts and bunkers are sited by their front, the rest by its middle.
namespace forge {

void Sandbags(Stretch line, float height = 0.9F);
void BlastWall(Stretch line);
void RazorWire(Stretch line);
void TankTrap(Site s);
void Tent(Site s, Motif badge = Motif::Star);
void CamouflageNet(Site s, Vec2 size);
void Watchtower(Site s);
void GuardHut(Site s);
void BoomGate(Site s);
void Bunker(Site s, float width, std::string_view sign = {});
// A round-roofed hut of corrugated iron; a large one is a hangar.
void RoundHut(Site s, float width, float depth, Motif door);
void Radar(Site s);
void Radome(Site s);
void Mast(Site s);
void ControlTower(Site s);
void Helipad(Site s);
void Howitzer(Site s);
void Supplies(Site s);
void Generator(Site s);
void Cot(Site s);
void Crater(Site s);
// Two muddy ruts.
void Ruts(Stretch line);
// Drifts, stones and dry grass over a rectangle.
void Wilds(Site s, float x0, float z0, float x1, float z1);

}  // namespace forge
