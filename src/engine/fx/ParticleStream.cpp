/*
 * Gives birth to particles and works out their pictures from their age alone. Emit adds those that
 * have fallen due since the last picture, each at its own time and place; Submit then drops the
 * dead and shows the rest. A particle stores its rolls at birth, so Show can be asked for any
 * moment and changes nothing.
 */
#include "engine/fx/ParticleStream.h"

#include <utility>

#include "engine/fx/Look.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// A stain looks for ground from a little above itself down to the feet of a big figure.
constexpr float kGroundBelow = 1.3F;
constexpr float kGroundReach = 1.6F;
constexpr float kStainLift = 0.035F;  // clear of road markings
constexpr float kWanderRate = 2;      // radians a second

std::optional<float> GroundUnder(Vec3 point) {
  return Physics::Find() ? Physics::GroundHeight(point - kUp * kGroundBelow, kGroundReach) : std::nullopt;
}

// Of a body under drag: what is left of its speed, the way gone for each unit of speed, and that for each of gravity.
struct Travel {
  // Without drag the general formulas would divide by zero, so their limits stand in. With a drag
  // of 1 and an age of 1, about 0.37 of the speed is left and 0.63 of a unit of way is gone for
  // each unit of speed.
  Travel(float drag, float age)
      : speedLeft(std::exp(-drag * age)),
        bySpeed(drag > 0 ? (1 - speedLeft) / drag : age),
        byGravity(drag > 0 ? (age - bySpeed) / drag : age * age / 2) {}

  float speedLeft, bySpeed, byGravity;
};

Vec3 Wandering(float age, float chance) {
  const Vec3 phase = Vec3(31, 57, 83) * chance;
  // Taking away the sine at age 0 makes the wandering start from nothing, so a particle does not
  // jump at birth.
  return glm::sin(phase + Vec3(1, 0.7F, 1.3F) * age * kWanderRate) - glm::sin(phase);
}

}  // namespace

void ParticleStream::Restart() {
  // Living particles stay; only the count of births starts again, for the new period.
  burstDone = false;
  emitted = 0;
}

void ParticleStream::Emit(Period period, const Place& before, const Place& now, Vec3 eye) {
  const double first = period.start + emitter->delay;
  if (now.time < first) return;
  const auto spawnAt = [&](double time) {
    // A birth outside the window is skipped but still counted by the caller, so it is not made up
    // for later.
    if (time > period.cut || time <= period.cleared) return;
    // With no time between the two places, as on the first picture, all are born at the present
    // one.
    const float t = now.time > before.time ? float((time - before.time) / (now.time - before.time)) : 1;
    Spawn({time, Lerp(before.position, now.position, t), now.rotation, now.scale}, eye);
  };
  if (!std::exchange(burstDone, true)) {
    for (int i = 0; i < emitter->burst; ++i) spawnAt(first);
  }
  if (emitter->rate <= 0) return;
  // Skips births whose particles would be dead by now, so a long time unseen costs nothing. At 5 a
  // second, living up to 2 seconds, 10 seconds after the first birth the count jumps to 40, the
  // one born at second 8.
  emitted = std::max(emitted, std::ceil((now.time - emitter->life.high - first) * emitter->rate));
  const double last = std::min(now.time, period.end + emitter->linger);
  // The time comes from the count and is not summed up, so births keep their spacing at any frame
  // rate: at 4 a second they fall at 0, 0.25, 0.5 and so on.
  for (; first + emitted / emitter->rate <= last; ++emitted) spawnAt(first + emitted / emitter->rate);
}

// Evenly over the part of the sphere that the spread allows.
Vec3 ParticleStream::RollHeading() {
  // Equal steps of height cover equal areas of a sphere, so the cosine is rolled and not the
  // angle, which would crowd the middle. A spread of 0 to 180 gives heights from 1 to -1, the
  // whole sphere.
  const float height =
      dice.Range(std::cos(glm::radians(emitter->spread.low)), std::cos(glm::radians(emitter->spread.high)));
  // Rounding could take the difference just below zero, whose root is not a number.
  const float width = std::sqrt(std::max(0.0F, 1 - height * height));
  const float angle = dice.Range(0.0F, 2 * kPi);
  return LookRotation(emitter->direction) * Vec3(width * std::cos(angle), width * std::sin(angle), height);
}

void ParticleStream::Spawn(Place birth, Vec3 eye) {
  const Emitter& e = *emitter;
  if (e.followsEye) birth.position = eye;
  Vec3 heading = RollHeading();
  // Braces fix the order of the three rolls, so one seed gives the same places again.
  const Vec3 inBox{dice.Value(), dice.Value(), dice.Value()};
  Vec3 start = e.offset + (inBox - 0.5F) * e.box + heading * e.radius.Roll(dice);
  if (e.facing == Facing::Ground) {
    // The start goes into the birth place, where the ground is looked for, and is left at zero, or
    // Show would add it a second time.
    birth.position += Flat(std::exchange(start, kZero)) * birth.scale;
    const auto ground = GroundUnder(birth.position);
    // With no ground in reach there is no stain.
    if (!ground) return;
    birth.position.y = *ground + kStainLift;
  }
  particles.push_back({birth, start, heading, e.speed.Roll(dice), e.life.Roll(dice), e.size.Roll(dice),
                       e.roll.Roll(dice), e.spin.Roll(dice), dice.Value()});
}

void ParticleStream::Submit(const Place& now, EffectBatch& batch) {
  std::erase_if(particles, [&](const Particle& particle) { return now.time >= particle.birth.time + particle.life; });
  std::vector<Billboard> billboards;
  billboards.reserve(particles.size());
  for (const Particle& particle : particles) billboards.push_back(Show(particle, now, batch.Eye()));
  batch.Add(emitter->look, billboards, now.position);
}

void ParticleStream::ListPositions(const Place& now, std::vector<Vec3>& positions) const {
  for (const Particle& particle : particles) positions.push_back(Show(particle, now, now.position).position);
}

Billboard ParticleStream::Show(const Particle& particle, const Place& now, Vec3 eye) const {
  const Emitter& e = *emitter;
  // Local particles follow the object as it is now; the others keep the place of their birth, so a
  // moving object leaves them behind.
  const Place& place = e.local ? now : particle.birth;
  const auto age = float(now.time - particle.birth.time);
  const float spent = age / particle.life;
  const Travel travel(e.drag, age);
  const Vec3 heading = place.rotation * particle.heading;
  Vec3 way =
      place.rotation * particle.start + heading * particle.speed * travel.bySpeed - kUp * e.gravity * travel.byGravity;
  if (e.wander > 0) way += Wandering(age, particle.chance) * e.wander;

  const auto frames = float(e.frames);
  // Of 4 frames, 0.6 of the life gives floor(2.4) = 2, which is the strip from 0.5 to 0.75.
  const float frame = std::floor((e.flipbook ? spent : particle.chance) * frames);
  Billboard billboard{.position = place.position + way * place.scale,
                      .size = Vec2(1, e.aspect) * particle.size * e.grow.At(spent).x * place.scale,
                      .roll = particle.roll + particle.spin * age,
                      .color = ColorAt(e.color, spent),
                      .uv = {frame / frames, 0, (frame + 1) / frames, 1}};
  // The velocity is the rate of change of the way above, without the wandering: what bySpeed is to
  // the way, speedLeft is to the speed, and gravity moves up from byGravity to bySpeed.
  Orient(billboard, heading,
         (heading * particle.speed * travel.speedLeft - kUp * e.gravity * travel.bySpeed) * place.scale);
  if (e.towardsEye > 0) {
    // Goes at most half the way, so a particle never passes the eye: asked for 3 at a distance of
    // 4, it moves 2.
    const float step = std::min(e.towardsEye * place.scale, Distance(billboard.position, eye) / 2);
    billboard.position = MoveTowards(billboard.position, eye, step);
  }
  return billboard;
}

void ParticleStream::Orient(Billboard& billboard, Vec3 heading, Vec3 velocity) const {
  switch (emitter->facing) {
    case Facing::Camera:
      break;
    case Facing::Motion:
      billboard.axis = Normalized(velocity);
      // At 5 metres a second a stretch of 0.1 adds half a metre.
      billboard.size.y += Length(velocity) * emitter->stretch;
      break;
    case Facing::Heading:
      billboard.axis = heading;
      // Moved on by half its height, so that its end and not its middle sits at its place.
      billboard.position += heading * billboard.size.y / 2.0F;
      break;
    case Facing::Flat:
      billboard.normal = heading;
      break;
    case Facing::Ground:
      billboard.normal = kUp;
      break;
  }
}

}  // namespace engine
