#pragma once

#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The old town: gables, cobbles, lanterns and canals.
namespace forge {

void TownGate(Site s);
void Market(Site s);
void PalaceGarden(Site s);
void OperaSquare(Site s);
void LanternLane(Site s);
void CanalBridge(Site s);
void TramStop(Site s);
void Brewery(Site s);
void MillCanal(Site s);
void Cathedral(Site s);

}  // namespace forge
