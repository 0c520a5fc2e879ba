#pragma once

#include "game/combat/guns/MagazineGun.h"

namespace game {

// One shot a press, and only through the scope.
class Sniper final : public MagazineGun {
 public:
  void OpenAim() override;
  void CloseAim() override;
  void UpdateClip(bool hasBullet, bool clickAimBtn) override;
  void SniperFire();
  void LaunchPullBolt();
  // Drops the bolt work or reload that a shot has left pending.
  void PutAway();

 private:
  void OnClipEvent(std::string_view name) override;
  void OnRefilled() override;
  void OnReadyToAim() override;
  void SniperBackEvent();
  void SniperPullboltEndEvent();
  Sequence Recover(bool reload, bool clickAimBtn);
  Sequence ShowBoltProgress();
  void CloseBoltProgress();

  SequenceHandle recovery;
  SequenceHandle PullnoltPrecentCo;
};

}  // namespace game
