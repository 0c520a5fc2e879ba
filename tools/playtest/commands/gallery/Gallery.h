#pragma once

#include <map>
#include <set>

#include "playtest/player/Menus.h"

namespace playtest {

// Takes the pictures, and notes what is wrong with the texts in them.
struct Album {
  explicit Album(Session& session) : session(session) {}

  // Lets what has just opened come to rest.
  void Look(const std::string& name, float settleSeconds = 0.7F);
  // Taps the control, times the frame in which its screen opens, and looks at that.
  void Open(std::string_view control, const std::string& name);
  // Starts the game on a save that has completed so many levels.
  void Arrive(int completed, int wealth, int lessonsSeen, int starsEach = 2);

  Session& session;
  Menus menus{session};
  int pictures = 0;
  std::set<std::string> textFaults;
  std::map<std::string, double> openingMilliseconds;
  std::map<std::string, double> buildingMilliseconds;  // the same without drawing
};

void PictureScreens(Album& album);
void PictureLevels(Album& album);
void PictureModels(Album& album);

}  // namespace playtest
