/*
 * Splits playing into two halves. The clock half, startTime and resumeAt, answers the game, while
 * the voice half, needsVoice and voice, is touched by the mixer. Play sets the clock and asks for
 * a voice, and the next Audio::Update calls Sound, which creates it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip)("volume", volume)("loop", loop)("playOnEnable", playOnEnable);
  fields("positional", positional)("minDistance", minDistance)("maxDistance", maxDistance);
  fields.Check(minDistance >= 0 && minDistance < maxDistance, "minDistance must lie between 0 and maxDistance");
}

void AudioSource::SetClip(AudioClipPtr next) {
  // Comes before the swap, as IsPlaying may read the clip while startTime is set.
  Stop();
  clip = std::move(next);
}

void AudioSource::Play() {
  if (!clip || !IsEnabled() || !IsActive()) return;
  // Still set means no Pause came between, so the clip restarts. Paused at 1.5 and played at clock
  // 10, startTime becomes 8.5.
  if (startTime) resumeAt = 0;
  startTime = Time::Now() - resumeAt;
  needsVoice = true;
  Audio::Get().Started(*this);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // A loop runs past its length: 7 seconds into a clip of 3 resumes at 1. Stop clears resumeAt, so
  // it is set afterwards.
  const auto reached = float(std::fmod(Time::Now() - *startTime, clip->seconds));
  Stop();
  resumeAt = reached;
}

void AudioSource::Stop() {
  startTime.reset();
  resumeAt = 0;
  needsVoice = false;
  voice.reset();
}

bool AudioSource::IsPlaying() const { return startTime && (loop || Time::Now() - *startTime < clip->seconds); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// The voice starts here and not in Play, so that a volume or place set after Play holds from the first sample.
bool AudioSource::Sound(Mixer& mixer) {
  const bool starts = std::exchange(needsVoice, false);
  if (starts) voice = mixer.NewVoice(*clip);
  if (!voice) return false;
  voice->Apply(*this, Position());
  if (starts) voice->Start(resumeAt);
  if (voice->HasEnded()) voice.reset();
  return voice != nullptr;
}

void AudioListener::OnEnable() { Audio::Get().Prefer(*this); }

}  // namespace engine
