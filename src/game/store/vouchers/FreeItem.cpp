/*
 * Shows one free offer of the store and pays it out. The currency field alone picks the countdown,
 * the store record and the way to claim, so one component serves both offers. Update redraws the
 * status from the shared countdown, while Press leads to Reward: at once for a key, through the
 * advert's callback for diamonds.
 */
#include "engine/ui/Ui.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/AdsTool.h"
#include "game/store/Till.h"
#include "game/store/vouchers/ClaimTexts.h"

namespace game {

// A store card that gives something a few times a day: diamonds after an advert, or a key for nothing.
class FreeItem final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("currency", currency)("nameTxt", nameTxt)("amountTxt", amountTxt)("timeTxt", timeTxt);
    fields("receiveCountTxt", receiveCountTxt)("ani", ani)("buttonLook", buttonLook);
  }

 private:
  bool GivesKey() const { return currency == AssetModelType::Key; }
  UpdateCountDown& Claims() const {
    return *(GivesKey() ? GameMgr::Ins()->countDown_Key : GameMgr::Ins()->countDown_Diamond);
  }
  const StoreInfoFree& Record() const {
    return Lookup(Tables().storeAssets.storeInfoAdsDict, GivesKey() ? "10002" : "10001", "free claim");
  }

  void OnCreate() override {
    nameTxt->Set(StoreText("FreeName" + Record().id));
    amountTxt->Set(Record().count);
    Get<Button>()->onClick.Connect(this, &FreeItem::Press);
    if (Record().putaway == 0) SetActive(false);
  }

  void Update() override {
    timeTxt->Set(ClaimStatus(Claims(), MainText(GivesKey() ? "FreeReceive" : "AdsReceive")));
    receiveCountTxt->Set(ClaimsMade(Claims()));
    ani->SetActive(Claims().IsReady());
    buttonLook->grey = !Claims().IsReady();
  }

  void Press() {
    // Not ready has two causes: with receiveCount still below length the next claim is cooling
    // down, otherwise the day's claims are used up.
    if (!Claims().IsReady()) return Toast(Claims().receiveCount < Claims().length ? "Cooling" : "TodayReceiveComplete");
    // The callback carries a Ref to the card, since it may run after Press has returned.
    if (!GivesKey()) return AdsTool::ShowRewardVideo([self = Ref(this)] { self->Reward(); });
    Reward();
    StartUI::Ins()->popupState.boxComplete = false;
    StartUI::Ins()->ShowPopup(PopupType::ToBox, false);
  }

  // Receive has the last word, although Press has asked IsReady, because an advert may lie between
  // the two. Nothing is booked when it refuses.
  void Reward() const {
    if (!Claims().Receive()) return;
    Book(currency, Record().count);
    Toast("ReceiveSucceed");
  }

  AssetModelType currency = AssetModelType::Diamond;
  Ref<Text> nameTxt;
  Ref<Text> amountTxt;
  Ref<Text> timeTxt;
  Ref<Text> receiveCountTxt;
  Ref<Object> ani;  // moves while a claim is ready
  Ref<UiGroup> buttonLook;
};

REGISTER_COMPONENT(FreeItem);

}  // namespace game
