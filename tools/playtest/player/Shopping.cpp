/*
 * Works out what to buy next and can give a save the gear of a given stage without playing up to
 * it. NextWish compares a fixed list of wishes with the tables, and Grant writes a purchase into
 * those same tables. That is how the loop in OutfitFor gets from one wish to the next.
 */
#include "playtest/player/Shopping.h"

#include "engine/core/Strings.h"
#include "game/foundation/Config.h"
#include "game/foundation/state/InsideGameProperties.h"
#include "game/foundation/tables/Tables.h"

namespace playtest {
namespace {

// Each with the level to bring it to.
constexpr std::pair<const char*, int> kWishes[] = {
    {"1001", 3}, {"2001", 2}, {"3004", 2}, {"1001", 4}, {"3003", 2},  {"2001", 3},  {"1003", 2},
    {"3004", 3}, {"3003", 3}, {"2001", 5}, {"1003", 5}, {"3004", 5},  {"3003", 5},  {"2001", 7},
    {"1003", 8}, {"3004", 6}, {"3003", 6}, {"2002", 4}, {"3004", 7},  {"3003", 7},  {"1004", 5},
    {"2002", 6}, {"3004", 8}, {"1004", 7}, {"2002", 8}, {"1004", 10}, {"2003", 10},
};

constexpr std::pair<int, PropType> kGifts[] = {
    {Config::UNLOCK_GRENADE_LEVEL, PropType::Grenade},     {Config::UNLOCK_BASEBALL_BAT, PropType::BaseballBat},
    {Config::UNLOCK_FIRE_BOTTLE, PropType::Electric},      {Config::UNLOCK_PAINKILLER, PropType::Painkiller},
    {Config::UNLOCK_UNLIMITED_LEVEL, PropType::Unlimited},
};

// Whatever isn't a rifle counts as a sniper gun, so goods have to be sorted out before the call,
// as both callers do.
GunType ClassOf(const ArsenalInfo& weapon) {
  return weapon.Kind() == ArsenalType::Rifle ? GunType::Rifle : GunType::Sniper;
}

// Leaves the gold alone; OutfitFor keeps its own count.
void Grant(const Purchase& purchase) {
  ArsenalAssets& arsenal = Tables().arsenalAssets;
  const ArsenalInfo& row = arsenal.Row(purchase.id);
  if (row.Kind() == ArsenalType::Goods) return Tables().propAssets.LevelUp(row.id);
  if (!purchase.isNew) return arsenal.LevelUp(row.id);
  arsenal.SaveWeapon(ClassOf(row), row.id);
  arsenal.SetUseGunID(ClassOf(row), row.id, 1);
}

}  // namespace

std::optional<Purchase> NextWish(int completedLevels) {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const PropAssets& props = Tables().propAssets;
  // Gives the first unmet wish even if it can't be paid for yet, so cheaper ones further down
  // wait. Props that aren't open yet are passed over. A purchase raises one level at a time: from
  // level 1, a wish for level 3 comes up twice.
  for (const auto& [id, level] : kWishes) {
    const ArsenalInfo& row = arsenal.Row(id);
    if (row.Kind() == ArsenalType::Goods) {
      const bool open = completedLevels >= PropAssets::GetNeetCompleteLevel(PropType(ToInt(id)));
      if (open && props.GetCurLevel(id) < level) return Purchase{id, false, props.GetNextPropInfo(id)->price};
    } else if (!Contains(arsenal.GetHasWeaponID(ClassOf(row)), id)) {
      return Purchase{id, true, row.price};
    } else if (arsenal.GetCurLevel(id) < level) {
      return Purchase{id, false, arsenal.GetNextArsenalInfoLevel(id).price};
    }
  }
  return std::nullopt;
}

void OutfitFor(int level) {
  int gold = 0;
  // Adds up the awards of the levels before this one: level 3 gets those of 1 and 2, rows 0 and 1,
  // and level 1 gets none.
  for (int completed = 1; completed < level; ++completed) {
    gold += Tables().dataAssetsManager2.levelCfgs[completed - 1].GoldAward;
    // Gold left over is saved: with 250, a wish at 300 waits, and after an award of 100 it is
    // bought and leaves 50.
    for (auto wish = NextWish(completed); wish && wish->price <= gold; wish = NextWish(completed)) {
      gold -= wish->price;
      Grant(*wish);
    }
  }
  for (const auto& [givenIn, prop] : kGifts) {
    // A gift of level 4 is there from level 5 on, not in level 4 itself.
    if (givenIn < level) InsideGameProperties().UpdateDate(prop, 2);
  }
  if (level <= Config::GUIDE_UNLOCK_WEAPON) return;
  Tables().arsenalAssets.SaveWeapon(GunType::Rifle, GunName::BenelliM4);
  Tables().arsenalAssets.SetUseGunID(GunType::Rifle, IdOf(GunName::BenelliM4), 2);
}

}  // namespace playtest
