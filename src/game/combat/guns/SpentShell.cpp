/*
 * Moves a spent shell by its own small simulation of gravity, bounce and spin. OnEnable clears
 * velocity, so the first Update after each reuse ejects it afresh from the direction it has been
 * given by then.
 */
#include "game/combat/guns/SpentShell.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/player/Player.h"

namespace game {
namespace {

// Metres a second.
constexpr float kSideways = 1.7F;
constexpr float kUpwards = 1.1F;
constexpr float kScatter = 0.35F;

constexpr Vec3 kGravity{0, -9.81F, 0};
constexpr float kBounce = 0.35F;      // the share of its speed that it keeps
constexpr float kSpinPerMetre = 600;  // degrees
constexpr float kRadius = 0.01F;

}  // namespace

REGISTER_COMPONENT(SpentShell);

void SpentShell::Eject() {
  Dice dice(Time::Frame());
  velocity = Owner().Forward() * kSideways + kUp * kUpwards + dice.OnSphere() * kScatter;
  spinAxis = dice.OnSphere();
}

void SpentShell::Update() {
  if (!velocity) Eject();
  const float seconds = Time::Delta();
  // Half the gravity of the frame gives the exact fall at any frame rate: from rest, 0.1 s drops
  // it about 0.049 m.
  const Vec3 step = (*velocity + kGravity * (seconds / 2)) * seconds;
  *velocity += kGravity * seconds;

  Vec3 position = Position() + step;
  // Landing at 2 m/s downwards sends it up again at 0.7.
  if (const float floor = Player::Ins()->Position().y + kRadius; position.y < floor) {
    position.y = floor;
    *velocity *= Vec3(kBounce, -kBounce, kBounce);
  }
  // Position() is still the old place here, so the spin has to be worked out before SetPosition. A
  // move of 0.05 m turns it 30 degrees.
  Owner().SetRotation(AngleAxis(kSpinPerMetre * Distance(Position(), position), spinAxis) * Owner().Rotation());
  Owner().SetPosition(position);
}

}  // namespace game
