/*
 * Runs the home screen: the next level's card, the character on show, the badges and the first
 * greeting. Connections to gold, keys, stars and purchases are made once, when the instance comes
 * into being, and from then on changes push themselves to the badges. ToStartUI is the way back
 * from other screens and refreshes what may have changed meanwhile, so callers should use it and
 * not just switch the object on.
 */
#include "game/menus/lobby/StartUI.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/combat/player/PlayerAll.h"
#include "game/foundation/Config.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/menus/map/LevelTexts.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/StorePanel.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr int kHighQuality = 1;
constexpr std::array kArsenalKinds{ArsenalType::Rifle, ArsenalType::Sniper, ArsenalType::Goods};
constexpr std::array kPropsWithLevels{PropType::Grenade,    PropType::Rocket,   PropType::Electric,
                                      PropType::Painkiller, PropType::HeavyGun, PropType::BaseballBat};

// MaxLevel is tested first, because after the last level there is no next one to price. Gold equal
// to the price is enough: 500 gold pays for a price of 500. For guns just slot 1 is looked at.
bool CanUpgrade(GunType type, int gold) {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const std::string id = arsenal.GetCurEquipedId(type, 1);
  return !arsenal.MaxLevel(id) && gold >= arsenal.GetNextArsenalInfoLevel(id).price;
}

// A locked prop, or one without a next level, where next is null, does not count.
bool CanUpgrade(PropType prop, int gold) {
  const PropInfo* next = Tables().propAssets.GetNextPropInfo(prop);
  return Tables().propAssets.CompleteUnlock(prop) && next && gold >= next->price;
}

void ShowCount(Object& point, Text& text, int count) {
  point.SetActive(count > 0);
  text.Set(count);
}

}  // namespace

REGISTER_COMPONENT(StartUI);

void StartUI::Describe(Fields& fields) {
  fields("signinBtn", signinBtn)("PlayingMethodBtn", PlayingMethodBtn)("frendsBtn", frendsBtn);
  fields("arsenalBtn", arsenalBtn)("arsenalPoint", arsenalPoint)("arsenalPointCountTxt", arsenalPointCountTxt);
  fields("treasureBtn", treasureBtn)("treasurePoint", treasurePoint)("keyCountTxt", keyCountTxt);
  fields("taskBtn", taskBtn)("taskImg", taskImg)("taskTxt", taskTxt)("chapterTxt", chapterTxt)("starTxt", starTxt);
  fields("settingBtn", settingBtn)("settingPanel", settingPanel);
  fields("PrivacyBtn", PrivacyBtn)("guideGridBtn", guideGridBtn);
}

// Keys and stars are read once here, since connecting alone shows nothing until the next change.
// The gold badge gets its first value from ToStartUI.
void StartUI::OnBecameInstance() {
  IGameAssetModel& assets = VarnholtGame::Assets();
  assets.Gold.changed.Connect(this, &StartUI::UpdateRedPoint);
  assets.Key.changed.Connect(this, &StartUI::UpdateTreasureRedPoint);
  GameEvenet::UpdateStarAction->Connect(this, &StartUI::UpdateStar);
  UpdateTreasureRedPoint(assets.Key.Get());
  UpdateStar(assets.GetAllStar());
  ListenToPurchases();
  BindButtons();
}

void StartUI::BindButtons() {
  signinBtn->onClick.Connect(this, &StartUI::OpenSignIn);
  PlayingMethodBtn->onClick.Connect(this, &StartUI::OpenPlayingMethod);
  arsenalBtn->onClick.Connect(this, [this] { OpenArsenal(ArsenalType::Rifle); });
  treasureBtn->onClick.Connect(this, &StartUI::OpenTreasureSystem);
  frendsBtn->onClick.Connect(this, &StartUI::OpenFrends);
  taskBtn->onClick.Connect(this, &StartUI::OpenMap);
  settingBtn->onClick.Connect(this, [this] { settingPanel->SetActive(true); });
  PrivacyBtn->onClick.Connect(this, &StartUI::OpenPrivacyPolicy);
  guideGridBtn->onClick.Connect(this, [this] { OpenStore(StorePanel::kAtPacks); });
}

void StartUI::Start() {
  ToStartUI();
  signinBtn->SetActive(CommonKit::HasSignInActivity());
  if (GameMgr::Ins()->completeLevel > 0) return Greet();
  // A new player is on the way into the first level.
  SetActive(false);
  // The result is ignored; the call is there to make the map, whose own Start then hides it and
  // the user data bar while no level is completed.
  Map();
}

// At most one thing greets the player: an unclaimed sign-in comes before the promotion, which
// waits until the first level listed in TO_GOLD_AK_PACKS is completed.
void StartUI::Greet() {
  MainUI::Ins()->MainAudioEnable(true);
  if (SignInPanel::IsTodayUnclaimed()) {
    OpenSignIn();
  } else if (GameMgr::Ins()->completeLevel >= Config::TO_GOLD_AK_PACKS.front()) {
    ShowPopup(PopupType::ToWeaponPacks, false);
  }
}

void StartUI::Update() { guideGridBtn->SetActive(GameMgr::Ins()->countDown_Key->IsReady() && !hasPopup); }

// The character is made without a parent, so it does not go off with this screen and has to be
// hidden separately.
void StartUI::OnDisable() {
  if (showPlayer) showPlayer->SetActive(false);
}

void StartUI::ToStartUI() {
  GameMgr::Ins()->InitQuatily(kHighQuality);
  SetActive(true);
  ShowCharacter();
  ShowNextTask();
  UpdateRedPoint(VarnholtGame::Assets().Gold.Get());
  MainUI::Ins()->storeBtn->SetActive(true);
  if (hasGuideArsenal) ShowArsenalHint();
  GameMgr::Ins()->ShowAllSceneObj();
}

void StartUI::ShowCharacter() {
  if (!showPlayer) {
    showPlayer = Instantiate("Player/ShowPlayer")->Get<PlayerAll>();
    sceneRole = std::make_unique<SceneRole>(showPlayer->Owner());
    // Belongs in the creation branch: connected on each return home, it would run ChangeCurUseRole
    // several times per switch.
    RolePanel::SwitchRoleAction->Connect(&*showPlayer, &PlayerAll::ChangeCurUseRole);
  }
  sceneRole->UpdateInfo();
  showPlayer->SetActive(true);
  showPlayer->ChangeCurUseRole(Tables().roleAssets.GetCurUseRole());
}

void StartUI::ShowNextTask() {
  const int level = NextLevel();
  taskImg->sprite = LevelPicture(level);
  taskTxt->Set(LevelDescription(level));
  chapterTxt->Set(ChapterNumber(level) + " " + ChapterName(level));
  WeatherMgr& weather = *GameMgr::Ins()->weatherMgr;
  // OpenTreasureSystem switches the weather off, so it is switched on again here before the
  // level's weather is set.
  weather.SetActive(true);
  weather.InitLevel(GameMgr::Ins()->GetLevelCfg(level).Weather);
}

void StartUI::ShowArsenalHint() {
  if (!guideArsenalPanel) guideArsenalPanel = Instantiate("UI/GuideArsenal1", arsenalBtn->Owner());
  MainUI::Ins()->userData->HideData();
}

void StartUI::OpenPrivacyPolicy() {
  Application::OpenLink(Application::Settings().privacyPage);
  PlaySound("菜单Click 2");
}

bool StartUI::HasRedPoint(int gold, ArsenalType at) {
  switch (at) {
    case ArsenalType::Rifle:
      return CanUpgrade(GunType::Rifle, gold);
    case ArsenalType::Sniper:
      return CanUpgrade(GunType::Sniper, gold);
    case ArsenalType::Goods:
      return std::ranges::any_of(kPropsWithLevels, [gold](PropType prop) { return CanUpgrade(prop, gold); });
  }
  return false;
}

// Counts kinds, not items, so the badge runs from 0 to 3. If the gold pays for a rifle upgrade and
// for two props, Rifle adds 1 and Goods adds 1, and the badge shows 2; at 0 ShowCount hides it.
void StartUI::UpdateRedPoint(int gold) {
  const auto kinds = std::ranges::count_if(kArsenalKinds, [gold](ArsenalType at) { return HasRedPoint(gold, at); });
  ShowCount(*arsenalPoint, *arsenalPointCountTxt, int(kinds));
}

void StartUI::UpdateTreasureRedPoint(int count) { ShowCount(*treasurePoint, *keyCountTxt, count); }

void StartUI::UpdateStar(int starCount) { starTxt->Set(starCount); }

}  // namespace game
