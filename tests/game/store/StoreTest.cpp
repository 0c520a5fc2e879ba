/*
 * Plays the store of the real game through taps, drags and clock shifts, then compares the
 * balances of vouchers, gold and diamonds with the store tables. A test usually calls Open, which
 * writes a veteran save with a given number of vouchers, launches the game on it and enters the
 * store from the lobby. Reopen repeats only the launch, so it shows what the save has kept. Cards
 * must be scrolled into view before a tap can reach them, which TapCard does.
 */
#include "engine/core/Strings.h"
#include "engine/platform/WallClock.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/texts/Texts.h"
#include "game/level/GameMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/AdsTool.h"
#include "game/store/StorePanel.h"
#include "game/store/offers/OfferItem.h"
#include "game/store/packs/PacksPanel.h"
#include "game/store/quickbuy/BuyItemPanel.h"
#include "game/store/vouchers/CoucherPanel.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Prefs = PlayerPrefsData;

struct Store : GameTest {
  void Open(int vouchers) {
    // The balance goes into the save before the game is launched, so the lobby already starts with
    // it.
    PrepareVeteran(7, [=] { Prefs::SetInt("Coucher", vouchers); });
    Reopen();
  }
  // Launching ends the run before it but keeps the save and the clock. The sign-in panel is closed
  // only if it can be reached, since it does not have to appear.
  void Reopen() {
    LaunchGame();
    RunFor(0.5F);
    if (Reachable("SignInPanel/Close")) TapOn("SignInPanel/Close");
    TapOn("UserData/Gold");
    RunFor(0.5F);
  }
  // Turns the wheel from the shelf's left end until the card is there.
  void ScrollTo(std::string_view card) {
    // The drags below move the shelf one way only, so a card to the left of the present position
    // would otherwise not be found.
    The<StorePanel>().Owner().FindInTree<ScrollView>()->SetScrolled(0);
    const Vec2 middle = Vec2(options.size) / 2.0F;
    // If 60 drags do not bring the card up, the loop just ends, and the TapOn that follows in
    // TapCard reports the missing control.
    for (int turn = 0; turn < 60 && !Reachable(card); ++turn) Drag(middle, middle - Vec2(100, 0), 30);
    RunFor(1);
  }
  void TapCard(std::string_view card) {
    ScrollTo(card);
    TapOn(card);
  }
  // Presses one control with two fingers at once, to show that a purchase or a claim is not paid
  // twice.
  void DoubleTap(std::string_view path) {
    RunFor(0.4F);
    const Vec2 point = Reachable(path).value();
    for (const PointerAction action : {PointerAction::Down, PointerAction::Up}) {
      // Post only queues the event, while Send would also run a frame. Both fingers therefore go
      // down in one frame and up in the next.
      for (const int finger : {0, 1}) Input::Post(PointerEvent{action, point, finger});
      Frames();
    }
  }
  void WatchAdvert() { RunFor(7); }

  static int Vouchers() { return VarnholtGame::Assets().Coucher.Get(); }
  static int Gold() { return VarnholtGame::Assets().Gold.Get(); }
  static int Diamonds() { return VarnholtGame::Assets().Diamond.Get(); }
  static const StoreInfoPacks& Pack(const std::string& id) { return Tables().storeAssets.GetStoreInfoPacks(id); }
};

TEST_F(Store, EveryOfferGivesItsAmountForItsPriceAndAShortBalanceChangesNothing) {
  Open(5000);
  const auto cards = FindAllInWorld<OfferItem>();
  // Cards and offers are paired by index, so the shelf has to list its cards in the order of the
  // table.
  const auto offers = Tables().storeAssets.storeInfos;
  ASSERT_EQ(cards.size(), offers.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // An offer may pay in gold or in diamonds. The sum of both lets one check serve either kind.
    const int vouchers = Vouchers(), wealth = Gold() + Diamonds();
    // Cards are tapped by name, so each gets a name of its own; otherwise a path could match
    // another card made from the same template.
    cards[i]->Owner().name = fmt::format("Offer{}", i);
    TapCard(cards[i]->Name());
    EXPECT_EQ(vouchers - Vouchers(), offers[i].coucherCount);
    EXPECT_EQ(Gold() + Diamonds() - wealth, offers[i].contentDiscount);
  }

  const int price = offers.front().coucherCount;
  // One voucher short of two purchases. At a price of 10 the save holds 19: the first press leaves
  // 9, and the second must open the voucher panel and change neither balance.
  Open(2 * price - 1);
  const int gold = Gold();
  for (int press = 0; press < 2; ++press) TapCard("GoldDoubleItem/Upper");
  EXPECT_TRUE(FindInWorld<CoucherPanel>());
  EXPECT_EQ(std::pair(Vouchers(), Gold() - gold), std::pair(price - 1, offers.front().contentDiscount));
}

// Each row takes offers for the cards that it holds, so a row that holds none would be added again without end.
TEST_F(Store, ARowTemplateThatHoldsNoCardIsNamedOnce) {
  assets.Write("Templates/UI/Store/DiamondDoubleItem.json", R"({"style": "Store/StoreColumn", "children": {}})");
  Open(0);
  // Taking the faults also empties the list, so the expected one does not fail the test again in
  // TearDown.
  const std::vector<std::string> faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1);
  EXPECT_NE(faults[0].find("DiamondDoubleItem has no OfferItem in its tree, and is made by Styles/Store.json: "
                           "StoreColumn, Templates/UI/Store/DiamondDoubleItem.json"),
            std::string::npos)
      << faults[0];
}

TEST_F(Store, AOneTimePackIsGrantedInFullAndSoldOnce) {
  Open(5000);
  const std::pair<const char*, const char*> packs[] = {
      {"WeaponPack", "10001"}, {"NewPlayerPack", "10002"}, {"LifePack", "10004"}, {"ShotgunPack", "10007"}};
  for (const auto& [card, id] : packs) {
    const int vouchers = Vouchers(), gold = Gold();
    const auto [prop, count] = Pack(id).Props().front();
    const int charges = GameMgr::Ins()->insideGameProperties.Count(prop);
    TapCard(card);
    // Two fingers press Buy in the same frame, yet the checks below allow for one price and one
    // grant.
    DoubleTap("Window/Buy");
    EXPECT_EQ(vouchers - Vouchers(), Pack(id).coucherDiscount) << card;
    EXPECT_EQ(Gold() - gold, Pack(id).gold);
    EXPECT_EQ(GameMgr::Ins()->insideGameProperties.Count(prop) - charges, count);
    EXPECT_FALSE(FindInWorld<PacksPanel>() || The<StorePanel>().Owner().Child(card)->IsActive());
  }
  // The grants are now read from the save by a new run, not from the memory of the run that sold
  // them.
  Reopen();
  EXPECT_TRUE(Contains(Tables().arsenalAssets.GetHasWeaponID(GunType::Rifle), "1005"));
  EXPECT_EQ(Tables().skinMgr.GetUseSkinID("1002"), "100203");
  const int vouchers = Vouchers();
  // The card of a sold pack is hidden, so the panel is opened directly. Buying there must leave
  // the vouchers as they are.
  The<StorePanel>().OpenPacksPanel(PacksName::WeaponPacks);
  TapOn("Window/Buy");
  EXPECT_EQ(Vouchers(), vouchers);
}

TEST_F(Store, ADiscountEndsOnTheClockAlsoUnderAnOpenPanel) {
  Open(5000);
  TapCard("NewPlayerPack");
  EXPECT_TRUE(Shows("50%")) << "a headshot bonus of 0.5";
  // The panel stays open while the offer runs out. The purchase must cost the full coucherPrice,
  // not the discount that applied when the panel was opened.
  WallClock::Shift(24h);
  Frames();
  TapOn("Window/Buy");
  EXPECT_EQ(Vouchers(), 5000 - Pack("10002").coucherPrice);
}

TEST_F(Store, ADailyLimitHoldsAcrossBothCopiesOfACardAndEndsWithTheDay) {
  Open(5000);
  TapCard("AttackPack");
  EXPECT_EQ(The<PacksPanel>().Owner().Child("Buy/Value")->Get<Text>()->text,
            std::to_string(Pack("10003").coucherDiscount));
  TapOn("Window/Buy");
  EXPECT_EQ(Prefs::GetInt("BuyAttackPacksCount"), 1);
  // One tap more than the limit: with a clamp of 3, four taps must pay three times.
  for (int i = 0; i < Pack("10006").clamp + 1; ++i) TapCard("DiamondPack");
  EXPECT_EQ(Diamonds(), Pack("10006").clamp * Pack("10006").diamond);

  TapCard("GoldPack");
  const auto other = Instantiate("UI/GameReady/BuyItemPanel", The<StorePanel>().Owner().Parent());
  other->Get<BuyItemPanel>()->Initialized(PropType::Grenade);
  // The shelf has already sold one gold pack, so these taps go one past the limit, and the shelf
  // is tried once more after them. Only `clamp` purchases may pay, whichever copy of the card was
  // used.
  for (int i = 0; i < Pack("10005").clamp; ++i) TapOn("BuyItemPanel/GoldPack");
  TapOn("BuyItemPanel/Close");
  TapCard("GoldPack");
  EXPECT_EQ(Gold(), Pack("10003").gold + Pack("10005").clamp * Pack("10005").gold);
  EXPECT_TRUE(Shows(MainText("ComeBackTomorrow")));

  WallClock::Shift(24h);
  Reopen();
  TapCard("GoldPack");
  // A count of 1 after one purchase shows that the new day started again from zero.
  EXPECT_EQ(Prefs::GetInt("BuyGoldPacksCount"), 1);
}

TEST_F(Store, VouchersComeOnlyAfterAWholeAdvertAndOnlyWhenDue) {
  Open(0);
  TapOn("UserData/Vouchers");
  TapOn("Claim");
  TapOn("Skip");
  EXPECT_EQ(Vouchers(), 0);
  TapOn("Claim");
  WatchAdvert();
  EXPECT_TRUE(Vouchers() == 18 && Shows("X24") && Shows("1/10") && !Reachable("Claim"));

  // From here on a claim pays without an advert, so the loop does not wait for one.
  AdsTool::RemoveAds(AdsType::AllAds);
  // The first claim is already made, so nine more reach the limit of ten. Each is pressed with two
  // fingers, and a claim paid twice would show in the total.
  for (int claim = 1; claim < 10; ++claim) {
    WallClock::Shift(15min);
    DoubleTap("Claim");
  }
  EXPECT_EQ(Vouchers(), 666);
  EXPECT_TRUE(Shows(MainText("ComeBackTomorrow")));
  WallClock::Shift(std::chrono::days(7));
  EXPECT_TRUE(AdsTool::HasAds(AdsType::AllAds));
}

TEST_F(Store, AClockSetBackLengthensNeitherAWaitNorAnOfferWindow) {
  Open(0);
  TapCard("NewPlayerPack");
  TapOn("Window/Close");
  TapOn("UserData/Vouchers");
  TapOn("Claim");
  WatchAdvert();
  // The saved times now lie 400 days ahead of the clock. A wait worked out from the plain
  // difference would last that long.
  WallClock::Shift(-24h * 400);
  RunFor(0.5F);
  EXPECT_FALSE(Reachable("Claim"));
  EXPECT_TRUE(Shows("24:00:00")) << "the pack's window, frozen at its length";
  WallClock::Shift(61s);
  RunFor(0.5F);
  EXPECT_TRUE(Reachable("Claim")) << "the second claim, a minute after the first";
}

TEST_F(Store, FreeClaimsPayOnceAndThenCoolDown) {
  Open(0);
  TapCard("FreeDiamonds");
  WatchAdvert();
  // No advert is watched after this second tap, and the diamonds below must equal a single payout.
  TapCard("FreeDiamonds");
  EXPECT_TRUE(Shows(MainText("Cooling")));
  TapCard("FreeKey");
  EXPECT_EQ(Diamonds(), Tables().storeAssets.storeInfoAdsDict.at("10001").count);
  EXPECT_EQ(VarnholtGame::Assets().Key.Get(), 1);
}

TEST_F(Store, QuickBuyOffersTheTwoSmallestThatCoverTheShortfall) {
  Open(5000);
  const auto offers = Tables().storeAssets.GetStoreInfo(kGoldOffers);
  // Pairs of a shortfall and the index of the offer expected under Few. A shortfall equal to
  // offers[1].content is still covered by offer 1, and one more moves on to offer 2. The limit is
  // compared with `content`, while the payout checked is `contentDiscount`.
  const std::pair<int, int> cases[] = {{0, 0}, {offers[1].content, 1}, {offers[1].content + 1, 2}, {999999, 3}};
  for (const auto& [shortfall, smaller] : cases) {
    const int gold = Gold();
    // The panel takes the whole sum needed, not the shortfall, so the gold already owned is added.
    StartUI::Ins()->ShowBuyGoldPanel(gold + shortfall);
    TapOn("BuyGoldPanel/Few");
    EXPECT_EQ(Gold() - gold, offers[smaller].contentDiscount);
    EXPECT_FALSE(Reachable("BuyGoldPanel/Few"));
  }
}

}  // namespace
}  // namespace game
