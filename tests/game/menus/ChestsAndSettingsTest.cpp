#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/level/GameMgr.h"
#include "game/menus/chests/TreasurePanel.h"
#include "game/menus/chests/TreasureScene.h"
#include "game/menus/lobby/StartUI.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

IGameAssetModel& Wallet() { return VarnholtGame::Assets(); }

class Chests : public GameTest {
 protected:
  // Every chest holds 3 of that prop, or 3 gold.
  void Open(int keys, PropType prize) {
    PrepareVeteran(20, [=] {
      PlayerPrefsData::SetInt("Gold", 0);
      PlayerPrefsData::SetInt("Key", keys);
    });
    LaunchGame();
    Tables().gameConfig.PropWeight.prizes = {{prize, 1, 3, 1}, {PropType::Rocket, 1, 9, 0}};
    StartUI::Ins()->OpenTreasureSystem();
    Frames(2);
  }

  void TapChest(int index) {
    const TreasureScene& scene = The<TreasureScene>();
    Tap(Vec2(scene.Camera_box->WorldToScreen(scene.chests.at(index)->Position() + kUp * 0.4F)));
  }
};

TEST_F(Chests, APrizeIsSavedWithItsKeyEvenIfTheScreenIsLeftAtOnce) {
  Open(1, PropType::None);
  Picture("chests");
  Tap({640, 560});
  EXPECT_EQ(Wallet().Key.Get(), 1);
  TapChest(0);
  TapChest(1);
  TapOn("TreasurePanel/Back");
  EXPECT_EQ(Wallet().Key.Get(), 0);
  EXPECT_EQ(Wallet().Gold.Get(), 3);
  EXPECT_TRUE(CameraSetting::Ins()->MainCamera->IsLive());
}

TEST_F(Chests, ASetEndsOnceAfterItsLastResult) {
  Open(9, PropType::None);
  const Ref<TreasurePanel> first = The<TreasurePanel>();
  for (const int chest : {0, 0, 1, 2, 3}) {
    TapChest(chest);
    RunFor(0.3F);
  }
  Picture("chests_opening");
  RunFor(2);
  EXPECT_TRUE(first);
  RunFor(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(FindAllInWorld<TreasureScene>(Search::All).size(), 1);
  EXPECT_EQ(Wallet().Key.Get(), 5);
  EXPECT_EQ(Wallet().Gold.Get(), 12);
  TapChest(0);
  EXPECT_EQ(Wallet().Key.Get(), 4);
}

TEST_F(Chests, APropHoldsUpOtherChestsUntilItsCardIsClosed) {
  Open(0, PropType::Grenade);
  const int before = GameMgr::Ins()->insideGameProperties.grenadeCount;
  TapOn("TreasurePanel/AddKeys");
  RunFor(7);
  TapChest(0);
  TapChest(1);
  RunFor(1.5F);
  TapChest(2);
  Picture("card_prop");
  TapOn("UnlockPanel/Close");
  EXPECT_EQ(Wallet().Key.Get(), 1);
  TapChest(1);
  EXPECT_EQ(GameMgr::Ins()->insideGameProperties.grenadeCount - before, 6);
}

using Settings = GameTest;

TEST_F(Settings, SwitchesAndSlidersSurviveARestart) {
  PrepareVeteran(3);
  LaunchGame();
  const SettingInfo before = SettingInfo::Current();
  TapOn("StartUI/Settings");
  RunFor(0.5F);
  Picture("settings");
  EXPECT_FALSE(PlayerPrefsData::HasKey("Sensitivity"));
  for (const std::string name : {"Music", "Sound", "Vibration", "Quality", "Sensitivity", "Resolution"})
    TapOn("Window/" + name);
  TapOn("Window/Close");
  LaunchGame();
  const SettingInfo& after = SettingInfo::Current();
  EXPECT_NE(after.HasMusic, before.HasMusic);
  EXPECT_NE(after.HasAudio, before.HasAudio);
  EXPECT_NE(after.HasVicration, before.HasVicration);
  EXPECT_NE(after.HightQuatily, before.HightQuatily);
  EXPECT_NEAR(PlayerPrefsData::GetFloat("Sensitivity"), 0.5F, 0.05F);
  EXPECT_EQ(PlayerPrefsData::GetInt("Resolution"), 75);
}

}  // namespace
}  // namespace game
