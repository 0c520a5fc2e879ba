#pragma once

#include "engine/fx/ParticleStream.h"
#include "engine/render/EffectSource.h"

namespace engine {

// An effect of several emitters, drawn in their order. It rolls dice of its own and does no work unless it is drawn.
// Play, Stop and Clear also reach the systems on the active objects below.
class ParticleSystem final : public EffectSource {
 public:
  void Describe(Fields& fields) override;
  void Submit(EffectBatch& batch) const override;

  // From the start, with a LightFlash on the same object; particles that are alive go on.
  void Play();
  // Ends the emission.
  void Stop();
  void Clear();
  // Until the last particle can have gone.
  bool IsPlaying() const;
  // Of the particles in the last picture, so for inspection only: play must not depend on it.
  std::vector<Vec3> Positions() const;

  // Both also change the run in progress.
  void SetLooping(bool on);
  void SetDuration(float seconds);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Begin();
  void PlanEnd();
  void Forget();
  float LongestLife() const;

  std::vector<Emitter> emitters;
  float duration = 0;  // seconds for which the rates flow
  bool loop = false;
  bool warm = false;       // begins as if it had been running for long
  bool autoPlay = true;    // whenever it is enabled
  float range = 0;         // if set, the metres from the camera beyond which it is not drawn
  float destroyAfter = 0;  // seconds, for a copy that nobody keeps

  std::optional<ParticleStream::Period> period;
  mutable std::vector<ParticleStream> streams;
  mutable std::optional<ParticleStream::Place> lastDrawn;
};

}  // namespace engine
