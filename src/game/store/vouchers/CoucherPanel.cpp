/*
 * Lets the player claim vouchers by watching a video, a limited number of times. The opening
 * button, the panel and the reward all work on the one countdown held by GameMgr, and both
 * components redraw from it at each update. A press starts the video when a claim is ready, and
 * the reward then takes the claim and books its vouchers.
 */
#include "game/store/vouchers/CoucherPanel.h"

#include "game/foundation/Config.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/store/AdsTool.h"
#include "game/store/Till.h"
#include "game/store/vouchers/ClaimTexts.h"

namespace game {
namespace {

UpdateCountDown& Claims() { return *GameMgr::Ins()->countDown_Coucher; }

}  // namespace

// A button that opens the voucher panel, and shows its countdown.
class Coucher final : public Component {
 public:
  void Describe(Fields& fields) override { fields("TimeTxt", TimeTxt)("FxStar", FxStar); }

 private:
  void OnCreate() override { Get<Button>()->onClick.Connect(this, &CoucherPanel::OpenOverBar); }
  void Update() override {
    FxStar->SetActive(Claims().IsReady());
    TimeTxt->Set(ClaimStatus(Claims(), "可领取"));
  }

  Ref<Text> TimeTxt;
  Ref<Object> FxStar;
};

// Shows what belongs to the vouchers in this edition.
class CoucherState final : public Component {
  void OnCreate() override { SetActive(true); }
};

REGISTER_COMPONENT(Coucher);
REGISTER_COMPONENT(CoucherState);
REGISTER_COMPONENT(CoucherPanel);

// Switches the world canvas off, and the close button switches it on again, so the two belong
// together.
void CoucherPanel::OpenOverBar() {
  PanelKit::Show<CoucherPanel>();
  (*MainUI::WorldCanvasActiveEvent)(false);
}

void CoucherPanel::Describe(Fields& fields) {
  fields("FxStar", FxStar)("CoucherCountTxt", CoucherCountTxt)("ReceiveCountTxt", ReceiveCountTxt)("TimeTxt", TimeTxt);
  fields("ReceiveBtn", ReceiveBtn)("CloseBtn", CloseBtn);
}

void CoucherPanel::OnCreate() {
  ReceiveBtn->onClick.Connect(this, [] {
    // Reward is static and reads the shared countdown, so the callback doesn't depend on this
    // panel.
    if (Claims().IsReady()) AdsTool::ShowRewardVideo(&Reward);
  });
  CloseBtn->onClick.Connect(this, [this] {
    SetActive(false);
    (*MainUI::WorldCanvasActiveEvent)(true);
  });
}

void CoucherPanel::Update() {
  const UpdateCountDown& claims = Claims();
  // Also guards the list lookup below. With a length of 5, counts 0 to 4 pick an entry, and a
  // count of 5 shows the message instead.
  const bool usedUp = claims.receiveCount >= claims.length;
  FxStar->SetActive(claims.IsReady());
  ReceiveBtn->SetActive(claims.IsReady());
  // The time shows only during a wait: a ready claim has the button in its place, and a used-up
  // day has its message in the voucher count.
  TimeTxt->SetActive(!claims.IsReady() && !usedUp);
  TimeTxt->Set(ClaimStatus(claims, ""));
  ReceiveCountTxt->Set(ClaimsMade(claims));
  CoucherCountTxt->Set(usedUp ? MainText("ComeBackTomorrow")
                              : fmt::format("X{}", Config::COUCHER_LIST[claims.receiveCount].Count));
}

void CoucherPanel::Reward() {
  // Asked again after the video, because the check at the press doesn't take the claim. A refusal
  // books nothing.
  if (!Claims().Receive()) return;
  // The count already includes this claim, hence the step back: after the first claim it is 1, and
  // entry 0 is paid, the same one that the panel showed before.
  Book(AssetModelType::Coucher, Config::COUCHER_LIST[Claims().receiveCount - 1].Count);
  Toast("ReceiveSucceed");
}

}  // namespace game
