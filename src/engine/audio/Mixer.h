#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

struct VoiceSettings {
  float volume = 1;
  bool loop = false;
  bool positional = false;
  float minDistance = 1;   // metres; at full volume up to here,
  float maxDistance = 50;  // then fading evenly to silence here
};

// One sound that the mixer is playing. It falls silent when this goes.
class Voice {
 public:
  explicit Voice(unsigned source) : source(source) {}
  Voice(const Voice&) = delete;
  ~Voice();

  void Apply(const VoiceSettings& settings, Vec3 position) const;
  void Start(float fromSeconds) const;
  bool HasEnded() const;

 private:
  unsigned source;
};

// The OpenAL device. Must outlive its voices.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Both give null when there is no such device.
  static std::unique_ptr<Mixer> OpenSoundCard();
  static std::unique_ptr<Mixer> OpenLoopback();

  // Takes over the current context and its device.
  Mixer();
  Mixer(const Mixer&) = delete;
  ~Mixer();

  // Null when too many are playing.
  std::unique_ptr<Voice> NewVoice(const AudioClip& clip);
  void PlaceListener(Vec3 position, Quat rotation);
  // The next stretch of the loopback device's output: left in x, right in y.
  std::vector<Vec2> Render(float seconds);

 private:
  unsigned BufferOf(const AudioClip& clip);

  std::map<std::string, unsigned> buffers;
};

}  // namespace engine
