/*
 * Applies balance changes to the saved assets and shows them in the currency bar. UpdateDate
 * changes the asset first and then hands the old and new values to CountUp, which animates the
 * text. Each currency has its own Counter, so several can count at the same time. Star changes
 * have no counter here and are announced through an action.
 */
#include "game/store/UserData.h"

#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/StorePanel.h"
#include "game/store/vouchers/CoucherPanel.h"

namespace game {
namespace {

constexpr float kCountSeconds = 1;

void AnnounceStars() { (*GameEvenet::UpdateStarAction)(VarnholtGame::Assets().GetAllStar()); }

}  // namespace

REGISTER_COMPONENT(UserData);

void UserData::Describe(Fields& fields) {
  fields("coucher", coucher)("gold", gold)("diamond", diamond)("key", key)("coucherTips", coucherTips);
  fields("coucherTxt", counters[AssetModelType::Coucher].text)("goldTxt", counters[AssetModelType::Gold].text);
  fields("diamondTxt", counters[AssetModelType::Diamond].text)("keyTxt", counters[AssetModelType::Key].text);
}

void UserData::Start() {
  UpdateCountDown& claims = *GameMgr::Ins()->countDown_Coucher;
  claims.countDownState.changed.Connect(
      this, [this](CountDownState state) { coucherTips->SetActive(state == CountDownState::TimeComolete); });
  // The signal reports only later changes, so a claim that is already ready has to be read here.
  coucherTips->SetActive(claims.IsReady());
  InitInfo();
  coucher->onClick.Connect(this, &CoucherPanel::OpenOverBar);
  gold->onClick.Connect(this, [] { StartUI::Ins()->OpenStore(StorePanel::kAtGold); });
  diamond->onClick.Connect(this, [] { StartUI::Ins()->OpenStore(StorePanel::kAtDiamonds); });
}

void UserData::InitInfo() {
  // Describe created the four entries of the map by naming their texts; zero seconds writes each
  // balance straight away.
  for (auto& [currency, counter] : counters) CountUp(counter, 0, VarnholtGame::Assets().Balance(currency)->Get(), 0);
  AnnounceStars();
}

void UserData::UpdateDate(AssetModelType userDataType, int count, bool force) {
  const Bindable<int>* balance = VarnholtGame::Assets().Balance(userDataType);
  if (!balance) return;
  // Has to be read before UpdateAsset, or the count would start at its own end. Adding 50 to 200
  // gold shows 225 halfway.
  const int before = balance->Get();
  VarnholtGame::Assets().UpdateAsset(userDataType, count);
  // Keys are never counted up, and a hidden bar has no one to count for.
  const bool atOnce = force || !IsActive() || userDataType == AssetModelType::Key;
  CountUp(counters[userDataType], before, balance->Get(), atOnce ? 0 : kCountSeconds);
}

void UserData::UpdateStar(int level, int count) {
  VarnholtGame::Assets().UpdateStar(level, count);
  AnnounceStars();
}

void UserData::GoldLerp(float time, int curGold, int endGold) {
  CountUp(counters[AssetModelType::Gold], curGold, endGold, time);
}

void UserData::CountUp(Counter& counter, int from, int to, float seconds) {
  // An older count left running would keep writing its own numbers over the new ones.
  counter.counting.Stop();
  counter.text->Set(seconds > 0 ? from : to);
  if (seconds <= 0) return;
  counter.counting = Scheduler::Interpolate(this, 0, 1, seconds, [=, text = counter.text](float share) {
    // The sums are done in double because a float cannot hold every whole number above 16,777,216.
    text->Set(int(std::lerp(double(from), double(to), double(share))));
  });
}

void UserData::Show(bool show) {
  for (const auto& button : {coucher, gold, diamond, MainUI::Ins()->storeBtn}) button->SetActive(show);
  // The key display is a plain Object rather than a Button, so it cannot join the list above.
  key->SetActive(show);
}

}  // namespace game
