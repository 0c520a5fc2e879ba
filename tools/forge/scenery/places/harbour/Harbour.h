#pragma once

#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The harbour: brick, rust and containers. The far row of lots runs into the sea.
namespace forge {

void FishMarket(Site s);
void ContainerYard(Site s);
void RailYard(Site s);
void ColdStore(Site s);
void TankFarm(Site s);
void Shipyard(Site s);
void CraneQuay(Site s);
void Docks(Site s);
void Marina(Site s);
void LighthouseMole(Site s);

}  // namespace forge
