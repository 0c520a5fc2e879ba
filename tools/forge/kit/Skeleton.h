#pragma once

#include "engine/core/Enum.h"
#include "kit/Forge.h"

// The skeleton that all figures share. In the bind pose no bone is rotated and the figure faces +Z, its right side at
// +X. The arms are straight and point 45 degrees down, palms towards the thighs, fingers straight, thumbs forward.
namespace forge {

// Parents come before their children. NameOf(bone) is the name of its node.
NAMED_ENUM(Bone, Hips, Spine, Chest, Neck, Head, LeftShoulder, LeftArm, LeftForearm, LeftHand, LeftFingers, LeftThumb,
           LeftHold, LeftThigh, LeftShin, LeftFoot, LeftToe, RightShoulder, RightArm, RightForearm, RightHand,
           RightFingers, RightThumb, RightHold, RightThigh, RightShin, RightFoot, RightToe);
inline constexpr int kBoneCount = int(Bone::RightToe) + 1;

inline constexpr float kUpperArmLength = 0.29F;
inline constexpr float kForearmLength = 0.27F;
inline constexpr Vec3 kRightArmDirection{0.70710678F, -0.70710678F, 0};
inline constexpr Vec3 kRightPalmNormal{-0.70710678F, -0.70710678F, 0};

bool IsLeft(Bone bone);
// The same bone of the other side; the spine's bones are their own.
Bone Opposite(Bone bone);
// The hips are their own parent.
Bone ParentOf(Bone bone);
// Of the joint, in the figure's space.
Vec3 BindPosition(Bone bone);
// From the parent's joint; of the hips, from the origin.
Vec3 BindOffset(Bone bone);

// The local rotation of LeftHold or RightHold that lays a grip into the fist: its +Y along the thumb, its +Z along
// the hand.
Quat GripRotation(Bone hold);
// The local rotation of a Fingers or Thumb bone, from open (0) to closed round a grip (1).
Quat CurlRotation(Bone bone, float curl);

}  // namespace forge
