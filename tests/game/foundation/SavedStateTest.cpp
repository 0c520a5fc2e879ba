/*
 * Checks what the game keeps between launches and what it resets: currencies, stars, charges,
 * daily counters, timed claims and offers, and the model of a running level. Tests that depend on
 * time restart the game through LaunchAt or move the running clock with WallClock::Shift. Objects
 * such as UpdateCountDown and TimeLimit are made anew after a restart, so what they report comes
 * from the saved values. The last test covers the relay of numbered messages, which rests on
 * lifetimes and not on saved data.
 */
#include "engine/platform/WallClock.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/models/Subscriber.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/InsideGameProperties.h"
#include "game/foundation/state/TimeLimit.h"
#include "game/foundation/state/UpdateCountDown.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Prefs = PlayerPrefsData;

struct SavedState : GameTest {
  // Restarts the game at the given time. The running game is closed before the clock option
  // changes, and InitPlayerPrefs runs under the new time before a test reads a saved value.
  void LaunchAt(std::string_view time) {
    Close();
    options.clock = ParseDateTime(time);
    Launch();
    Prefs::InitPlayerPrefs();
  }
};

TEST_F(SavedState, CurrenciesStarsAndChargesSurviveARestart) {
  PrepareSave([] {
    IGameAssetModel& wallet = VarnholtGame::Assets();
    wallet.UpdateAsset(AssetModelType::Gold, 30);
    // A balance may go below zero: 30 - 50 is kept as -20.
    wallet.UpdateAsset(AssetModelType::Gold, -50);
    wallet.UpdateAsset(AssetModelType::Star, 7);
    // Level 1 keeps its better result, 3, and level 2 adds 1. With the saved Level at 2 the stars
    // of level 3 do not count, so the total is 4.
    for (const auto& [level, stars] : {std::pair(1, 3), {1, 2}, {2, 1}, {3, 3}}) wallet.UpdateStar(level, stars);
    Prefs::SetInt("Level", 2);
    InsideGameProperties().UpdateDate(PropType::BaseballBat, 4);
    InsideGameProperties().UpdateDate(PropType::HeavyGun, 4);
  });
  EXPECT_EQ(TakeErrors().size(), 1) << "stars are no currency";

  Launch();
  InsideGameProperties charges;
  // A fresh object holds nothing of the old session, so Init has to bring the charges back. Those
  // of the heavy gun are not saved at all.
  charges.Init();
  EXPECT_EQ(VarnholtGame::Assets().Gold.Get(), -20);
  EXPECT_EQ(VarnholtGame::Assets().GetAllStar(), 4);
  EXPECT_EQ(charges.baseballBatCount, 4);
  EXPECT_FALSE(Prefs::HasKey("HeavyGunCount"));
}

TEST_F(SavedState, DailyCountersResetAtLaunchWhenTheDayOfTheMonthDiffers) {
  // The day of the month alone is compared: 5 January to 5 February goes on counting to 3, while
  // the step to 6 February starts again at 1.
  const std::pair<const char*, int> launches[] = {
      {"2030-01-05T10:00:00", 1}, {"2030-01-05T23:00:00", 2}, {"2030-02-05T10:00:00", 3}, {"2030-02-06T00:00:01", 1}};
  for (const auto& [time, revives] : launches) {
    LaunchAt(time);
    EXPECT_EQ(Prefs::AddInt("TodayReviveCount", 1), revives) << time;
  }
}

TEST_F(SavedState, AClaimWaitsFromTheOneBeforeAlsoWhileTheGameIsClosed) {
  // Makes a countdown for two claims a day with waits of 9 and 2 minutes. Update must run before
  // the state or the remaining time is read.
  const auto countDown = [] {
    auto made = std::make_unique<UpdateCountDown>("Test", std::vector{9, 2});
    made->Update();
    return made;
  };
  LaunchAt("2030-01-05T10:00:00");
  auto claims = countDown();
  EXPECT_TRUE(claims->Receive()) << "a day's first claim does not wait";
  EXPECT_FALSE(claims->Receive());

  LaunchAt("2030-01-05T10:01:30");
  claims = countDown();
  // The first claim was at 10:00:00 and the second has to wait 2 minutes, so at 10:01:30 there are
  // 30 seconds left.
  EXPECT_EQ(claims->resultTimeSpan, 30s);
  WallClock::Shift(30s);
  claims->Update();
  EXPECT_TRUE(claims->Receive());

  LaunchAt("2030-01-05T20:00:00");
  // Both claims of the day are used up, so ten more hours do not help; the change of date does.
  EXPECT_EQ(countDown()->countDownState.Get(), CountDownState::TodayReceiveComplete);
  LaunchAt("2030-01-06T00:00:00");
  EXPECT_TRUE(countDown()->IsReady());
}

TEST_F(SavedState, AnOfferWindowOpensAtFirstSightAndAPurchaseEndsItForAll) {
  LaunchAt("2030-01-05T12:00:00");
  EXPECT_EQ(TimeLimit(PacksName::NewPlayerPacks).RemainTime(), 24h);
  EXPECT_EQ(Prefs::GetString("NewPlayerPacksInitTime"), "2030-01-05T12:00:00");
  // Exactly 24 hours have passed, so the discount is over, but the pack can still be bought.
  LaunchAt("2030-01-06T12:00:00");
  const TimeLimit item(PacksName::NewPlayerPacks);
  EXPECT_TRUE(item.CanPurchase() && !item.HasDiscount());
  // The purchase goes through another object, so item must take its answer from shared state and
  // not from its own copy.
  TimeLimit(PacksName::NewPlayerPacks).PurchaseFinish();
  EXPECT_FALSE(item.CanPurchase());
}

TEST_F(SavedState, AnUnreadableDateCountsAsAbsent) {
  LaunchAt("2030-01-05T12:00:00");
  for (const char* key : {"FistOpenTime", "WeaponPacksInitTime", "ReceiveTimeTest"})
    Prefs::SetString(key, "5/1/30 noon");
  // The record of 5 claims exceeds the list, which has a single wait. The result is still that
  // wait of 3 minutes.
  Prefs::SetInt("RecordTodayTest", 5);
  UpdateCountDown claims("Test", {3});
  claims.Update();
  EXPECT_EQ(claims.resultTimeSpan, 3min);
  EXPECT_EQ(TimeLimit(PacksName::WeaponPacks).RemainTime(), 72h);
  EXPECT_EQ(CommonKit::HowManyDayWithFirstOpenTime(), 1);
  // The first opening counts as day 1, on 5 January. Thirteen days later, on the 18th at noon, the
  // activity still runs; twelve hours more reach midnight, and it ends.
  WallClock::Shift(std::chrono::days(13));
  EXPECT_TRUE(CommonKit::HasSignInActivity());
  WallClock::Shift(12h);
  EXPECT_FALSE(CommonKit::HasSignInActivity());
}

TEST_F(SavedState, TheLevelModelRemembersAWoundUntilItIsReset) {
  Launch();
  IGameModel& run = VarnholtGame::Game();
  run.MaxHP.Set(100);
  run.HP.Set(100);
  // Raising HP to its maximum is no wound. The fall to 90 below sets the flag, and healing back to
  // 100 does not clear it.
  EXPECT_FALSE(run.PlayerHurt);
  run.HP.Set(90);
  run.HP.Set(100);
  VarnholtGame::Instance().ExecuteCommand(HeadshootCommand());
  EXPECT_EQ(std::pair(run.PlayerHurt, run.HeadshootCount.Get()), std::pair(true, 1));
  run.ResetData();
  EXPECT_EQ(std::pair(run.PlayerHurt, run.HeadshootCount.Get()), std::pair(false, 0));
}

// Nothing in the game sends these numbered messages yet; this keeps the relay honest for whoever first does.
TEST_F(SavedState, ANumberedMessageReachesItsListenersUntilTheyGo) {
  Launch();
  Lifetime stays;
  auto goes = std::make_unique<Lifetime>();
  std::vector<int> heard;
  // The base tells the listeners apart: argument 1 is recorded as 11 by the listener with base 10
  // and as 21 by the one with base 20.
  const auto listener = [&heard](int base) {
    return
        [&heard, base](const Subscriber::Arguments& args) { heard.push_back(base + std::any_cast<int>(args.at(0))); };
  };
  Subscriber::AddSubscriptionLister(1, &stays, listener(10));
  Subscriber::AddSubscriptionLister(1, goes.get(), listener(20));
  Subscriber::AddSubscriptionLister(2, &stays, listener(30));
  Subscriber::NotifySubscriber(1, {1});
  // The end of a Lifetime takes its listeners with it, so message {2} adds 12 and no 22.
  goes.reset();
  Subscriber::NotifySubscriber(1, {2});
  Subscriber::RemoveSubscriptionLister(2, &stays);
  Subscriber::NotifySubscriber(2, {3});
  // Nobody has subscribed to number 3; such a message must pass without effect.
  Subscriber::NotifySubscriber(3, {4});
  Subscriber::Clear();
  Subscriber::NotifySubscriber(1, {5});
  EXPECT_EQ(heard, (std::vector{11, 21, 12}));
}

}  // namespace
}  // namespace game
