#pragma once

#include "figures/Form.h"

// The bare forms of a person in the bind pose. Trunk, leg, skirt and head are measured by height above the ground, the
// arm by distance from the shoulder. Limbs are the right ones.
namespace forge {

inline constexpr float kStart = -9, kEnd = 9;  // beyond either end of any form
inline constexpr float kElbow = kUpperArmLength, kWrist = kUpperArmLength + kForearmLength;
inline constexpr float kKnee = 0.51F, kWaist = 1.02F, kCollar = 1.5F;
inline constexpr float kMouth = 1.598F, kEyes = 1.678F;

// Factors on an average man, but for the last three, which add metres.
struct Physique {
  float chest = 1, waist = 1, hips = 1, neck = 1, arms = 1, forearms = 1, legs = 1;
  float hands = 1.1F, head = 1.08F, jaw = 1, face = 0.96F;  // `face` is the length below the eyes
  float belly = 0, bust = 0, hump = 0;
};

inline constexpr Physique kWoman{.chest = 0.86F,
                                 .waist = 0.8F,
                                 .hips = 1.02F,
                                 .neck = 0.76F,
                                 .arms = 0.78F,
                                 .forearms = 0.8F,
                                 .legs = 0.84F,
                                 .hands = 0.98F,
                                 .head = 1.08F,
                                 .jaw = 0.86F,
                                 .face = 0.86F,
                                 .bust = 0.04F};

Form TrunkForm(const Physique& physique, Detail detail);
Form ArmForm(const Physique& physique, Detail detail);
Form LegForm(const Physique& physique, Detail detail);
// Hangs from the waist round both legs, down to the knees.
Form SkirtForm(const Physique& physique, Detail detail);
Form HeadForm(const Physique& physique, Detail detail);

Weights TrunkWeights(Vec3 point);

struct HandLook {
  Color palm, fingers;
  float claws = 0;  // metres added to pointed fingers
};
Mesh HandMesh(const HandLook& look, float size, Detail detail);
Mesh Shoe(Color upper, Color sole, float size, Detail detail);

}  // namespace forge
