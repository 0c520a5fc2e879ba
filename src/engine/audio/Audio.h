#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

// Hands the sources and the listener to the mixer; without one all is silent.
class Audio : public Service<Audio> {
 public:
  explicit Audio(std::unique_ptr<Mixer> mixer = nullptr) : mixer(std::move(mixer)) {}

  // Once a frame, when everything has moved.
  void Update();

  Signal<const AudioSource&> started;
  const std::unique_ptr<Mixer> mixer;

 private:
  friend class AudioListener;
  friend class AudioSource;

  void Started(AudioSource& source);
  void Prefer(AudioListener& listener);

  std::vector<Ref<AudioSource>> sounding;
  std::vector<Ref<AudioListener>> listeners;  // the preferred first
};

}  // namespace engine
