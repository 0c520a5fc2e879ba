#pragma once

#include "engine/anim/Animator.h"
#include "game/foundation/Types.h"

namespace game {

struct RuntimeAnimatorControllerInfo {
  void Describe(Fields& fields) {
    fields.Required("gunType", gunType).Required("runtimeAnimatorController", runtimeAnimatorController);
  }

  GunType gunType{};
  ControllerPtr runtimeAnimatorController;
};

// The player's animator. Layer 0 has the arms' states; the walk and the run are layers over it.
class PlayerMotionControl final : public Component {
 public:
  static constexpr float kFade = 0.2F;        // seconds, between most states
  static constexpr float kWalkWeight = 0.5F;  // of the walking layer in full stride

  struct StateInfo {
    bool IsName(std::string_view state) const { return name == state; }
    bool IsReload() const { return IsName("reload") || IsName("reload_walk"); }

    std::string_view name;
    float normalizedTime = 0;
  };

  void Describe(Fields& fields) override;
  void InitLevel();
  void OnPause() { playerAni->speed = 0; }
  void OnResume() { playerAni->speed = 1; }

  void SetAnimatorController(GunType gt) { playerAni->SetController(GetAnimatorController(gt)); }
  // Empty, with a logged error, for a kind that has none.
  ControllerPtr GetAnimatorController(GunType gt) const;
  void SetAbunatirControllerNull() { playerAni->SetController(nullptr); }

  void OnPlay(std::string_view animatorName) { playerAni->Play(animatorName); }
  void OnPlay(std::string_view animatorName, float duration) { playerAni->CrossFade(animatorName, duration); }
  void OnPlay(std::string_view animatorName, int layer, float normalTime) {
    playerAni->PlayFrom(animatorName, normalTime, layer);
  }
  bool PlayingAnimator(std::string_view name) const { return playerAni->IsIn(name); }
  StateInfo GetCurrentAnimatorStateInfo() const { return {playerAni->State(), playerAni->StateTime()}; }
  void SetBool(std::string_view name, bool value) { playerAni->SetBool(name, value); }
  bool GetBool(std::string_view name) const { return playerAni->GetBool(name); }
  void SetFloat(std::string_view name, float value) { playerAni->SetFloat(name, value); }
  void AnimatorEnable(bool enable) { playerAni->SetEnabled(enable); }
  // Returns to the posture of whatever the arms are busy with.
  void BackEvent();

  // The legs.
  void ResetWeight() { SetLegs(0, 0); }
  void ReloadWeight(bool startReload);
  void SetRunLayerWeight(float weightValue, bool isRun);
  void SetMoveSpeed(float resultSpeed, bool run);
  void CloseAimRun(float weightValue);

  // Props.
  void PropFire(PropType pt);
  void StopProp_Event();
  void RepelEvent();

  Ref<Animator> playerAni;
  bool propFire = false;  // a prop action is playing

 private:
  void OnCreate() override { playerAni = Get<Animator>(); }
  void Start() override;
  void OnClipEvent(std::string_view name) override;
  void EndMoveEvent();
  void ReloadEndEvent();
  void SetLegs(float walking, float running);
  Sequence BlendLegs(bool startReload);
  Sequence ShowFireButton();

  std::vector<RuntimeAnimatorControllerInfo> runtimeAnimatorControllerInfos;
  ControllerPtr shotgunAnimatorController;
};

}  // namespace game
