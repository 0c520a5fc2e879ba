#pragma once

#include "engine/ui/Interface.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "support/AppTest.h"

namespace game {

// The real game with the shipped data. With VARNHOLT_PICTURES=DIR in the environment it draws, and Picture saves there.
class GameTest : public AppTest {
 protected:
  GameTest();
  // Besides an engine error, a failed lookup that the test has not taken fails it.
  void TearDown() override;

  // Runs `write` on the save, with the tables loaded and a first run's keys in place, and no scene.
  void PrepareSave(const std::function<void()>& write);
  // A save that has completed so many levels with three stars, and has seen every tutorial, card and pop-up.
  void PrepareVeteran(
      int completedLevels, const std::function<void()>& write = [] {});
  // Opens the main scene: the lobby, or level 1 on an empty save.
  void LaunchGame();
  // Goes straight into a level, and on to the end of its intro. Launches the game if need be.
  void PlayLevel(int level, LevelMode mode = LevelMode::Level);

  // The one active component of that class.
  template <class T>
  static T& The() {
    const Ref<T> found = FindInWorld<T>();
    if (!found) Fail("no {} is showing", TypeName(typeid(T)));
    return *found;
  }
  // The topmost control that a tap can reach with these names in its path, in this order: "FailPanel/Revive".
  static std::optional<Vec2> Reachable(std::string_view path);
  // Waits a little for the control, then taps it. Throws if it does not come.
  void TapOn(std::string_view path);
  // Whether some active text reads exactly so.
  static bool Shows(std::string_view text);

  // Saves DIR/<name>.png when pictures are asked for, and checks that every text fits.
  void Picture(const std::string& name);
};

}  // namespace game
