/*
 * Checks the tables of weapons, skins, props and roles together with the saved text entries that
 * record what is owned, equipped and upgraded. Most tests write or change entries while a save is
 * being prepared, then ask the tables or read the entries back. The rest cover reward rules that
 * depend on the hour, the rounding of skin bonuses and the older upgrade records.
 */
#include "engine/core/Strings.h"
#include "game/foundation/legacy/WeaponUtil.h"
#include "game/foundation/state/Global.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using Catalogues = GameTest;
using Prefs = PlayerPrefsData;

TEST_F(Catalogues, AFirstRunOwnsTheStartingGear) {
  PrepareSave([] {
    const TableSet& tables = Tables();
    EXPECT_EQ(tables.arsenalAssets.GetCurEquipIds(GunType::Rifle), std::vector<std::string>{"1001"});
    EXPECT_EQ(tables.arsenalAssets.GetHasWeaponID(GunType::Sniper), std::vector<std::string>{"2001"});
    EXPECT_EQ(tables.arsenalAssets.GetCurUseArsenalInfoLevel(GunType::Sniper).level, 1);
    EXPECT_EQ(tables.skinMgr.GetUseSkinID("1002"), "100201");
    EXPECT_EQ(tables.propAssets.GetCurPropInfo(PropType::Rocket).level, 1);
    EXPECT_EQ(tables.roleAssets.GetCurUseRoleType(), PlayerType::John);
  });
}

TEST_F(Catalogues, EquippingSwapsAndNeverEmptiesOrDoublesASlot) {
  const struct {
    std::string before, weapon;
    int slot;
    std::string after;
  } cases[] = {
      {"A,", "B", 1, "B,A"},  {"A,", "B", 2, "A,B"},  {"A,B", "B", 1, "B,A"},
      {"A,B", "A", 2, "B,A"}, {"A,B", "C", 2, "A,C"}, {"A,B", "C", 1, "C,B"},
      {"A,", "A", 2, "A,"},   {"A,", "A", 1, "A,"},   {"A,B", "C", 3, "A,B"},
  };
  PrepareSave([&] {
    for (const auto& [before, weapon, slot, after] : cases) {
      Prefs::SetString("RifleUse1", Split(before, ',')[0]);
      Prefs::SetString("RifleUse2", Split(before, ',')[1]);
      Tables().arsenalAssets.SetUseGunID(GunType::Rifle, weapon, slot);
      EXPECT_EQ(Prefs::GetString("RifleUse1") + "," + Prefs::GetString("RifleUse2"), after) << weapon << slot << before;
    }
  });
}

TEST_F(Catalogues, AnEmptySecondSlotInHandIsTheFirst) {
  PrepareSave([] {
    Global::UseWeaponIndex = 2;
    EXPECT_EQ(Tables().arsenalAssets.GetCurUseId(GunType::Sniper), "2001");
    // The index is shared by the whole program, so it is put back before other tests run.
    Global::UseWeaponIndex = 1;
  });
}

TEST_F(Catalogues, AnIdentifierInsideAnOwnedOneIsStoredButNoneTwice) {
  PrepareSave([] {
    // 100 is part of both 1001 and 10018, and 1001 is part of 10018. A plain search in the stored
    // text would take the shorter ones for owned; the last 1001 is a true repeat and must not be
    // added.
    for (const char* id : {"10018", "1001", "100", "1001"}) {
      Tables().arsenalAssets.SaveWeapon(GunType::Sniper, id);
      Tables().skinMgr.SaveSkin("1001", id);
      Tables().roleAssets.UnLockRole(id);
      Tables().propAssets.SaveProp(id);
    }
    for (const char* key : {"SniperHas", "1001SkinHas", "RoleHas", "PropHas"}) {
      EXPECT_TRUE(Prefs::GetString(key).ends_with("10018,1001,100")) << key;
    }
  });
}

TEST_F(Catalogues, AChangedDefaultSkinIsRepairedAndAChosenOneKept) {
  PrepareSave([] {
    for (const char* gun : {"1001", "1003"}) Prefs::SetString(fmt::format("{}SkinHas", gun), "old,bought");
    Prefs::SetString("1001SkinUse", "old");
    Prefs::SetString("1003SkinUse", "bought");
  });
  // The repair happens at this second preparation, working on the entries that the first one left
  // behind.
  PrepareSave([] {
    EXPECT_EQ(Prefs::GetString("1001SkinHas"), "100101,bought");
    // The outdated default was in use, so its replacement takes that place too, whereas a bought
    // skin stays chosen.
    EXPECT_EQ(Prefs::GetString("1001SkinUse"), "100101");
    EXPECT_EQ(Prefs::GetString("1003SkinUse"), "bought");
  });
}

TEST_F(Catalogues, LevelsEndAtTheTablesLastRowAndPropsOpenWithProgress) {
  PrepareVeteran(3, [] {
    ArsenalAssets& arsenal = Tables().arsenalAssets;
    PropAssets& props = Tables().propAssets;
    while (!arsenal.MaxLevel("1001")) arsenal.LevelUp("1001");
    while (!props.MaxLevel(PropType::Grenade)) props.LevelUp("3001");
    // At the top, a weapon's next level comes back as level 1 and an unknown level has no damage,
    // while a prop's next level is null. Callers have to test for the top in different ways.
    EXPECT_EQ(arsenal.GetNextArsenalInfoLevel("1001").level, 1);
    EXPECT_EQ(arsenal.GetArsenalInfoLevel("1001", 99).damage, 0);
    EXPECT_EQ(props.GetNextPropInfo(PropType::Grenade), nullptr);
    EXPECT_EQ(props.GetHasPropID(), (std::vector<std::string>{"3001", "3004"}));
    EXPECT_EQ(props.GetCurPropInfo(PropType::RG6).id, "3001");
  });
  // Takes the one error reported on the way, so that it is expected and not left over.
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Catalogues, ARewardRuleHoldsStrictlyInsideItsHours) {
  GameConfig config;
  // The hours are written with minutes after the point: 14.3 is 14:30. Inside them levels 1 to 5
  // share; otherwise the general rule for levels 1 to 10 applies, and level 11, beyond both, falls
  // to ads.
  config.RewardType_key = {{{{12, 14.3F}, {{1, 5, RewardType::Share}}}}, {{1, 10, RewardType::None}}};
  const std::tuple<const char*, int, RewardType> cases[] = {
      {"12:00", 3, RewardType::None}, {"12:01", 3, RewardType::Share}, {"14:29", 5, RewardType::Share},
      {"14:30", 3, RewardType::None}, {"13:00", 6, RewardType::None},  {"13:00", 11, RewardType::Ads},
  };
  for (const auto& [time, level, type] : cases) {
    // The clock is an option given at launch, so each case needs a fresh start.
    Close();
    options.clock = ParseDateTime(fmt::format("2030-01-01T{}:00", time));
    Launch();
    EXPECT_EQ(config.GetRewardType(RewardPoint::Reward_key, level), type) << time << " " << level;
  }
  // The clock still stands at 13:00 from the last case, inside this span.
  config.ShareArea = {{{{12, 14.3F}}}};
  EXPECT_TRUE(config.CurTimeAreaHasShare());
  config.ShareCompleteSave();
  // A share completed now uses up the current span.
  EXPECT_FALSE(config.CurTimeAreaHasShare());
}

TEST(SkinBonus, RoundsUpAProductTakenInSinglePrecision) {
  // 25 raised by 10 percent is 27.5 and becomes 28. 50 raised by 30 is 65 by hand, but the single
  // precision product lies a little above it and rounds up to 66. A bonus of 0 must leave the
  // value as it is.
  const std::tuple<int, int, int> cases[] = {{25, 10, 28}, {50, 30, 66}, {100, 15, 116}, {30, 0, 30}, {0, 30, 0}};
  for (const auto& [value, percent, raised] : cases) EXPECT_EQ(WithSkinBonus(value, percent), raised) << value;
}

TEST_F(Catalogues, TheOlderUpgradesLevelEachPropertyByItself) {
  Launch();
  const WeaponUtil weapons;
  const RifleInfo first = weapons.GetWeaponLevelInfo<RifleInfo>(false);
  // Read before the upgrade, since afterwards it would describe the following step.
  const float gain = weapons.GetNextValueDifference(WeaponKey::RifleDamage);
  weapons.LevelUpInfo(WeaponKey::RifleDamage, GunType::Rifle);
  const RifleInfo second = weapons.GetWeaponLevelInfo<RifleInfo>(false);
  EXPECT_GT(gain, 0);
  EXPECT_EQ(second.damage, first.damage + gain);
  // Headshot rises along with damage although only damage was upgraded, while the clip has a level
  // of its own.
  EXPECT_GT(second.headshot, first.headshot);
  EXPECT_EQ(second.clip, first.clip);

  // More upgrades than there are usable records, so the level has to stop by itself at 4, which
  // counts as 100 percent.
  for (int i = 0; i < 9; ++i) weapons.LevelUpInfo(WeaponKey::RifleClip, GunType::Rifle);
  EXPECT_EQ(WeaponUtil::GetLevel("RifleClip0"), 4) << "its last record that is not 0";
  EXPECT_EQ(weapons.GetLevelPercent(WeaponKey::RifleClip), 1);
}

}  // namespace
}  // namespace game
