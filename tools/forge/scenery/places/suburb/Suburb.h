#pragma once

#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// Linden Park: clapboard houses, lawns and autumn trees.
namespace forge {

void Safehouse(Site s);
void MapleStreet(Site s);
void Diner(Site s);
void BackAlley(Site s);
void FillingStation(Site s);
void Park(Site s);
void School(Site s);
void FireStation(Site s);
void Churchyard(Site s);
void Supermarket(Site s);
void Ballpark(Site s);
void Motel(Site s);

}  // namespace forge
