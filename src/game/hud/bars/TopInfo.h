#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The pause button, health, kills, and the zombies that got through.
class TopInfo final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateKillCount(int count) { killTxt->Set(count); }
  void SetHP(float value);
  void HideHP() { hp->SetActive(false); }
  void HasDefend(bool has);
  void UpdateRunAway(int value);

 private:
  void OnCreate() override;
  void Update() override;
  void Pause();

  Ref<Button> pauseBtn;
  Ref<Object> hp;
  Ref<Image> hpValue;
  Ref<Text> killTxt;
  Ref<Object> run;
  Ref<Text> runValue;
};

}  // namespace game
