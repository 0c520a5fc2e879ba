#include "game/menus/chests/TreasurePanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/menus/chests/TreasureScene.h"
#include "game/menus/lobby/StartUI.h"
#include "game/store/AdsTool.h"
#include "game/store/StorePanel.h"
#include "game/store/Till.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr int kChestWeather = 5;
constexpr int kKeysPerAdvert = 2;

bool HasKey() { return VarnholtGame::Assets().Key.Get() > 0; }

}  // namespace

REGISTER_COMPONENT(TreasurePanel);

void TreasurePanel::Describe(Fields& fields) {
  fields("BackBtn", BackBtn)("Title", Title)("AddKeyBtn", AddKeyBtn)("ToStoreBtn", ToStoreBtn)("TreasureTips",
                                                                                               TreasureTips);
}

void TreasurePanel::Start() {
  Get<AudioSource>()->volume = SettingInfo::Current().HasMusic ? 1 : 0;
  CameraSetting::Ins()->cameraView->EnableCamera(false, 0);
  GameMgr::Ins()->ShowAllSceneObj();  // a level that was just left has culled the yard
  GameMgr::Ins()->weatherMgr->SetActive(true);
  GameMgr::Ins()->weatherMgr->InitLevel(kChestWeather);
  Renderer::Get().atmosphere.fog = false;
  BackBtn->onClick.Connect(this, &TreasurePanel::Back);
  AddKeyBtn->onClick.Connect(this, &TreasurePanel::RequestKeys);
  ToStoreBtn->onClick.Connect(this, [this] {
    Back();
    StartUI::Ins()->OpenStore(StorePanel::kAtPacks);
  });
  UpdateState();
}

void TreasurePanel::UpdateState() {
  if (IsSetUsedUp()) return;
  TreasureTips->SetActive(HasKey());
  ToStoreBtn->SetActive(!HasKey() && GameMgr::Ins()->countDown_Key->IsReady());
}

void TreasurePanel::UpdateKey(bool isPart) {
  if (HasKey()) {
    Book(AssetModelType::Key, -1);
    if (!isPart) UpdateState();
  }
  ++openCount;
  if (IsSetUsedUp()) OpenAllBox();
}

void TreasurePanel::OpenAllBox() {
  AddKeyBtn->SetActive(false);
  ToStoreBtn->SetActive(false);
  TreasureTips->SetActive(false);
}

void TreasurePanel::ReceiveEvent() {
  if (!IsSetUsedUp()) {
    Title->SetActive(true);
    return UpdateState();
  }
  Dismantle();
  StartUI::Ins()->OpenTreasureSystem();
  // What the player has opened meanwhile, such as the store, stays on top.
  FindInWorld<TreasurePanel>()->Owner().SetSiblingIndex(Owner().SiblingIndex());
}

// Both are hidden at once, so that whoever looks for an open chest screen in this frame finds none.
void TreasurePanel::Dismantle() {
  for (const Ref<Object>& part : {Ref<Object>(FindInWorld<TreasureScene>()->Owner()), Ref<Object>(Owner())}) {
    part->SetActive(false);
    part->Destroy();
  }
}

void TreasurePanel::Back() {
  Dismantle();
  PlaySound("菜单Click 2");
  StartUI::Ins()->ToStartUI();
  CameraSetting::Ins()->cameraView->EnableCamera(true, 0);
  MainUI& hud = *MainUI::Ins();
  hud.userData->ShowALL();
  hud.userData->InitInfo();  // gold may still have been in flight
  hud.MainAudioEnable(true);
}

void TreasurePanel::RequestKeys() {
  if (GameMgr::Ins()->GetRewardType(RewardPoint::Reward_key) == RewardType::Ads) AdsTool::ShowRewardVideo(&GrantKeys);
}

// The keys are earned even if another set of chests, or none, is showing by now.
void TreasurePanel::GrantKeys() {
  Book(AssetModelType::Key, kKeysPerAdvert);
  PlaySound("菜单Cash");
  if (const auto panel = FindInWorld<TreasurePanel>()) panel->UpdateState();
  Toast("GetKey", true);
}

}  // namespace game
