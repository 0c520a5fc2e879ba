/*
 * Plays the weapon, prop, skin, character and loadout screens by tapping named controls, then
 * checks balances, saved tables and the models on show. A test begins with Arrive or OpenArsenal,
 * which hand over the save data before the launch, so progress and wealth are fixed by the two
 * numbers passed in. After that the steps build on each other: a tap leaves a panel open or an
 * item selected, and the next tap relies on that state. Wealth is often chosen to be used up
 * exactly, so that a balance of 0 confirms the price.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/combat/player/PlayerAll.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/arsenal/ArsenalPanel.h"
#include "game/menus/arsenal/Properties.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/showcase/ArsenalScene.h"
#include "game/menus/showcase/RoleCamera.h"
#include "game/menus/showcase/WeaponCamera.h"
#include "game/menus/showcase/ZombieCamera.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

class Arsenal : public GameTest {
 protected:
  // In the lobby, with that much of every currency and without the calendar.
  void Arrive(int completedLevels, int wealth) {
    PrepareVeteran(completedLevels, [&] {
      for (const char* currency : {"Gold", "Diamond", "Coucher"}) PlayerPrefsData::SetInt(currency, wealth);
      // A first opening this far back lies well beyond the calendar's 14 days, so no sign-in panel
      // covers the lobby.
      PlayerPrefsData::SetString(PlayerPrefsConfig::FIRST_OPEN_TIME, "2001-01-01T00:00:00");
    });
    LaunchGame();
  }

  void OpenArsenal(int completedLevels, int wealth) {
    Arrive(completedLevels, wealth);
    StartUI::Ins()->OpenArsenal(ArsenalType::Rifle);
    // Callers tap as soon as this returns, so the panel is given two frames to come up.
    Frames(2);
  }

  void Look(const std::string& name) {
    RunFor(0.35F);
    Picture(name);
  }

  static int Gold() { return VarnholtGame::Assets().Gold.Get(); }
  static int Diamonds() { return VarnholtGame::Assets().Diamond.Get(); }
  // The order matters: once 1003 is bought the list is {1003, 1001}, with the new rifle in front.
  static Ids Rifles() { return Tables().arsenalAssets.GetCurEquipIds(GunType::Rifle); }
  // The path has to exist, because the result is dereferenced unchecked. For a part that may be
  // missing, use FindChild as the tutorial test does.
  static bool Visible(Object& page, std::string_view path) { return page.Child(path)->IsActive(); }
  static WeaponCamera& Turntable() { return *MainUI::Ins()->WeaponCamera; }
};

// 4320 gold pays for rifle 1003 and one level with nothing left over, so a change to either price
// shows up in this test.
TEST_F(Arsenal, ABoughtAndLevelledWeaponIsTheOneInTheNextLevel) {
  OpenArsenal(2, 4320);
  EXPECT_FALSE(Reachable("Equip1"));
  TapOn("Rifles/1002");
  EXPECT_TRUE(Shows("Unlocks at mission 11"));
  EXPECT_FALSE(Reachable("Offer/Unlock"));
  Look("arsenal_gift");

  TapOn("Rifles/1003");
  Look("arsenal_offer");
  TapOn("Offer/Unlock");
  TapOn("UnlockPanel/Close");
  EXPECT_EQ(Rifles(), (Ids{"1003", "1001"}));
  EXPECT_TRUE(Reachable("Equip2"));
  TapOn("Weapon/LevelUp");
  Look("arsenal_levelled");
  EXPECT_EQ(Gold(), 0);

  // With no gold left, the same button brings up BuyGoldPanel instead of a level. That panel is
  // closed first so that Back can be tapped.
  TapOn("Weapon/LevelUp");
  EXPECT_EQ(Gold(), 0);
  TapOn("BuyGoldPanel/Close");
  TapOn("ArsenalPanel/Back");
  PlayLevel(1);
  // Level 2, because just one of the two taps was paid for. Comparing with the table keeps the
  // test valid when damage is rebalanced.
  EXPECT_EQ(GameMgr::Ins()->model.Damage, Tables().arsenalAssets.GetArsenalInfoLevel("1003", 2).damage);
}

TEST_F(Arsenal, LevellingEndsAtTheTop) {
  // The gold has to outlast the loop below: a tap that cannot be paid for raises no level, and
  // MaxLevel would then never become true.
  OpenArsenal(2, 99999);
  TapOn("SniperTab");
  while (!Tables().arsenalAssets.MaxLevel("2001")) TapOn("Weapon/LevelUp");
  EXPECT_FALSE(Reachable("Weapon/LevelUp"));
  EXPECT_EQ(WeaponProperty("2001", GunPropertiesType::Damage).gain, "");
  RunFor(2);
  Look("arsenal_top");
}

TEST_F(Arsenal, PropertiesReadAsThePlayerExpects) {
  using enum GunPropertiesType;
  Arrive(2, 0);
  const std::tuple<const char*, GunPropertiesType, const char*> weapons[] = {
      {"1001", Damage, "22 +3"},        {"1002", Clip, "6 "},
      {"1001", ReloadRate, "1.0 +0.4"}, {"1001", FireRate, "7.7 +0.1"},
      {"1001", Headshoot, "200% +5%"},  {"1001", StabilizeValue, "3.0 +0.1"},
      {"2001", ZoomSpeed, "10.0 +1.5"}};
  // Value and gain are joined by one space, so an empty gain leaves a trailing one: the clip of
  // 1002 reads "6 ".
  for (const auto& [gun, property, text] : weapons) {
    const PropertyLine line = WeaponProperty(gun, property);
    EXPECT_EQ(line.value + " " + line.gain, text);
  }
  EXPECT_FLOAT_EQ(WeaponProperty("1002", Damage).grey, 1);
  EXPECT_FLOAT_EQ(WeaponProperty("1001", FireRate).grey, 0.104F / 0.112F);
  EXPECT_FLOAT_EQ(WeaponProperty("1001", FireRate).yellow, 0.112F / 0.13F);

  const std::pair<const char*, const char*> props[] = {{"3001", "260 +70;12 -0.50;"},
                                                       {"3006", "40 +8.00;12 +-0.50;"},
                                                       {"3002", "260 +70;12 -0.50;8.5 +0.25;"},
                                                       {"3005", "12 -0.50;"}};
  // The id decides which fields become lines. From 260 to 330 damage gives "260 +70" and from 12
  // to 11.5 cd gives "12 -0.50", yet 3005 shows the cd alone although all the fields are filled
  // in.
  for (const auto& [id, expected] : props) {
    std::string text;
    const PropInfo now{.id = id, .damage = 260, .cd = 12, .duration = 8.5F, .hp = 40};
    const PropInfo next{.id = id, .damage = 330, .cd = 11.5F, .duration = 8.75F, .hp = 48};
    for (const auto& line : PropProperties(now, &next)) text += line.value + " " + line.gain + ";";
    EXPECT_EQ(text, expected);
  }
}

TEST_F(Arsenal, OpensAtAPropAndLevelsOnlyThoseThatProgressHasOpened) {
  Arrive(8, 200);
  StartUI::Ins()->OpenArsenal(ArsenalType::Goods, PropType::Electric);
  RunFor(0.5F);
  Look("arsenal_prop");
  TapOn("Prop/LevelUp");
  // The 200 gold from Arrive buys exactly one level, from 1 to 2. With nothing left to spend, the
  // point on the tab has to go as well.
  EXPECT_EQ(Tables().propAssets.GetCurLevel("3002"), 2);
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(Visible(The<ArsenalPanel>().Owner(), "GoodsTab/Point"));

  TapOn("Goods/3006");
  // Eight missions are done, so this prop is one short of its unlocking: the nearest case that
  // must still be refused.
  EXPECT_TRUE(Shows("Unlocks at mission 9"));
  EXPECT_FALSE(Reachable("Prop/LevelUp"));
  Look("arsenal_prop_locked");
}

TEST_F(Arsenal, ThePackUnlocksItsWeaponAndNotTheSelectedOne) {
  OpenArsenal(2, 2000);
  Object& page = The<ArsenalPanel>().Owner();
  TapOn("Rifles/1005");
  Look("arsenal_pack");
  TapOn("Offer/Unlock");
  // Clicks the button object directly, which changes the selection while the pack is still on
  // offer. The purchase must then go to 1005, for which the pack was opened, and not to 1004.
  page.Child("1004")->Get<Button>()->Click();
  TapOn("WeaponPacksPanel/Buy");
  EXPECT_FALSE(Visible(page, "1005/Lock"));
  EXPECT_TRUE(Visible(page, "1004/Lock"));
}

TEST_F(Arsenal, TheTutorialHasOneHintAndEndsAtTheFirstEquip) {
  Arrive(11, 0);
  Tables().arsenalAssets.SaveWeapon(GunType::Rifle, GunName::BenelliM4);
  StartUI::Ins()->hasGuideArsenal = true;
  StartUI::Ins()->OpenArsenal(ArsenalType::Rifle);
  // Leaving and coming back gives the hint a chance to be made twice. Equipping removes it, and a
  // second copy would still be found by the last check.
  TapOn("ArsenalPanel/Back");
  StartUI::Ins()->OpenArsenal(ArsenalType::Rifle);
  Look("arsenal_tutorial");
  TapOn("Equip1");
  EXPECT_EQ(Rifles(), (Ids{"1002", "1001"}));
  EXPECT_FALSE(StartUI::Ins()->hasGuideArsenal);
  EXPECT_FALSE(The<ArsenalPanel>().Owner().FindChild("GuideArsenal2"));
}

TEST_F(Arsenal, SkinsAreGiftsOrSoldInPacksOrForDiamonds) {
  OpenArsenal(1, 400);
  TapOn("Weapon/Skins");
  TapOn("Choices/100102");
  EXPECT_TRUE(Shows("Unlocks at mission 2"));
  EXPECT_FALSE(Reachable("SkinPanel/Buy"));
  Look("skin_gift");

  TapOn("Choices/100104");
  Look("skin_offer");
  TapOn("SkinPanel/Buy");
  TapOn("UnlockPanel/Close");
  // The skin costs 120 of the 400 diamonds, and buying it also puts it on.
  EXPECT_EQ(Diamonds(), 280);
  EXPECT_EQ(Tables().skinMgr.GetUseSkinID("1001"), "100104");
  EXPECT_FALSE(Reachable("SkinPanel/Buy"));

  // This skin is sold in a pack, so Buy leads to the pack panel and from there to the store, which
  // has to be left before the skins can be tapped again.
  TapOn("Choices/100103");
  TapOn("SkinPanel/Buy");
  TapOn("NewPlayerPacksPanel/Buy");
  TapOn("StorePanel/Back");
  EXPECT_FALSE(Reachable("SkinPanel/Buy"));
  TapOn("Choices/100104");
  TapOn("SkinPanel/Equip");
  // Selecting a skin without equipping it is a mere preview: after Back the turntable must wear
  // 100104 again, not 100101.
  TapOn("Choices/100101");
  TapOn("SkinPanel/Back");
  EXPECT_EQ(Turntable().resultObj->FindInTree<MeshRenderer>()->materials[0].texture,
            Tables().skinMgr.GetTexture("100104"));
}

TEST_F(Arsenal, LeadsToTheShotgunsSkinFromAnyTab) {
  OpenArsenal(12, 0);
  Tables().arsenalAssets.SaveWeapon(GunType::Rifle, GunName::BenelliM4);
  // Starts on the wrong tab on purpose, since the routine has to find its own way to the shotgun
  // and its skin.
  TapOn("SniperTab");
  The<ArsenalPanel>().Run(The<ArsenalPanel>().ToShootgunSkin());
  RunFor(0.4F);
  EXPECT_EQ(Turntable().resultObj->FindInTree<MeshRenderer>()->materials[0].texture,
            Tables().skinMgr.GetTexture("100202"));
  EXPECT_TRUE(Reachable("SkinPanel/Buy"));
}

TEST_F(Arsenal, ADraggedCharacterTurns) {
  Arrive(2, 0);
  TapOn("StartUI/Characters");
  RunFor(0.4F);
  const Object& figure = The<RoleCamera>().playerAll->Owner();
  const Quat before = figure.Rotation();
  const Vec2 grip = Reachable("RolePanel/Stand").value();
  Drag(grip, grip + Vec2(60, 0));
  // The rotation since the start is the present one times the inverse of the old one; glm gives
  // its angle in radians.
  EXPECT_GT(glm::degrees(glm::angle(figure.Rotation() * glm::inverse(before))), 20);
}

TEST_F(Arsenal, ADraggedWeaponWaitsReturnsAndThenSpins) {
  OpenArsenal(2, 0);
  const Vec2 grip = *Reachable("ArsenalPanel/Stand");
  Drag(grip, grip + Vec2(100, 0));
  const float turned = Turntable().Horizontal;
  EXPECT_LT(turned, 40);
  RunFor(0.4F);
  // The weapon first rests where it was let go. By 1.7 seconds after the drag it is back at 110,
  // and 1.3 seconds later its own spin has taken it to about 100.
  EXPECT_EQ(Turntable().Horizontal, turned);
  RunFor(1.3F);
  EXPECT_FLOAT_EQ(Turntable().Horizontal, 110);
  RunFor(1.3F);
  EXPECT_NEAR(Turntable().Horizontal, 100, 1);
}

TEST_F(Arsenal, ACharacterIsSoldOnceItsChapterIsOpenAndIsChosenApart) {
  Arrive(10, 200);
  StartUI::Ins()->OpenFrends();
  Look("role_john");
  TapOn("Heads/10005");
  EXPECT_TRUE(Shows("Unlocks in chapter 4"));
  EXPECT_FALSE(Reachable("RolePanel/Buy"));
  Look("role_locked");

  TapOn("Heads/10002");
  RunFor(1.5F);
  Look("role_offer");
  TapOn("RolePanel/Buy");
  EXPECT_EQ(Diamonds(), 20);
  // Buying took 180 diamonds but did not change the character in use; that takes the separate tap
  // on Choose.
  EXPECT_EQ(Tables().roleAssets.GetCurUseRoleType(), PlayerType::John);
  TapOn("RolePanel/Choose");
  TapOn("Heads/10003");
  TapOn("RolePanel/Buy");
  TapOn("BuyDiamondPanel/Close");
  EXPECT_FALSE(Tables().roleAssets.JudgeHasRole("10003"));

  const Ref<Camera> camera = The<RoleCamera>().Owner().FindInTree<Camera>();
  // A weak pointer, so that the test itself does not keep the texture alive. It must have expired
  // once the screen has been closed and opened again, or each visit would leave a picture behind.
  const std::weak_ptr<const Texture> firstPicture = camera->target;
  TapOn("RolePanel/Back");
  EXPECT_FALSE(camera->IsEnabled());
  StartUI::Ins()->OpenFrends();
  Look("role_chosen");
  EXPECT_TRUE(Shows("Alice"));
  EXPECT_TRUE(firstPicture.expired());
}

TEST_F(Arsenal, TheLoadoutFollowsItsLevelAndWhatIsBoughtOnIt) {
  Arrive(8, 500);
  Tables().roleAssets.UnLockRole("10002");
  StartUI::Ins()->Map();
  Frames(2);
  TapOn("MenuUI/Start");
  EXPECT_TRUE(Shows("Kar98k"));
  EXPECT_FALSE(Reachable("Weapon2"));
  EXPECT_TRUE(Visible(The<RoleCamera>().Owner(), "kar98k"));

  TapOn("Props/Painkiller");
  TapOn("BuyItemPanel/Many");
  // The panel may or may not still be open after the purchase, so it is closed only if it can be
  // reached.
  if (Reachable("BuyItemPanel/Close")) TapOn("BuyItemPanel/Close");
  const int count = GameMgr::Ins()->insideGameProperties.painkillerCount;
  EXPECT_GT(count, 0);
  EXPECT_TRUE(Shows(std::to_string(count)));

  TapOn("GameReadyView/Switch");
  TapOn("Heads/10002");
  TapOn("RolePanel/Choose");
  TapOn("RolePanel/Back");
  EXPECT_TRUE(Shows("Alice"));
  // Changing the character must not cost the figure its level's gun.
  EXPECT_TRUE(Visible(The<RoleCamera>().Owner(), "kar98k"));
  RunFor(2);
  Look("loadout");

  TapOn("GameReadyView/Start");
  EXPECT_EQ(GameMgr::Ins()->model.CurLevel, 9);
  EXPECT_FALSE(MenuUI::Ins()->IsActive());
}

TEST_F(Arsenal, EveryEntryFitsItsPageInLongLanguages) {
  // Only the first element names std::pair: the loop's type is deduced from it, and the bare
  // braces after it are converted to that type.
  for (const auto& [locale, size] :
       {std::pair("ru", Size(1024, 768)), {"ja", Size(1600, 720)}, {"fr", Size(1280, 720)}}) {
    // Set before OpenArsenal, because that launches the game anew for each language.
    options.locale = locale;
    options.size = size;
    OpenArsenal(7, 0);
    const auto visit = [&](const std::string& page, const std::string& list) {
      for (const Ref<Object>& entry : MainUI::Ins()->Owner().Child(fmt::format("{}/{}", page, list))->Children()) {
        PointerArea::Of(*entry).Click();
        Look(fmt::format("{}_{}", options.locale, entry->name));
      }
    };
    visit("ArsenalPanel", "Rifles/Content");
    TapOn("GoodsTab");
    visit("ArsenalPanel", "Goods/Content");
    TapOn("SniperTab");
    visit("ArsenalPanel", "Snipers/Content");
    TapOn("Snipers/2001");
    TapOn("Weapon/Skins");
    visit("SkinPanel", "Choices");
    StartUI::Ins()->OpenFrends();
    Frames();
    visit("RolePanel", "Heads");
    TapOn("RolePanel/Back");
    Tables().arsenalAssets.SaveWeapon(GunType::Rifle, "1003");
    Tables().arsenalAssets.SetUseGunID(GunType::Rifle, "1003", 2);
    ShowOnTop(StartUI::Ins()->Map().Owner());
    TapOn("MenuUI/Start");
    Look(options.locale + "_loadout");
  }
}

TEST_F(Arsenal, AZombieOnItsCardOnlyChangesStance) {
  Arrive(2, 0);
  const Ref<Object> zombie = Instantiate("Zombie/20001");
  Instantiate("ZombieCamera")->Get<ZombieCamera>()->Init(zombie, {0, 165, 1});
  Frames();
  const Vec3 place = zombie->Position();
  // A turn of the loop lasts 5 seconds, so the stance is read at 1, 6 and 11 seconds and has to go
  // from 0 to 0.5 and back.
  for (const float stance : {0.0F, 0.5F, 0.0F}) {
    RunFor(1);
    EXPECT_EQ(zombie->FindInTree<Animator>()->GetFloat("Stand"), stance);
    RunFor(4);
  }
  EXPECT_EQ(zombie->Position(), place);
}

TEST_F(Arsenal, TheStandDropsOneModelAtATimeAlsoBeforeThePlayerHasHeldAGun) {
  Arrive(2, 0);
  ArsenalScene& stand = *Instantiate("Showcase/ArsenalScene")->Get<ArsenalScene>();
  EXPECT_EQ(stand.InitGun(GunType::Rifle, 0), "MP5");
  const Ref<Object> first = stand.resultObj;
  RunFor(0.2F);
  EXPECT_EQ(stand.InitGun(GunType::Sniper, 2), "M24");
  // A model starts at height 2 and settles at 0.5.
  EXPECT_FLOAT_EQ(stand.resultObj->LocalPosition().y, 2);
  stand.SetSkin(Tables().skinMgr.GetTexture("200302"));
  RunFor(0.6F);
  EXPECT_FLOAT_EQ(stand.resultObj->LocalPosition().y, 0.5F);
  EXPECT_FALSE(first->IsActive());
  // The first model was replaced after 0.2 seconds. Being still above 0.6 shows that it was
  // stopped in mid-fall and did not go on falling unseen.
  EXPECT_GT(first->LocalPosition().y, 0.6F);
  EXPECT_EQ(stand.InitGun(GunType::Rocket, 0), "");
}

}  // namespace
}  // namespace game
