/*
 * Takes pictures of the screens, the levels and the models, and checks the texts in them on the
 * way. The groups share one album and session, and the album gathers the number of looks, the text
 * faults and the opening times for the report. The command returns true if there were no faults of
 * either kind and at least one look was taken.
 */
#include "playtest/commands/gallery/Gallery.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Interface.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/level/GameMgr.h"
#include "game/level/zombies/ZombieMgr.h"
#include "playtest/commands/Commands.h"
#include "playtest/player/Fight.h"
#include "playtest/session/Saves.h"

namespace playtest {

void Album::Look(const std::string& name, float settleSeconds) {
  session.Wait(settleSeconds);
  for (const std::string& fault : Interface::Get().TextFaults()) textFaults.insert(fault);
  session.Picture(name);
  ++pictures;
}

void Album::Open(std::string_view control, const std::string& name) {
  session.AwaitControl(control);
  // Both references stay valid because a map does not move its entries. A new entry starts at 0,
  // and a name that is opened twice keeps its slowest time.
  double& slowest = openingMilliseconds[name];
  double& building = buildingMilliseconds[name];
  session.drawing = Drawing::On;
  session.Frame();
  // The frame before the tap is painted while the next one is simulated: it is finished first, or what it uploads and
  // draws for the first time would be counted as the opening's.
  session.app->Present();
  session.afterFrame = [&] {
    slowest = std::max(slowest, std::round(session.app->LastFrame().simulation + session.app->LastFrame().drawing));
    building = std::max(building, std::round(double(session.app->LastFrame().simulation)));
  };
  session.TapOn(control);
  // The hook refers to this call's local variables, so it must be gone before the call returns. It
  // also keeps the frames of Look out of the times.
  session.afterFrame = nullptr;
  session.drawing = Drawing::Skipped;
  Look(name);
}

void Album::Arrive(int completed, int wealth, int lessonsSeen, int starsEach) {
  session.LaunchEmpty();
  // Wipes what the group before has left, since one session serves them all.
  PlayerPrefsData::DeleteAll();
  session.PrepareSave([=] {
    CompleteLevels(completed, starsEach);
    SeeLessonsUpTo(lessonsSeen);
    OutfitFor(completed + 1);
    for (const char* balance : {"Gold", "Diamond", "Coucher"}) PlayerPrefsData::SetInt(balance, wealth);
    // Keys stop at 5: a wealth of 50000 gives 5 of them, and a wealth of 0 gives none.
    PlayerPrefsData::SetInt("Key", std::min(wealth, 5));
  });
  menus.Launch();
}

// Each level's card, and the level once a crowd has gathered.
void PictureLevels(Album& album) {
  constexpr int kLast = 40;
  constexpr float kEarliest = 9, kLatest = 30;
  album.Arrive(kLast, 0, kLast);
  for (int level = kLast; level > 0; --level) {
    album.menus.GoToMap();
    album.menus.SelectLevel(level);
    album.Look(fmt::format("card-{:02}", level));
    // Without a folder for pictures the card is still looked at for its texts, but the long fight
    // is left out.
    if (album.session.settings.pictures.empty()) continue;
    album.menus.StartLevel(level);
    const auto seconds = [] { return GameMgr::Ins()->gameTime.gameTime; };
    // With five enemies or more the fight stops after 9 seconds, otherwise after 30: at 12
    // seconds, three enemies let it go on and five end it.
    const auto crowded = [&] { return seconds() > (ZombieMgr::Ins()->allEnemy.size() >= 5 ? kEarliest : kLatest); };
    Fight(album.session, {.until = crowded});
    album.Look(fmt::format("level-{:02}", level), 0);
    album.session.TryTap("PauseBtn");
  }
}

bool Gallery(Arguments& arguments, Json& report) {
  SessionOptions options = arguments.CommonOptions();
  const auto only = arguments.Option("--only");
  if (const std::string folder = arguments.Positional("the folder"); folder != "-") options.pictures = folder;
  arguments.RejectRest();
  Session session(options);
  Album album(session);
  for (const auto& [name, group] :
       {std::pair("screens", &PictureScreens), {"levels", &PictureLevels}, {"models", &PictureModels}}) {
    // Without --only each name equals itself and all groups run. An unknown name runs none, which
    // leaves no pictures and makes the command return false.
    if (only.value_or(name) == name) group(album);
  }
  report.update({{"pictures", album.pictures},
                 {"text_faults", album.textFaults},
                 {"opening_ms", album.openingMilliseconds},
                 {"building_ms", album.buildingMilliseconds}});
  return ReportFaults(session, report) && album.textFaults.empty() && album.pictures > 0;
}

}  // namespace playtest
