#pragma once

#include "game/foundation/catalogues/ArsenalAssets.h"
#include "game/foundation/catalogues/GameConfig.h"
#include "game/foundation/catalogues/LevelCfg2.h"
#include "game/foundation/catalogues/PropAssets.h"
#include "game/foundation/catalogues/RoleAssets.h"
#include "game/foundation/catalogues/SkinMgr.h"
#include "game/foundation/catalogues/StoreAssets.h"
#include "game/foundation/catalogues/WeatherAssets.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/texts/LanguageAssets.h"

namespace game {

// The eleven tables, read, checked and indexed.
struct TableSet {
  // Writes into the save what a first run, or a new row, lacks there.
  void InitCatalogues(std::function<int()> completeLevel);

  GameConfigAssets gameconfigAssets;
  DataAssetsManager2 dataAssetsManager2;
  PlayingMethodConfig playingMethodConfig;
  LanguageAssets languageAssets;
  SkinAssets skinAssets;
  ArsenalAssets arsenalAssets;
  WeatherAssets weatherAssets;
  ZombieCharacterAssets zombieCharacterAssets;
  PropAssets propAssets;
  RoleAssets roleAssets;
  StoreAssets storeAssets;

  // Made from their tables.
  GameConfig gameConfig;
  SkinMgr skinMgr;
};

// The run's tables, which stay where they are until it ends. Throws before JsonUtil has loaded them.
TableSet& Tables();
bool TablesLoaded();
void AdoptTables(TableSet tables);

}  // namespace game
