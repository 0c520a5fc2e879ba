/*
 * Loads, changes and reports prop counts through one table from prop type to member. Init must run
 * before Count gives saved values.
 */
#include "game/foundation/state/InsideGameProperties.h"

#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

// Init, UpdateDate and Count all go through this table, so a new prop with charges needs a member
// and an entry here.
const std::map<PropType, int InsideGameProperties::*> kCounts{
    {PropType::Rocket, &InsideGameProperties::rocketCount},
    {PropType::Grenade, &InsideGameProperties::grenadeCount},
    {PropType::Electric, &InsideGameProperties::electricCount},
    {PropType::Painkiller, &InsideGameProperties::painkillerCount},
    {PropType::BaseballBat, &InsideGameProperties::baseballBatCount},
    {PropType::Unlimited, &InsideGameProperties::unlimitedCount},
};

// Saved counts hang on this name; changing it would leave the old ones unread.
std::string KeyOf(PropType type) { return NameOf(type) + "Count"; }

}  // namespace

void InsideGameProperties::Init() {
  for (const auto& [type, count] : kCounts) this->*count = PlayerPrefsData::GetInt(KeyOf(type));
}

void InsideGameProperties::UpdateDate(PropType type, int count) {
  if (kCounts.contains(type)) this->*kCounts.at(type) = PlayerPrefsData::AddInt(KeyOf(type), count);
}

int InsideGameProperties::Count(PropType type) const { return kCounts.contains(type) ? this->*kCounts.at(type) : 0; }

}  // namespace game
