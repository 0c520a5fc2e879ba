#pragma once

#include "clips/Pose.h"

// Poses and grips that several families of clips start from.
namespace forge {

Hand TriggerHand();
Hand ForeEndHand(float z = 0.28F);

// Left foot ahead, knees soft. Every pose of the player in a level has these hips, so the leg layers fit under all.
Pose Braced();
// A long gun, the barrel along +Z: at the ribs, and up at the cheek.
Pose GunReady();
Pose GunAimed();
// Across the body: the muzzle down, and up.
Pose GunLowered();
Pose GunRaised();
Pose PistolAimed();
Pose PistolLowered();

Pose Hunched();
// Hunched, with both arms out for the prey.
Pose Grasping();
// The weight caught in a deep crouch, the right hand on the ground.
Pose Landed();
Hand Claw(Vec3 at);
// Flat on whatever is below it; `side` turns the fingers outwards.
Hand Propped(Vec3 at, float side);

}  // namespace forge
