/*
 * Plays a set of emitters over a period of the clock of play. Playing, stopping and clearing only
 * write times into that period; the particles themselves are made in Submit, when a picture is
 * drawn. Play, Stop and Clear reach every system in the owner's tree, while Begin and Forget act
 * on this one alone.
 */
#include "engine/fx/ParticleSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/fx/LightFlash.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
  fields("emitters", emitters)("duration", duration)("loop", loop)("warm", warm);
  fields("autoPlay", autoPlay)("destroyAfter", destroyAfter)("range", range);
}

void ParticleSystem::OnCreate() {
  if (destroyAfter > 0) Owner().DestroyAfter(destroyAfter);
}

void ParticleSystem::OnEnable() {
  EffectSource::OnEnable();
  if (autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
  EffectSource::OnDisable();
  Forget();
  // Without a period nothing is drawn or counted as playing until the next Begin.
  period.reset();
}

void ParticleSystem::Play() {
  for (const auto& system : Owner().FindAllInTree<ParticleSystem>()) {
    if (system->IsActive()) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner().FindAllInTree<ParticleSystem>()) {
    // The earlier cut wins, so a second Stop lets no more be born. Those alive live out their
    // time.
    if (system->period) system->period->cut = std::min(system->period->cut, Time::Now());
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : Owner().FindAllInTree<ParticleSystem>()) {
    system->Forget();
    // Births that fell due since the last picture have not been made yet; this keeps the next one
    // from making them.
    if (system->period) system->period->cleared = Time::Now();
  }
}

void ParticleSystem::Begin() {
  // A warm system starts in the past: with a longest life of 3 at time 10 it starts at 7, so its
  // first picture is already full.
  period = {.start = Time::Now() - (warm ? LongestLife() : 0)};
  PlanEnd();
  // Otherwise the first births would be strewn along the way from where the object was last drawn.
  lastDrawn.reset();
  for (ParticleStream& stream : streams) stream.Restart();
  if (const auto flash = Find<LightFlash>()) flash->Fire();
}

void ParticleSystem::Forget() {
  for (ParticleStream& stream : streams) stream.Clear();
}

void ParticleSystem::SetLooping(bool on) {
  if (std::exchange(loop, on) != on) PlanEnd();
}

void ParticleSystem::SetDuration(float seconds) {
  duration = seconds;
  PlanEnd();
}

void ParticleSystem::PlanEnd() {
  // Never ends in the past: a loop begun at 0 with a duration of 2 and switched off at 5 ends at
  // 5.
  if (period) period->end = loop ? ParticleStream::kForever : std::max(Time::Now(), period->start + duration);
}

float ParticleSystem::LongestLife() const {
  float longest = 0;
  for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.life.high);
  return longest;
}

bool ParticleSystem::IsPlaying() const {
  return period && std::ranges::any_of(emitters, [&](const Emitter& emitter) {
           // Without a rate the burst is the last birth, and it comes at the start of the period
           // plus the delay.
           const double lastBirth = emitter.rate > 0 ? period->end + emitter.linger : period->start + emitter.delay;
           const double last = std::min(lastBirth, period->cut);
           // Nothing is left if the last birth came no later than the clearing. A looping system
           // has no last birth, so it plays until it is cut.
           return last > period->cleared && Time::Now() < last + emitter.life.high;
         });
}

std::vector<Vec3> ParticleSystem::Positions() const {
  std::vector<Vec3> positions;
  if (!lastDrawn) return positions;
  for (const ParticleStream& stream : streams) stream.ListPositions(*lastDrawn, positions);
  return positions;
}

void ParticleSystem::Submit(EffectBatch& batch) const {
  // Out of range the births are put off too; Emit catches up later and passes over those already
  // dead.
  if (!period || (range > 0 && Distance(Position(), batch.Eye()) > range)) return;
  const Object& object = Owner();
  const ParticleStream::Place now{Time::Now(), object.Position(), object.Rotation(), object.Scale().x};
  if (streams.empty()) {
    Dice seeds(Identity().generation);
    // A stream points at its emitter, so the emitters must stay where they are from here on. Each
    // gets a seed of its own, or they would all roll alike.
    for (const Emitter& emitter : emitters) streams.emplace_back(emitter, seeds.Next());
  }
  for (ParticleStream& stream : streams) {
    stream.Emit(*period, lastDrawn.value_or(now), now, batch.Eye());
    stream.Submit(now, batch);
  }
  // Set after the loop, because all streams need the same earlier place to spread their births
  // from.
  lastDrawn = now;
}

}  // namespace engine
