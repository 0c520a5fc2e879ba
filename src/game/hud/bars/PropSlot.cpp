/*
 * Draws one prop button from the level's stock of that prop and runs its cooldown. SetTimer stores
 * the remaining and the full time together, Tick takes the frame time off the remaining one, and
 * IsReady turns true once that is at or below zero, which is what the bar asks before it accepts a
 * press.
 */
#include "game/hud/bars/PropSlot.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kUnselectedAlpha = 0.5F;

}  // namespace

REGISTER_COMPONENT(PropSlot);

void PropSlot::Describe(Fields& fields) {
  fields("type", type)("guide", guide)("icon", icon)("light", light)("img", img);
  fields("countTxt", countTxt)("countBack", countBack)("countDownTxt", countDownTxt)("timerFill", timerFill);
}

int PropSlot::Count() const { return GameMgr::Ins()->insideGameProperties.Count(type); }

void PropSlot::ShowCount() { countTxt->Set(Count()); }

void PropSlot::ShowSelected(bool selected) {
  if (icon.empty()) return;
  Get<Image>()->sprite = GetSprite(selected ? "wq1" : "wq2");
  img->SetSpriteAtNativeSize(GetSprite(selected ? icon + "a" : icon));
  countTxt->color = countBack->color = kWhite.WithAlpha(selected ? 1 : kUnselectedAlpha);
}

void PropSlot::Highlight() {
  light->SetActive(true);
  Get<ClipPlayer>()->Play("Beckon");
}

void PropSlot::StopAttention() {
  light->SetActive(false);
  Get<ClipPlayer>()->Stop();
}

void PropSlot::SetTimer(float seconds) {
  timer = fullTimer = seconds;
  ShowTimer();
}

void PropSlot::StartTimer() { SetTimer(Tables().propAssets.GetCurPropInfo(type).cd); }

void PropSlot::Tick() {
  if (IsReady()) return;
  timer -= Time::Delta();
  ShowTimer();
}

void PropSlot::ShowTimer() {
  // With 2.5 of 10 seconds left the fill is 0.25. Readiness is tested first, so a timer set to 0
  // never leads to a division by a full time of 0.
  timerFill->fill = IsReady() ? 0 : timer / fullTimer;
  if (countDownTxt) countDownTxt->Set(IsReady() ? "" : fmt::format("{:.2f}", timer));
}

}  // namespace game
