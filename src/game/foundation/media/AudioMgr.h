#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "game/foundation/Singleton.h"

namespace game {

// Plays sounds by name on sources that it reuses. With sound switched off it starts none, and stops none.
class AudioMgr final : public Singleton<AudioMgr> {
 public:
  void OnPlay(const std::string& name, float volume = 1);
  // Heard as far as `distance`.
  void OnPlay3D(const std::string& name, Vec3 position, float distance);
  Sequence DelayOnPlay(std::string name, float delay, float volume = 1);

  // Empty, with a logged error, for an unknown name.
  AudioClipPtr GetClip(const std::string& name) const;
  AudioClipPtr GetMusicClip(const std::string& name) const { return GetClip(name); }
  // Also empty while sound is off.
  AudioClipPtr GetAudioClip(const std::string& name) const;

 private:
  void OnBecameInstance() override;
  // Empty when there is nothing to play.
  Ref<AudioSource> Play(const std::string& name, std::vector<Ref<AudioSource>>& sources);

  std::map<std::string, AudioClipPtr> audioClipDic;
  std::vector<Ref<AudioSource>> audioSourceList;
  std::vector<Ref<AudioSource>> audioSource3DList;
};

inline void PlaySound(const std::string& name, float volume = 1) { AudioMgr::Ins()->OnPlay(name, volume); }

// Makes the sources of its object follow the sound switch each time it is enabled.
class AudioEnable final : public Component {
  void OnEnable() override;
};

}  // namespace game
