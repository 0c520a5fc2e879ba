#pragma once

namespace game {

// The player's switches. The settings panel changes them here and in the save.
struct SettingInfo {
  // The run's one snapshot, which the game manager fills at its set-up.
  static SettingInfo& Current();

  void Init();

  bool HasVicration = false;
  bool HasMusic = true;
  bool HasAudio = true;
  bool HightQuatily = false;
};

}  // namespace game
