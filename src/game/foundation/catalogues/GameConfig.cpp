/*
 * Decides which reward is offered for a level and a time of day, and reads the weighted prizes.
 * Timed rules go before the plain ones, and an advertisement is the answer when none fits. For
 * sharing, CurTimeAreaHasShare notes the window that holds now and ShareCompleteSave stores it,
 * after which the same window is no longer offered while it stays the stored one.
 */
#include "game/foundation/catalogues/GameConfig.h"

#include "engine/platform/WallClock.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

constexpr int kHeaviestPrize = 100000;

// The digits after the point are minutes, not a fraction of an hour: 12.5 is 12:50 and gives 720 +
// 50 = 770.
int MinuteOf(float time) { return int(time) * 60 + int((time - std::trunc(time)) * 100); }

bool HoldsNow(const TimeArea& area) {
  const int now = MinuteOfDay(WallClock::Now());
  // Both ends lie outside, so a window from 8 to 9 holds from 8:01 to 8:59. The start must be the
  // smaller of the two for a window to hold at all.
  return MinuteOf(area.startTime) < now && now < MinuteOf(area.endTime);
}

std::optional<RewardType> RewardAt(const std::vector<LevelAreaProperty>& ranges, int level) {
  // Both ends belong to a range, and the first match wins, so the order in the table decides where
  // ranges overlap.
  for (const LevelAreaProperty& range : ranges) {
    if (range.start <= level && level <= range.end) return range.rewardType;
  }
  return std::nullopt;
}

}  // namespace

void TimeArea::Describe(Fields& fields) {
  fields("startTime", startTime)("endTime", endTime);
  fields.Check(std::max(std::abs(startTime), std::abs(endTime)) <= 24, "a time must lie within the day");
}

void PropWeight::Describe(Fields& fields) {
  // Gold is no prop and goes under None. Each name is read with the sizes 1 to 3, as in "gold1",
  // which makes 21 required entries.
  constexpr std::pair<const char*, PropType> kKinds[] = {
      {"gold", PropType::None},           {"rocket", PropType::Rocket},           {"grenade", PropType::Grenade},
      {"electri", PropType::Electric},    {"baseballBat", PropType::BaseballBat}, {"painkiller", PropType::Painkiller},
      {"unlimited", PropType::Unlimited},
  };
  for (const auto& [name, prop] : kKinds) {
    for (const int size : {1, 2, 3}) {
      std::array<int, 2> entry{};
      fields.Required(name + std::to_string(size), entry);
      // The limit also keeps the sum in GetAllWeight small: 21 prizes of 100000 make 2100000, well
      // within an int.
      fields.Check(entry[1] >= 0 && entry[1] <= kHeaviestPrize, "a weight is out of range");
      prizes.push_back({prop, size, entry[0], entry[1]});
    }
  }
}

int PropWeight::GetAllWeight() const {
  int sum = 0;
  for (const Prize& prize : prizes) sum += prize.weight;
  return sum;
}

std::pair<int, int> GameConfig::GetMinute(float startTime, float endTime) {
  return {MinuteOf(startTime), MinuteOf(endTime)};
}

RewardType GameConfig::GetRewardType(RewardPoint point, int level) const {
  // The order must be that of RewardPoint, whose number is the index.
  const std::array rules{&RewardType_multiply, &RewardType_fixed, &RewardType_upgrade, &RewardType_skin,
                         &RewardType_key};
  // The unsigned cast turns a negative point into a huge one, so this single test covers both
  // ends.
  if (std::size_t(point) >= rules.size()) return RewardType::Ads;
  const RewardProperty& rule = *rules[std::size_t(point)];
  for (const TimeAreaLevelAreaProperty& window : rule.timeLevelAreaProperties) {
    // A window that lacks the level or does not hold now is passed over, and the search goes on to
    // the next one.
    if (const auto type = RewardAt(window.levelAreaProperties, level); type && HoldsNow(window)) return *type;
  }
  return RewardAt(rule.levelAreaProperties, level).value_or(RewardType::Ads);
}

bool GameConfig::CurTimeAreaHasShare() {
  for (const ShareAreaProperties& window : ShareArea.shareAreaProperties) {
    // Set before the test, so that on a match the two members describe the window that holds now.
    std::tie(startAllMinute_share, endAllMinute_share) = GetMinute(window.startTime, window.endTime);
    if (!HoldsNow(window)) continue;
    return PlayerPrefsData::GetInt("TimeAreaStart") != startAllMinute_share ||
           PlayerPrefsData::GetInt("TimeAreaEnd") != endAllMinute_share;
  }
  return false;
}

void GameConfig::ShareCompleteSave() const {
  // Relies on an earlier CurTimeAreaHasShare that found a current window, since it stores what
  // that call left in the members.
  PlayerPrefsData::SetInt("TimeAreaStart", startAllMinute_share);
  PlayerPrefsData::SetInt("TimeAreaEnd", endAllMinute_share);
}

}  // namespace game
