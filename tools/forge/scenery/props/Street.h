#pragma once

#include "scenery/site/Site.h"

// Street furniture, fences and road markings.
namespace forge {

// Its arm reaches towards -Z.
void StreetLamp(Site s);
void Lantern(Site s);
void Floodlight(Site s);
void TrafficLight(Site s);
void RoadSign(Site s, Motif motif);
// On two legs, with its lower edge at `height`.
void Signboard(Site s, std::string_view text, float width, float height);
void Hydrant(Site s);
void Mailbox(Site s);
void Bench(Site s);
void Bollard(Site s);
void Planter(Site s);
void BusShelter(Site s);
void Sawhorse(Site s);
void Roadblock(Site s);
void Stall(Site s);
void Parasol(Site s);
void Flagpole(Site s, Motif emblem);
void Posters(Site s);

void PowerLine(Stretch line);
void Bunting(Stretch line, float height);
void FairyLights(Stretch line, float height);
void Washing(Stretch line, float height);

void PicketFence(Stretch line);
void BoardFence(Stretch line);
void Railing(Stretch line, Paint paint);
void WireFence(Stretch line);
void Wall(Stretch line, float height, Paint paint);
void Kerb(Stretch line);
void Dashes(Stretch line, Paint paint);
void Line(Stretch line, Paint paint, float width = 0.14F);
void Zebra(Stretch line);
// Bays that reach back from the line, some of them taken.
void Parking(Stretch line, float taken);
void Rails(Stretch line, bool sleepers);
// A carriageway of that width with kerbs, pavements and a centre line; it must run along X or Z.
void Road(Stretch line, float width);

}  // namespace forge
