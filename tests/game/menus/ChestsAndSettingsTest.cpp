/*
 * Opens treasure chests with a rigged prize table and checks keys, gold and props against it, then
 * changes the settings and looks for their effect after a relaunch and inside a level. Chest tests
 * begin with Open, which fixes the keys and the prize, and aim at chests through the scene's own
 * camera. Waiting times between taps matter, since a tap during an opening may have to be ignored.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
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
    // Replaced after the launch and before the chest screen opens, so that the screen works with
    // these prizes. The 9 rockets must never be drawn: for Rocket the card would then read X9
    // instead of X3.
    Tables().gameConfig.PropWeight.prizes = {{prize, 1, 3, 1}, {PropType::Rocket, 1, 9, 0}};
    StartUI::Ins()->OpenTreasureSystem();
    Frames(2);
  }

  void TapChest(int index) {
    const TreasureScene& scene = The<TreasureScene>();
    // Aims a little above the chest's base and drops the depth from the projected point.
    Tap(Vec2(scene.Camera_box->WorldToScreen(scene.chests.at(index)->Position() + kUp * 0.4F)));
  }
};

TEST_F(Chests, APrizeIsSavedWithItsKeyEvenIfTheScreenIsLeftAtOnce) {
  Open(1, PropType::None);
  Picture("chests");
  EXPECT_GE(The<TreasureScene>().chests.size(), TreasurePanel::kOpeningsPerSet);
  Tap({640, 560});
  EXPECT_EQ(Wallet().Key.Get(), 1);
  TapChest(0);
  // The only key went to chest 0, so this tap must do nothing. Going back at once leaves no time
  // for the opening to finish, yet the 3 gold have to be there.
  TapChest(1);
  TapOn("TreasurePanel/Back");
  EXPECT_EQ(Wallet().Key.Get(), 0);
  EXPECT_EQ(Wallet().Gold.Get(), 3);
  EXPECT_TRUE(CameraSetting::Ins()->MainCamera->IsLive());
}

TEST_F(Chests, ASetEndsOnceAfterItsLastResult) {
  Open(9, PropType::None);
  const Ref<TreasurePanel> first = The<TreasurePanel>();
  // Chest 0 is tapped twice but paid for once: four openings take 9 keys down to 5 and bring 4 x 3
  // = 12 gold.
  for (const int chest : {0, 0, 1, 2, 3}) {
    TapChest(chest);
    RunFor(0.3F);
  }
  Picture("chests_opening");
  RunFor(2);
  EXPECT_TRUE(first);
  TapOn("UserData/Gold");
  RunFor(1);
  // The reference turns false once the panel is destroyed, which has to happen even with the store
  // open above it.
  EXPECT_FALSE(first || Reachable("TreasurePanel"));
  TapOn("StorePanel/Back");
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
  // Chests 1 and 2 were tapped while the first prize was being shown and took no key. Chest 1 then
  // opens normally, making 2 x 3 = 6 grenades.
  EXPECT_EQ(Wallet().Key.Get(), 1);
  TapChest(1);
  EXPECT_EQ(GameMgr::Ins()->insideGameProperties.grenadeCount - before, 6);
}

TEST_F(Chests, EveryKindOfPropHasItsCard) {
  for (const PropType prop :
       {PropType::Rocket, PropType::Electric, PropType::BaseballBat, PropType::Painkiller, PropType::Unlimited}) {
    Open(1, prop);
    TapChest(0);
    RunFor(1.5F);
    EXPECT_TRUE(Shows(GetText(LanguageModel::Weapon, IdOf(prop) + "Name") + "  X3"));
  }
}

using Settings = GameTest;

TEST_F(Settings, SwitchesAndSlidersSurviveARestart) {
  PrepareVeteran(3);
  LaunchGame();
  // A copy, so that it keeps the old values while the switches are tapped.
  const SettingInfo before = SettingInfo::Current();
  TapOn("StartUI/Settings");
  RunFor(0.5F);
  Picture("settings");
  EXPECT_FALSE(PlayerPrefsData::HasKey("Sensitivity"));
  for (const std::string name : {"Music", "Sound", "Vibration", "Quality", "Sensitivity"}) TapOn("Window/" + name);
  const Vec2 knob = Reachable("Window/Resolution").value();
  // Dragged far to the left, the knob ends at a scale of 0.5.
  Drag(knob, knob - Vec2(400, 0));
  TapOn("Window/Close");
  LaunchGame();
  const SettingInfo& after = SettingInfo::Current();
  EXPECT_NE(after.HasMusic, before.HasMusic);
  EXPECT_NE(after.HasAudio, before.HasAudio);
  EXPECT_NE(after.HasVicration, before.HasVicration);
  EXPECT_NE(after.HightQuatily, before.HightQuatily);
  PlayLevel(3);
  EXPECT_NEAR(CameraSetting::Ins()->SpeedFactor, 0.5F, 0.05F);
  EXPECT_EQ(CameraSetting::Ins()->SpeedFactor, PlayerPrefsData::GetFloat("Sensitivity"));
  EXPECT_FLOAT_EQ(Renderer::Get().resolutionScale, 0.5F);
  EXPECT_EQ(Renderer::Get().quality, Quality::High);
}

TEST_F(Settings, OneTunePlaysAtATimeAndNoneWithMusicOff) {
  // Counts looping sources that can be heard and have no place in the world, which leaves out
  // effects and positional sounds.
  const auto tunes = [] {
    return std::ranges::count_if(FindAllInWorld<AudioSource>(), [](const auto& source) {
      return source->IsPlaying() && source->loop && source->volume > 0 && !source->positional;
    });
  };
  PrepareVeteran(3);
  LaunchGame();
  // Music is toggled once a round and starts switched on, so the first round expects silence and
  // the second one tune. Each round must end in the lobby, where the next one begins.
  for (const int expected : {0, 1}) {
    for (const char* control : {"StartUI/Settings", "Window/Music", "Window/Close"}) {
      TapOn(control);
      RunFor(0.4F);
    }
    EXPECT_EQ(tunes(), expected);
    LaunchGame();
    for (const char* control :
         {"StartUI/Arsenal", "ArsenalPanel/Back", "StartUI/Treasure", "TreasurePanel/Back", "StartUI/Task"}) {
      EXPECT_EQ(tunes(), expected) << "before " << control;
      TapOn(control);
      RunFor(0.4F);
    }
    PlayLevel(3);
    EXPECT_EQ(tunes(), expected);
    for (const char* control : {"PauseBtn", "PausePanel/Home", "MenuUI/Back"}) {
      TapOn(control);
      RunFor(0.4F);
    }
    EXPECT_EQ(tunes(), expected);
  }
}

}  // namespace
}  // namespace game
