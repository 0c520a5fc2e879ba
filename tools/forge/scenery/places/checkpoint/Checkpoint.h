#pragma once

#include "scenery/places/District.h"
#include "scenery/props/Props.h"

// The army's camp at the north pass: snow, pines, canvas and concrete.
namespace forge {

void Gatehouse(Site s);
void MotorPool(Site s);
void Airstrip(Site s);
void Barracks(Site s);
void Depot(Site s);
void Highway(Site s);
void FieldHospital(Site s);
void Minefield(Site s);
void RadarStation(Site s);
void LastHangar(Site s);

}  // namespace forge
