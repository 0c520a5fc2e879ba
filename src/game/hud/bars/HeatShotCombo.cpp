/*
 * Counts kills into a combo and draws the number. AddComboNum redraws the digits on every call but
 * shows and punches the panel only from the second one on, so allComboCount leaves out the first
 * kill of a combo.
 */
#include "game/hud/bars/HeatShotCombo.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr int kHighestShown = 999;
constexpr float kWindowSeconds = 5;

}  // namespace

REGISTER_COMPONENT(HeatShotCombo);

void HeatShotCombo::Describe(Fields& fields) {
  fields("Parent", Parent)("NumSp", NumSp)("NumImg", NumImg)("CountDownFill", CountDownFill);
}

void HeatShotCombo::Reset() {
  Parent->SetActive(false);
  curCombo = allComboCount = breakCount = 0;
}

void HeatShotCombo::AddComboNum() {
  ++curCombo;
  DrawDigits();
  if (curCombo == 1) return;
  ++allComboCount;
  Parent->SetActive(true);
  Parent->Get<ClipPlayer>()->Play("Punch");
}

Sequence HeatShotCombo::CountDown() {
  for (float left = kWindowSeconds; left > 0; left -= Time::Delta()) {
    CountDownFill->fill = left / kWindowSeconds;
    co_await NextFrame();
  }
  curCombo = 0;
  ++breakCount;
  Parent->SetActive(false);
}

// The cap keeps the text within the three images: 1204 is drawn as 999, while 47 puts 4 and 7 into
// the first two images and hides the third.
void HeatShotCombo::DrawDigits() {
  const std::string digits = std::to_string(std::min(curCombo, kHighestShown));
  for (std::size_t i = 0; i < NumImg.size(); ++i) {
    NumImg[i]->SetActive(i < digits.size());
    if (i < digits.size()) NumImg[i]->sprite = NumSp[digits[i] - '0'];
  }
}

}  // namespace game
