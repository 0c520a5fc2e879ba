/*
 * Loads the clips at the start and plays them by name through pools of sources, one for flat
 * sounds and one for placed ones. Each play goes through GetAudioClip, so the audio setting
 * silences them all in one place.
 */
#include "game/foundation/media/AudioMgr.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/foundation/state/SettingInfo.h"

namespace game {

REGISTER_COMPONENT(AudioMgr);
REGISTER_COMPONENT(AudioEnable);

void AudioMgr::OnBecameInstance() {
  for (const char* extension : {".wav", ".ogg"}) {
    for (const std::string& name : ListAssets("Sounds", extension)) {
      Guarded([&] { audioClipDic[name] = LoadAudioClip(name); });
    }
  }
}

void AudioMgr::OnPlay(const std::string& name, float volume) {
  // A reused source still has its last volume, so it is set on each play.
  if (const auto source = Play(name, audioSourceList)) source->volume = volume;
}

void AudioMgr::OnPlay3D(const std::string& name, Vec3 position, float distance) {
  const auto source = Play(name, audioSource3DList);
  if (!source) return;
  source->Owner().SetPosition(position);
  source->positional = true;
  source->maxDistance = distance;
}

Ref<AudioSource> AudioMgr::Play(const std::string& name, std::vector<Ref<AudioSource>>& sources) {
  const AudioClipPtr clip = GetAudioClip(name);
  if (!clip) return {};
  // Takes the first source that has fallen silent and adds one only when all are busy, so a pool
  // grows to the most sounds heard at once.
  const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
  const auto source =
      idle != sources.end() ? *idle : sources.emplace_back(NewObject("Source", Owner())->Add<AudioSource>());
  source->SetClip(clip);
  source->Play();
  return source;
}

// The name is taken by value because the coroutine outlives the call. The audio setting is read
// after the delay.
Sequence AudioMgr::DelayOnPlay(std::string name, float delay, float volume) {
  co_await Seconds(delay);
  OnPlay(name, volume);
}

AudioClipPtr AudioMgr::GetClip(const std::string& name) const {
  const auto entry = audioClipDic.find(name);
  if (entry != audioClipDic.end()) return entry->second;
  Log::Error("找不到Audio：{}", name);
  return nullptr;
}

AudioClipPtr AudioMgr::GetAudioClip(const std::string& name) const {
  // With audio off the name is not looked up, so a missing clip is not logged.
  return SettingInfo::Current().HasAudio ? GetClip(name) : nullptr;
}

void AudioEnable::OnEnable() {
  for (const auto& component : Owner().Components()) {
    const auto source = Ref(*component).As<AudioSource>();
    // Components of other kinds give an empty Ref and are passed over.
    if (source) SettingInfo::Current().HasAudio ? source->Play() : source->Stop();
  }
}

}  // namespace game
