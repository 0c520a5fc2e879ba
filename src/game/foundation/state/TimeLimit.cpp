/*
 * Works out a pack's discount window from the time stored when it was first seen. The pack's own
 * key marks it as bought, and the same key with "InitTime" holds the opening.
 */
#include "game/foundation/state/TimeLimit.h"

#include "engine/platform/WallClock.h"
#include "game/foundation/Config.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

int HoursOf(PacksName pack) {
  switch (pack) {
    case PacksName::WeaponPacks:
      return Config::LIMIT_TIME_WEAPONPACKS;
    case PacksName::NewPlayerPacks:
      return Config::LIMIT_TIME_NEWPLAYERPACKS;
    case PacksName::LifePacks:
      return Config::LIMIT_TIME_LIFEPACKS;
    case PacksName::GoldBenelliM4Packs:
      return Config::LIMIT_TIME_GOLDBENELLIM4PACKS;
    default:
      // A pack with an offer window needs its own case above.
      Fail("pack {} has no offer window", NameOf(pack));
  }
}

}  // namespace

TimeLimit::TimeLimit(PacksName pack) : mKey(NameOf(pack)) {
  // A bought pack opens no window and has no discount.
  if (!CanPurchase()) return;
  mLimitTime = std::chrono::hours(HoursOf(pack));
  mInitDateTime = PlayerPrefsData::GetOrSetDate(mKey + "InitTime", WallClock::Now());
  // Comes last, since RemainTime needs both the length and the opening time.
  mDiscount = RemainTime() > TimeSpan::zero();
}

bool TimeLimit::CanPurchase() const { return !PlayerPrefsData::HasKey(mKey); }

// Under a clock set back before the window opened, the window stays as long as it is, not longer.
TimeSpan TimeLimit::RemainTime() const {
  // With 24 hours, 10 after opening leave 14, and 30 leave minus 6.
  return mLimitTime - std::max(WallClock::Now() - mInitDateTime, TimeSpan::zero());
}

void TimeLimit::PurchaseFinish() { PlayerPrefsData::SetFlag(mKey); }

}  // namespace game
