#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Singleton.h"
#include "game/menus/popups/PopupState.h"
#include "game/menus/showcase/SceneRole.h"

namespace game {

class ArsenalPanel;
class MenuUI;
class PlayerAll;
class PopupPanel;
class PurchaseStatePanel;
class QuickBuyPanel;
class RoleCamera;
class RolePanel;
class StorePanel;

// The home screen. It also owns the panels that open over it, each made when it is first needed.
class StartUI final : public Singleton<StartUI> {
 public:
  void Describe(Fields& fields) override;

  void ToStartUI();
  // The level map, which is made (and so shown) if there is none yet.
  MenuUI& Map();

  void OpenArsenal(ArsenalType at, PropType pt = PropType::Grenade);
  // A negative position leaves the store scrolled as it is.
  void OpenStore(float position);
  void OpenFrends();
  void OpenTreasureSystem();
  void OpenPlayingMethod();
  TexturePtr ShowRoleView(RoleViewEnum roleViewEnum);
  void ShowBuyDiamondPanel(int neetDiamond);
  void ShowBuyGoldPanel(int neetGold);
  // After a defeat a promotion is shown even if the player has seen it in this run.
  void ShowPopup(PopupType pt, bool failed);

  // Whether the gold pays for an upgrade of that kind.
  static bool HasRedPoint(int gold, ArsenalType at);

  Ref<Button> signinBtn;
  Ref<ArsenalPanel> arsenalPanel;
  Ref<StorePanel> storePanel;
  Ref<RolePanel> rolePanel;
  Ref<RoleCamera> roleCamera;
  PopupState popupState;
  bool hasGuideArsenal = false;  // the arsenal tutorial is pending
  bool hasPopup = false;

 private:
  void OnBecameInstance() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void BindButtons();
  void ListenToPurchases();
  void Greet();
  void ShowCharacter();
  void ShowNextTask();
  void ShowArsenalHint();
  void OpenMap();
  void OpenSignIn();
  void OpenPrivacyPolicy();
  void UpdateRedPoint(int gold);
  void UpdateTreasureRedPoint(int count);
  void UpdateStar(int starCount);

  Ref<Button> PlayingMethodBtn;
  Ref<Button> arsenalBtn;
  Ref<Button> treasureBtn;
  Ref<Button> frendsBtn;
  Ref<Button> taskBtn;
  Ref<Button> settingBtn;
  Ref<Button> PrivacyBtn;
  Ref<Button> guideGridBtn;
  Ref<Object> arsenalPoint;
  Ref<Object> treasurePoint;
  Ref<Text> arsenalPointCountTxt;
  Ref<Text> keyCountTxt;
  Ref<Text> starTxt;
  Ref<Text> chapterTxt;
  Ref<Text> taskTxt;
  Ref<Image> taskImg;
  Ref<Object> settingPanel;

  Ref<Object> guideArsenalPanel;
  Ref<PlayerAll> showPlayer;
  std::unique_ptr<SceneRole> sceneRole;
  Ref<QuickBuyPanel> buyDiamondPanel;
  Ref<QuickBuyPanel> buyGoldPanel;
  Ref<PopupPanel> popupPanel;
  Ref<PurchaseStatePanel> purchaseStatePanel;
};

}  // namespace game
