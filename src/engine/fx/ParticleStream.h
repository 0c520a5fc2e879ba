#pragma once

#include <limits>

#include "engine/fx/Emitter.h"

namespace engine {

// The living particles of one emitter. Nothing is stepped: where a particle is follows from its age, and those that
// have fallen due are born only when a picture asks for them.
class ParticleStream {
 public:
  // Where the emitting object is at some time.
  struct Place {
    double time = 0;
    Vec3 position;
    Quat rotation = kNoRotation;
    float scale = 1;
  };

  static constexpr double kForever = std::numeric_limits<double>::infinity();

  // When the system plays.
  struct Period {
    double start = 0;
    double end = 0;
    double cut = kForever;       // none is born after it, lingering or not
    double cleared = -kForever;  // none born up to then is left
  };

  ParticleStream(const Emitter& emitter, std::uint64_t seed) : emitter(&emitter), dice(seed) {}

  void Restart();
  void Clear() { particles.clear(); }
  // Gives birth to all that are due, along the way between the two places.
  void Emit(Period period, const Place& before, const Place& now, Vec3 eye);
  void Submit(const Place& now, EffectBatch& batch);
  void ListPositions(const Place& now, std::vector<Vec3>& positions) const;

 private:
  struct Particle {
    Place birth;
    Vec3 start;  // this and the heading are in the space of the emitting object
    Vec3 heading;
    float speed, life, size, roll, spin;
    float chance;  // 0..1: picks the frame and the course of its wandering
  };

  void Spawn(Place birth, Vec3 eye);
  Vec3 RollHeading();
  Billboard Show(const Particle& particle, const Place& now, Vec3 eye) const;
  void Orient(Billboard& billboard, Vec3 heading, Vec3 velocity) const;

  const Emitter* emitter;
  Dice dice;
  std::vector<Particle> particles;
  bool burstDone = false;
  double emitted = 0;  // by rate
};

}  // namespace engine
