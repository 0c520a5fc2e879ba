/*
 * Writes progress straight into the player prefs, so that a run can begin at a later level.
 * BeginSave must come first, as the lesson functions read the tables it adopts.
 */
#include "playtest/session/Saves.h"

#include "game/foundation/Config.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/TableFiles.h"

namespace playtest {
namespace {

constexpr std::pair<int, const char*> kLessons[] = {
    {0, "AgreePrivecy"},
    {1, "FirstGuide"},
    {Config::UNLOCK_GRENADE_LEVEL, "UnlockGrenade"},
    {Config::UNLOCK_SNIPER, "GiveSniper"},
    {Config::UNLOCK_BASEBALL_BAT, "UnlockBaseballBat"},
    {6, "PopupNewPlayerPacks"},
    {Config::UNLOCK_FIRE_BOTTLE, "UnlockElectric"},
    {Config::GUIDE_OPEN_TREASURE, "GuideOpenTreasure"},
    {Config::UNLOCK_PAINKILLER, "UnlockPainkiller"},
    {10, "PopupRole"},
    {Config::GUIDE_UNLOCK_WEAPON, "ArsenalGuide"},
    {Config::GUIDE_CHANGE_GUN, "GuideChangeGun"},
    {Config::UNLOCK_UNLIMITED_LEVEL, "UnlockUnlimited"},
    {13, "PopupWeaponSkin"},
};

}  // namespace

void BeginSave() {
  AdoptTables(ReadTables());
  PlayerPrefsData::InitPlayerPrefs();
  // The level is passed as a function, so it is read from the prefs when asked for and not fixed
  // here.
  Tables().InitCatalogues([] { return PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL); });
}

// CompleteLevels(3, 2) sets the level to 3 and Level1 to Level3 to 2; a count of 0 sets just the
// level.
void CompleteLevels(int count, int stars) {
  PlayerPrefsData::SetInt(PlayerPrefsConfig::LEVEL, count);
  for (int level = 1; level <= count; ++level) PlayerPrefsData::SetInt(fmt::format("Level{}", level), stars);
}

void SeeLessonsUpTo(int level) {
  for (const auto& [taughtIn, flag] : kLessons) {
    if (taughtIn <= level) PlayerPrefsData::SetFlag(flag);
  }
  for (int number = 0; const LevelCfg2& record : Tables().dataAssetsManager2.levelCfgs) {
    // Records count from 1: with level 2, the third makes number 3 and ends the loop before its
    // zombies are marked.
    if (++number > level) break;
    for (const ZombieWaveInfo& point : record.ZombieWaveInfos.zombieWaveInfos) {
      for (const SpawnInfo& batch : point.spawnInfo) PlayerPrefsData::SetInt(std::to_string(batch.zombieID), 1);
    }
  }
}

void SeeEverything() { SeeLessonsUpTo(int(Tables().dataAssetsManager2.levelCfgs.size())); }

}  // namespace playtest
