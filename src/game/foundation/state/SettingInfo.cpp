/*
 * Reads the four switches from the save into one shared snapshot.
 */
#include "game/foundation/state/SettingInfo.h"

#include "engine/core/PerRun.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {

SettingInfo& SettingInfo::Current() {
  static PerRun<SettingInfo> current;
  return *current;
}

// Only a saved 1 means on. With nothing saved, music and audio are on and the other two off.
void SettingInfo::Init() {
  HasVicration = PlayerPrefsData::GetInt("Vicration", 0) == 1;
  HasMusic = PlayerPrefsData::GetInt("Music", 1) == 1;
  HasAudio = PlayerPrefsData::GetInt("Audio", 1) == 1;
  HightQuatily = PlayerPrefsData::GetInt("Quatily", 0) == 1;
}

}  // namespace game
