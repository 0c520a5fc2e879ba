/*
 * Shows one day's reward and hands it out once. Start works out the state from the saved claim and
 * the calendar, and SetState makes the visuals match. A press on the tile and the closing of the
 * panel both lead to ItemBtnEvent, whose state check lets only the first of them grant anything.
 */
#include "game/menus/signin/SignInItem.h"

#include "engine/framework/Scheduler.h"
#include "engine/platform/WallClock.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr float kPauseBeforeChests = 0.1F;

struct StateLabel {
  std::string_view key;
  Color color;
};

// NotStarted has no entry here, so SetState has to return before it looks up a label.
const std::map<SignInItemState, StateLabel> kLabels{
    {SignInItemState::Receive, {"CanReceive", {1, 235 / 255.0F, 4 / 255.0F, 1}}},
    {SignInItemState::ReceiveFinish, {"ReceiveFinish", {0, 1, 0, 1}}},
    {SignInItemState::Missing, {"MissingSignIn", {1, 0, 0, 1}}},
};

// No type is in both this table and kCurrencies, so Grant pays a reward through one route only.
const std::map<GiveItemType, PropType> kProps{
    {GiveItemType::Grenade, PropType::Grenade},       {GiveItemType::Rocket, PropType::Rocket},
    {GiveItemType::Electric, PropType::Electric},     {GiveItemType::Brandish, PropType::BaseballBat},
    {GiveItemType::Painkiller, PropType::Painkiller}, {GiveItemType::Unlimited, PropType::Unlimited},
};

const std::map<GiveItemType, AssetModelType> kCurrencies{
    {GiveItemType::Gold, AssetModelType::Gold},
    {GiveItemType::Diamond, AssetModelType::Diamond},
    {GiveItemType::Key, AssetModelType::Key},
};

std::string ClaimKey(int day) { return PlayerPrefsConfig::TODAY_COMPLETE_SIGNIN + std::to_string(day); }

}  // namespace

REGISTER_COMPONENT(SignInItem);

// The mere presence of the key marks a claim; its value is not read.
bool SignInItem::IsClaimed(int day) { return PlayerPrefsData::HasKey(ClaimKey(day)); }

void SignInItem::Describe(Fields& fields) {
  fields("GiveItemType", GiveItemType)("Day", Day)("Count", Count)("icon", icon);
  fields("dayTxt", dayTxt)("countTxt", countTxt)("stateTxt", stateTxt);
  fields("highlight", highlight)("shade", shade)("tick", tick);
}

void SignInItem::EditorInit(int day, int count) {
  Day = day;
  Count = count;
  dayTxt->Set(FillIn("第{0}天", Day));
  countTxt->Set(Count);
}

void SignInItem::Start() {
  // Replaces the label that EditorInit wrote with the text from the Main table.
  dayTxt->Set(FillIn(MainText("NumberDay"), Day));
  countTxt->Set(Count);
  receiveTime = CommonKit::GetSigninData(Day);
  const DateTime today = WallClock::Today();
  // The claim is tested first, because a day that was claimed earlier also lies in the past and
  // would otherwise show as Missing.
  SetState(IsClaimed(Day)         ? SignInItemState::ReceiveFinish
           : today > receiveTime  ? SignInItemState::Missing
           : today == receiveTime ? SignInItemState::Receive
                                  : SignInItemState::NotStarted);
  Get<Button>()->onClick.Connect(this, &SignInItem::ItemBtnEvent);
  SignInPanel::CloseEvent->Connect(this, &SignInItem::ItemBtnEvent);
}

void SignInItem::ItemBtnEvent() {
  // The state was found in Start and may be out of date. If the panel stays open past midnight,
  // the tile still says Receive, but the date no longer matches and nothing is granted.
  if (signInItemState != SignInItemState::Receive || receiveTime != WallClock::Today()) return;
  Grant();
  PlayerPrefsData::SetString(ClaimKey(Day), "True");
  SetState(SignInItemState::ReceiveFinish);
  MainUI::Ins()->GetLittleTips(MainText("ReceiveSucceed"));
  // The enum needs its namespace here because the member of the same name hides it.
  if (GiveItemType != game::GiveItemType::Key) return;
  // Waits for the length of the panel's hide clip and a little more before the chest popup opens.
  // The delay is tied to GameMgr rather than to this tile, whose panel may be switched off by
  // then.
  Scheduler::Delay(&*GameMgr::Ins(), *SignInPanel::SignInHideDuration + kPauseBeforeChests,
                   [] { StartUI::Ins()->ShowPopup(PopupType::ToBox, false); });
}

void SignInItem::Grant() const {
  if (kProps.contains(GiveItemType)) GameMgr::Ins()->insideGameProperties.UpdateDate(kProps.at(GiveItemType), Count);
  if (kCurrencies.contains(GiveItemType)) MainUI::Ins()->userData->UpdateDate(kCurrencies.at(GiveItemType), Count);
}

void SignInItem::SetState(SignInItemState state) {
  signInItemState = state;
  highlight->SetActive(state == SignInItemState::Receive);
  shade->SetActive(state == SignInItemState::ReceiveFinish || state == SignInItemState::Missing);
  tick->SetActive(state == SignInItemState::ReceiveFinish);
  if (state == SignInItemState::NotStarted) return stateTxt->Set("");
  stateTxt->Set(MainText(kLabels.at(state).key));
  stateTxt->color = kLabels.at(state).color;
}

}  // namespace game
