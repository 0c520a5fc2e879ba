/*
 * Changes the level's music on a single audio source. OnPlay replaces any change under way with a
 * new ChangeMusic, which can fade the old clip out before it swaps clips and fades the new one in.
 */
#include "game/combat/camera/CameraSetting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/state/SettingInfo.h"

namespace game {
namespace {

constexpr float kFadeOutSeconds = 2;
constexpr float kFadeInSeconds = 1;

Sequence Fade(Ref<AudioSource> source, float from, float to, float seconds) {
  source->volume = from;
  for (float t = 0; t < seconds;) {
    co_await NextFrame();
    t += Time::Delta();
    source->volume = Lerp(from, to, t / seconds);
  }
}

}  // namespace

void CameraSetting::OnPlay(const std::string& name, float volume, bool subLastAudio) {
  // Two changes at once would both write the volume.
  musicChange.Stop();
  musicChange = Run(ChangeMusic(name, volume, subLastAudio));
}

// The name is a copy, since the caller's string may be gone after the fade-out.
Sequence CameraSetting::ChangeMusic(std::string name, float volume, bool subLastAudio) {
  // Starting from the present volume lets an interrupted fade go on without a jump.
  if (subLastAudio) co_await Fade(audioSource, audioSource->volume, 0, kFadeOutSeconds);
  audioSource->SetClip(AudioMgr::Ins()->GetMusicClip(name));
  EnableAudio(SettingInfo::Current().HasMusic);
  co_await Fade(audioSource, 0, volume, kFadeInSeconds);
}

void CameraSetting::EnableAudio(bool enable) { enable ? audioSource->Play() : audioSource->Stop(); }

}  // namespace game
