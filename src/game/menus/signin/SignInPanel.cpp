/*
 * Builds a tile for each configured day and plays the closing sequence. Close raises CloseEvent
 * first, which lets today's tile claim its reward, then hides the panel once the clip has run and
 * brings back the main canvas.
 */
#include "game/menus/signin/SignInPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/hud/MainUI.h"

namespace game {

REGISTER_COMPONENT(SignInPanel);

bool SignInPanel::IsTodayUnclaimed() {
  return CommonKit::HasSignInActivity() && !SignInItem::IsClaimed(CommonKit::HowManyDayWithFirstOpenTime());
}

void SignInPanel::Describe(Fields& fields) {
  fields("signInItemInfos", signInItemInfos)("icons", icons)("days", days)("closeBtn", closeBtn);
}

void SignInPanel::OnCreate() {
  *SignInHideDuration = Get<ClipPlayer>()->ClipLength("SignInHide");
  closeBtn->onClick.Connect(this, &SignInPanel::Close);
  ReLoad();
}

void SignInPanel::ReLoad() {
  for (const auto& tile : days->Children()) tile->Destroy();
  for (int day = 0; const SignInItemInfo& info : signInItemInfos) {
    // Counted before the icon lookup, so an entry that is skipped does not shift later days: if
    // the second fails, the third is still day 3.
    ++day;
    const auto icon = icons.find(std::string(NameOf(info.GiveItemType)));
    if (icon == icons.end()) {
      Log::Error("{}: 找不到 类型{}", Owner().Where("/SignInPanel/icons"), NameOf(info.GiveItemType));
      continue;
    }
    SignInItem& tile = *Instantiate("UI/SignIn/SignInItem", days)->Get<SignInItem>();
    tile.GiveItemType = info.GiveItemType;
    tile.icon->sprite = icon->second;
    tile.EditorInit(day, info.Count);
  }
}

void SignInPanel::Close() {
  // A second press during the hide clip would raise CloseEvent and start the clip again.
  if (closing.IsRunning()) return;
  (*CloseEvent)(true);
  Get<ClipPlayer>()->Play("SignInHide");
  closing = Scheduler::Delay(this, *SignInHideDuration, [this] {
    SetActive(false);
    MainUI::Ins()->OtherCanvas->SetActive(true);
  });
}

}  // namespace game
