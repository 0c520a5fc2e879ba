/*
 * Works out from a sheet's data where the camera stands and looks, how it flies there, and how
 * many zombies come.
 */
#include "sheets/Sheet.h"

namespace forge {
namespace {

constexpr Vec3 kShoulder{0.6F, 1.48F, -1.33F}, kBehindHeavyGun{0.03F, 1.435F, -1.1F};

}  // namespace

Vec3 Sheet::CameraAngles() const {
  // Measured from a point straight above the post, not from the camera, because CameraPosition
  // itself needs these angles.
  const Vec3 angles = ToEuler(LookRotation(facing - (post.at.position + kUp * kShoulder.y)));
  return {SignedAngle(angles.x), SignedAngle(angles.y), 0};
}

Vec3 Sheet::CameraPosition() const {
  return post.at.position + Euler(CameraAngles()) * (gun == Gun::heavy ? kBehindHeavyGun : kShoulder);
}

std::vector<Vec3> Sheet::FlightPath() const {
  std::vector<Vec3> path;
  for (const Placed& point : flight) path.push_back(point.at.position);
  path.push_back(CameraPosition());
  return path;
}

int Sheet::ZombieCount() const {
  int count = 0;
  for (const Wave& wave : waves) {
    for (const Group& group : wave.groups) count += group.count;
  }
  return count;
}

// Needs at least one wave, which Parse ensures.
bool Sheet::HasBoss() const { return std::ranges::any_of(waves.back().groups, &Group::IsBoss); }

}  // namespace forge
