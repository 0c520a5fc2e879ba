#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, everywhere alike or from its object's place. What the game can ask of it follows the clock
// of play, so that a run is the same with and without a sound card. Disabling it stops it.
class AudioSource final : public Component, public VoiceSettings {
 public:
  void Describe(Fields& fields) override;

  // Stops the clip that it had. May be empty.
  void SetClip(AudioClipPtr next);
  const AudioClipPtr& Clip() const { return clip; }

  // From the start, or from where it was paused. Does nothing while disabled or without a clip.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  bool playOnEnable = false;

 private:
  friend class Audio;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  // False when there is nothing more to hear.
  bool Sound(Mixer& mixer);

  AudioClipPtr clip;
  std::optional<double> startTime;
  float resumeAt = 0;  // seconds into the clip
  bool needsVoice = false;
  bool listed = false;
  std::unique_ptr<Voice> voice;
};

// Positional sounds are heard from the live listener that was enabled last.
class AudioListener final : public Component {
  void OnEnable() override;
};

}  // namespace engine
