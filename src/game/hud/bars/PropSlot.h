#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// One button of the prop bar, with its count and its timer.
class PropSlot final : public Component {
 public:
  void Describe(Fields& fields) override;

  int Count() const;
  void ShowCount();
  // Only the props that are aimed have a selected look.
  void ShowSelected(bool selected);
  void Highlight();
  void StopAttention();

  float Timer() const { return timer; }
  bool IsReady() const { return timer <= 0; }
  void SetTimer(float seconds);
  void StartTimer();  // for the prop's cooldown
  void Tick();

  PropType type = PropType::None;
  GuideType guide = GuideType::None;  // the tutorial that its press ends

 private:
  void ShowTimer();

  Ref<Object> light;
  Ref<Image> img;
  Ref<Text> countTxt;
  Ref<Image> countBack;
  Ref<Text> countDownTxt;  // optional
  Ref<Image> timerFill;
  std::string icon;  // with an "a" after it while selected
  float timer = 0;
  float fullTimer = 0;
};

}  // namespace game
