#pragma once

#include "playtest/player/Shopping.h"
#include "playtest/session/Session.h"

namespace playtest {

// Finds its way through the screens by taps. What it cannot reach, it throws for.
class Menus {
 public:
  explicit Menus(Session& session) : session(session) {}

  // Through the start screen to the lobby, or into level 1.
  void Launch();
  void GoToLobby();
  void GoToMap();
  void SelectLevel(int level);
  // Does nothing more when that level has started by itself.
  void StartLevel(int level);
  void StartDefendMode();
  // Takes the plain reward, and gives the level's best stars.
  int CollectReward();
  void GiveUp();
  // From wherever the game is, also out of a level.
  void Escape();
  void OpenArsenalAt(const std::string& id);
  void Buy(const Purchase& purchase);
  // Scrolls the list, either way, until its entry can be tapped.
  void TapInList(const std::string& list, const std::string& entry);

 private:
  // Closes what lies over the screens, and goes by `step` until the control shows.
  void Reach(std::string_view control, std::initializer_list<std::string_view> steps);

  Session& session;
};

}  // namespace playtest
