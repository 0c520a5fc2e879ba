#pragma once

#include "scenery/site/Site.h"

// A vehicle is centred on its site, with its nose towards -Z.
namespace forge {

void Car(Site s, Paint paint);
void AnyCar(Site s);
void PoliceCar(Site s);
void BurningCar(Site s);
void OverturnedCar(Site s, Paint paint);
void Pickup(Site s, Paint paint);
void Van(Site s, Paint paint);
void Ambulance(Site s);
// Nine metres long, with its roof at kBusHeight.
void Bus(Site s, Paint paint);
void Tram(Site s);
void Lorry(Site s, Paint cab, Paint load, std::string_view sign = {});
void Tanker(Site s, Paint cab);
void FireEngine(Site s);
void ArmyTruck(Site s);
void Tank(Site s);
void Forklift(Site s);
void Boxcar(Site s, Paint paint);
void Locomotive(Site s);
void Transporter(Site s);
// These three float: their site is on the ground's level, over water.
void Boat(Site s, Paint paint);
void Sailboat(Site s);
void Freighter(Site s, Paint paint);
void Hull(Site s, Vec3 size, Paint paint);

inline constexpr float kBusHeight = 2.9F;

}  // namespace forge
