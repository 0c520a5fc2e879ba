#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/PerRun.h"
#include "engine/framework/Scheduler.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class PropSlot;

// The bar of prop buttons: selects and uses props, runs their cooldowns and hosts their tutorials.
class PropUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitLevel(GunType gt);
  void UpdateProp();
  PropSlot& Slot(PropType pt) const;

  // Selects the prop. None, or the one already selected, goes back to the gun.
  void ClickDropState(PropType pt);
  void Fire();
  bool IsProp() const { return selected != PropType::None; }
  PropType CurPropType() const { return selected; }
  void ResetPropType() { selected = PropType::None; }
  void PitchOnEffect(PropType pt);
  void PitchOffEffect() { PitchOnEffect(PropType::None); }

  float RocketTimer() const;
  void SetRocketTimer(float seconds);
  // The painkiller that is being taken neither heals nor holds up the other props any longer.
  void CancelPainkiller();

  // Shows the headshot badge.
  void UpdateProgress();

  // The game stays paused until the guided button is pressed.
  void GuideSwitchProp(GuideType guideType, bool resetMotion);
  void ClearGuide();

  static inline PerRun<bool> UnlimitedBullet;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void RunTimers();
  void ReadKeys();
  void UpdateBatHint();
  void TakeProp(PropType pt);
  void TakeGun();
  void PointAt(PropSlot& slot);

  // Whether a press of the prop's button counts now. One that does ends that prop's tutorial.
  bool Admit(PropType pt);
  void Spend(PropType pt);
  void UseAtOnce(PropType pt);
  void ClickRocket();
  void PressThrowable(PropType pt);
  void ReleaseThrowable(PropType pt);
  void ClickBat();
  void ClickPainkiller();
  void FinishPainkiller();
  void ClickUnlimited();

  std::vector<Ref<PropSlot>> slots;
  Ref<Object> brandishTips;  // a zombie is within the bat's reach
  Ref<Object> headshootBtn;
  Ref<ClipPlayer> headshootAni2;
  Ref<Object> propGuideUI;
  PropType selected = PropType::None;
  PropType held = PropType::None;  // its button is down, and it flies at the release
  ActionHandle healing;
  ActionHandle badgeHiding;
};

}  // namespace game
