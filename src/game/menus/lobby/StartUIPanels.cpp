/*
 * Opens the panels that lie over the home screen. Most go through ShowOnTop with a kept or
 * looked-up reference, so that a later call can reuse the same panel. They hang from the home
 * screen's parent and not from the screen itself, so they can stay visible when it is switched
 * off. Where a page needs it, its opener also settles the shared surroundings: the user data bar,
 * the store button and the music.
 */
#include "game/menus/lobby/StartUI.h"

#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/menus/arsenal/ArsenalPanel.h"
#include "game/menus/chests/TreasurePanel.h"
#include "game/menus/lobby/PlayingMethodPanel.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/popups/PopupPanel.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/showcase/RoleCamera.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/PurchaseStatePanel.h"
#include "game/store/StorePanel.h"
#include "game/store/UserData.h"
#include "game/store/quickbuy/QuickBuyPanel.h"

namespace game {
namespace {

void HideStoreButton() { MainUI::Ins()->storeBtn->SetActive(false); }

void ShowBarAlone() {
  MainUI::Ins()->userData->ShowALL();
  HideStoreButton();
}

// For a page that has music of its own.
void EnterPage() {
  ShowBarAlone();
  PlaySound("菜单Click 2");
  MainUI::Ins()->MainAudioEnable(false);
}

// A panel marked for destruction may still turn up in the search; it is skipped so that
// OpenTreasureSystem makes a fresh one.
Ref<TreasurePanel> OpenTreasurePanel() {
  for (const auto& panel : FindAllInWorld<TreasurePanel>()) {
    if (!panel->Owner().IsDoomed()) return panel;
  }
  return {};
}

}  // namespace

MenuUI& StartUI::Map() {
  if (!MenuUI::Ins()) Instantiate("UI/MenuUI", Owner().Parent());
  return *MenuUI::Ins();
}

void StartUI::OpenMap() {
  Map().SetActive(true);
  SetActive(false);
  HideStoreButton();
}

void StartUI::OpenSignIn() {
  auto panel = FindInWorld<SignInPanel>(Search::All);
  ShowOnTop(panel, "UI/SignIn/SignInPanel", Owner().Parent());
  MainUI::Ins()->OtherCanvas->SetActive(false);
}

void StartUI::OpenPlayingMethod() {
  auto panel = FindInWorld<PlayingMethodPanel>(Search::All);
  ShowOnTop(panel, "UI/PlayingMethodPanel", Owner().Parent());
}

void StartUI::OpenArsenal(ArsenalType at, PropType pt) {
  ShowOnTop(arsenalPanel, "UI/ArsenalPanel", Owner().Parent());
  // With the hint still up, the requested kind and prop are ignored.
  if (guideArsenalPanel) {
    guideArsenalPanel->Destroy();  // the arsenal leads on from here
  } else {
    arsenalPanel->Location(at, pt);
  }
  EnterPage();
  // Must follow EnterPage, whose ShowALL would otherwise bring the bar back during the tutorial.
  if (hasGuideArsenal) MainUI::Ins()->userData->HideData();
}

void StartUI::OpenTreasureSystem() {
  SetActive(false);
  if (const auto open = OpenTreasurePanel()) {
    open->UpdateState();
  } else {
    // ShowNextTask turns the weather on again when the player comes home.
    GameMgr::Ins()->weatherMgr->SetActive(false);
    Instantiate("UI/TreasurePanel", Owner().Parent());
    Instantiate("TreasureScene");
  }
  EnterPage();
}

void StartUI::OpenStore(float position) {
  ShowOnTop(storePanel, "UI/Store/StorePanel", Owner().Parent());
  if (position >= 0) storePanel->SetPosition(position);
  ShowBarAlone();
}

void StartUI::OpenFrends() {
  ShowOnTop(rolePanel, "UI/Role/RolePanel", Owner().Parent()).InitRole();
  MainUI::Ins()->MainAudioEnable(false);
}

TexturePtr StartUI::ShowRoleView(RoleViewEnum roleViewEnum) {
  if (!roleCamera) roleCamera = Instantiate("Player/RoleCamera")->FindInTree<RoleCamera>(Search::All);
  HideStoreButton();
  roleCamera->SetActive(true);
  return roleCamera->ShowRoleView(roleViewEnum);
}

void StartUI::ShowBuyDiamondPanel(int neetDiamond) {
  ShowOnTop(buyDiamondPanel, "UI/GameReady/BuyDiamondPanel", Owner().Parent()).Initialized(neetDiamond);
}

void StartUI::ShowBuyGoldPanel(int neetGold) {
  ShowOnTop(buyGoldPanel, "UI/GameReady/BuyGoldPanel", Owner().Parent()).Initialized(neetGold);
}

void StartUI::ShowPopup(PopupType pt, bool failed) {
  // The store can be reached from a defeat, and a promotion would lead away from a level that has not been left.
  if (GameMgr::Ins()->gameState != GameState::Home) return;
  // Brought up to date before Complete is asked. The arsenal hint blocks a promotion even after a
  // defeat; failed only lifts the already-seen test, so a seen promotion shows with failed true
  // and is dropped with failed false.
  popupState.Update();
  if (guideArsenalPanel || (!failed && popupState.Complete(pt))) return;
  ShowOnTop(popupPanel, "UI/PopupPanel", Owner().Parent()).Init(pt);
}

void StartUI::ListenToPurchases() {
  // Builds a handler for one state. The state is captured by value because the handler outlives
  // this function. Loading and failure share one panel, which success just hides if it was ever
  // made.
  const auto show = [this](PurchaseState state) {
    return [this, state](const auto& /*event*/) {
      ShowOnTop(purchaseStatePanel, "UI/Store/PurchaseStatePanel", Owner().Parent()).Initialized(state);
    };
  };
  VarnholtGame& game = VarnholtGame::Instance();
  game.Event<PurchaseLoadindEvent>().Connect(this, show(PurchaseState::Loading));
  game.Event<PurchaseFailedEvent>().Connect(this, show(PurchaseState::Failed));
  game.Event<PurchaseSucceedEvent>().Connect(this, [this](const auto& /*event*/) {
    if (purchaseStatePanel) purchaseStatePanel->SetActive(false);
  });
}

}  // namespace game
