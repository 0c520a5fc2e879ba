/*
 * Builds the main scene once and then keeps its clocks. OnBecameInstance loads tables, save,
 * settings and language in that order, then creates the managers and the town and gathers what
 * later calls need from them. Start sends a new player straight into the first level. Update
 * advances the play time only while a level is being played, but the countdowns of free claims at
 * all times.
 */
#include "game/level/GameMgr.h"

#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/foundation/Config.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/media/MainMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/tables/JsonUtil.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/level/scenery/Culling.h"
#include "game/level/scenery/WeatherMgr.h"

namespace game {
namespace {

constexpr int kFrameRate = 119;

// What a level's author may leave standing in the scene.
constexpr std::string_view kAuthoringComponents[] = {
    "Zombie",  "NPC",        "ExplosiveBarrelScript",  "TestWalk",    "TestRun", "TestEnemy",
    "Barrier", "TestBarrel", "ZombieSpawnPointEditor", "DefendPoint", "Boss",    "PlayerMovePoint",
};

}  // namespace

REGISTER_COMPONENT(GameMgr);

void GameTime::UpdateGameTime() { gameTime += Time::Delta(); }

// The town is always made, so a file without it is at fault before the game starts.
void GameMgr::Describe(Fields& fields) {
  fields.Required("sceneObj", sceneObj)("normalMat", normalMat)("goldMat", goldMat);
}

void GameMgr::OnBecameInstance() {
  // The tables come first, so that a broken one leaves the save as it was.
  if (!TablesLoaded()) NewObject("GameData")->Add<JsonUtil>()->Init(true);
  Global::UseWeaponIndex = 1;
  PlayerPrefsData::InitPlayerPrefs();
  // Read after InitPlayerPrefs, which has to prepare the save first.
  completeLevel = PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL);
  SettingInfo::Current().Init();
  languageType = Tables().languageAssets.languageType = SystemLanguageType();
  UseFontsOf(languageType);

  Log::Info("开始读取数据");
  // The catalogues get a function instead of a number, so that they see the progress made later
  // and not just the value at startup.
  Tables().InitCatalogues([self = Ref(this)] { return self->completeLevel; });
  insideGameProperties.Init();
  InitCountDowns();
  *CommonKit::normalMat = normalMat;
  *CommonKit::goldMat = goldMat;

  InstantiateWith<MainMgr>("Manager/MainMgr", Owner());
  weatherMgr = FindInWorld<WeatherMgr>();
  // The town has to stand before the next two steps, which search the world: authoring objects
  // would stay visible and its culling groups would be missed.
  Instantiate(sceneObj);
  HideAuthoringObjects();
  cullings = FindAllInWorld<Culling>();
}

void GameMgr::HideAuthoringObjects() {
  std::map<std::type_index, bool> isAuthoring;
  for (const auto& component : FindAllInWorld<Component>()) {
    const std::type_info& type = typeid(*component);
    // The name check runs once per type and its answer is reused for every further component of
    // that type. A type seen for the first time is inserted as false and settled on the next line.
    const auto [kind, isNew] = isAuthoring.try_emplace(type);
    if (isNew) kind->second = Contains(kAuthoringComponents, TypeName(type));
    // Matching objects are only switched off, not destroyed.
    if (kind->second) component->SetActive(false);
  }
}

void GameMgr::InitCountDowns() {
  const auto& freeClaims = Tables().storeAssets.storeInfoAdsDict;
  // Both ids must exist in the Store table, which therefore has to be loaded by now.
  countDown_Key.emplace("10002", Lookup(freeClaims, "10002", "free claim in the Store table").times);
  countDown_Diamond.emplace("10001", Lookup(freeClaims, "10001", "free claim in the Store table").times);
  std::vector<int> minutes;
  for (const CoucherData& claim : Config::COUCHER_LIST) minutes.push_back(claim.Time);
  countDown_Coucher.emplace("Coucher", minutes);
  // Brings the countdowns up to date at once, without waiting for the first frame.
  UpdateCountDowns();
}

void GameMgr::UpdateCountDowns() {
  for (auto* countDown : {&countDown_Key, &countDown_Diamond, &countDown_Coucher}) {
    if (*countDown) (*countDown)->Update();
  }
}

void GameMgr::Start() {
  Application::SetFrameRateTarget(kFrameRate);
  // Until a level is started, CurLevel holds the last completed one.
  model.CurLevel = completeLevel;
  // With nothing completed, the menus are passed over. InitLevel calls on many other singletons,
  // so they must exist by the time Start runs.
  if (completeLevel == 0) InitLevel(1, LevelMode::Level);
}

void GameMgr::Update() {
  if (IsPlaying()) {
    gameTime.UpdateGameTime();
    if (Input::KeyPressed(Keyboard::B)) SkipLevel();
  }
  UpdateCountDowns();
}

}  // namespace game
