/*
 * Walks the game through its screens by taps and has the album look at them under fixed names.
 * PictureScreens sets the order: the start screen comes first because it launches the session, and
 * the other walks rely on the game it leaves running. Arrive sets the stage a walk begins from,
 * and a walk that doesn't call it inherits the stage set before. Menus finds the way between
 * screens, while Fight plays the levels up to the moment to be pictured.
 */
#include "engine/core/Time.h"
#include "game/foundation/tables/Tables.h"
#include "game/level/GameMgr.h"
#include "playtest/commands/gallery/Gallery.h"
#include "playtest/player/Fight.h"

namespace playtest {
namespace {

void StartScreen(Album& album) {
  album.session.Launch();
  album.Look("consent");
  album.session.TapOn("Consent/Agree");
  album.Look("loading", 1.2F);
  // Peek is compared with null because the level may not exist yet. The later wait calls through
  // Ins, so it has to come second.
  album.session.Await("level 1", [] { return GameMgr::Ins().Peek() != nullptr; });
  album.Look("intro", 2);
  album.session.Await("the tutorial", [] { return GameMgr::Ins()->IsPlaying(); });
  album.Look("tutorial");
}

// Plays a level for the first time, with a look at each card and tutorial on the way and at how it ends.
void FirstVisit(Album& album, int level) {
  album.Arrive(level - 1, 0, level - 1);
  album.menus.StartLevel(level);
  // Paused without a result panel means that a card or tutorial holds the level. As the `until` of
  // Fight, this ends the fight there, before Fight closes the card itself and the picture is lost.
  const auto held = [] {
    return GameMgr::Ins()->gameState == GameState::Pause && !Reachable("VictorPanel") && !Reachable("FailPanel");
  };
  // At most eight stops, so a level that never shows a result can't keep the walk going. Level 5
  // gives play-05-1, play-05-2 and so on.
  for (int stop = 1; !Reachable("VictorPanel") && !Reachable("FailPanel") && stop < 9; ++stop) {
    Fight(album.session, {.until = held});
    album.Look(fmt::format("play-{:02}-{}", level, stop), 2.5F);
    // MoveOn is false when there is nothing to tap, and then no second picture is taken.
    if (MoveOn(album.session)) album.Look(fmt::format("play-{:02}-{}-next", level, stop));
  }
}

void Lobby(Album& album) {
  album.Look("calendar");
  album.menus.GoToLobby();
  album.Look("lobby", 3);
  for (const auto& [control, name] : {std::pair("StartUI/Settings", "settings"),
                                      {"StartUI/Modes", "modes"},
                                      {"StartUI/Treasure", "chests"},
                                      {"UserData/Vouchers", "vouchers"}}) {
    // Each control is opened from the lobby, since the screen opened before may lie over the next
    // one.
    album.menus.GoToLobby();
    album.Open(control, name);
  }
  // Relies on the vouchers being the last entry of the loop above: their panel is still open here.
  album.session.TapOn("CoucherPanel/Claim");
  album.Look("trailer", 3);
  album.Look("vouchers-waiting", 6);
  album.menus.GoToLobby();
  album.Open("StartUI/Task", "map");
  album.Open("MenuUI/Help", "map-help");
  album.menus.GoToLobby();
  album.menus.GoToMap();
  album.Open("MenuUI/Start", "loadout");
  album.Open("GameReadyView/Props/Grenade", "supplies");
  album.Open("BuyItemPanel/Many", "short-of-diamonds");
}

void ArsenalPages(Album& album) {
  album.menus.GoToLobby();
  album.Open("StartUI/Arsenal", "arsenal");
  for (const ArsenalInfo& weapon : Tables().arsenalAssets.arsenalInfos) {
    album.menus.OpenArsenalAt(weapon.id);
    album.Look("arsenal-" + weapon.id);
    if (!Reachable("Weapon/Skins")) continue;
    album.Open("Weapon/Skins", "skins-" + weapon.id);
    for (const std::string& skin : weapon.skinIds) album.Open("SkinPanel/" + skin, "skin-" + skin);
    // Leaves the skins, so that the next OpenArsenalAt can find ArsenalPanel/Back and need not go
    // round by the lobby.
    album.session.TapOn("SkinPanel/Back");
  }
  album.menus.OpenArsenalAt("1001");
  album.Open("Weapon/LevelUp", "upgraded");
  album.menus.OpenArsenalAt("1004");
  album.Open("Offer/Unlock", "short-of-gold");
  album.menus.GoToLobby();
  album.Open("StartUI/Characters", "characters");
  for (const RoleInfo& role : Tables().roleAssets.roleInfos) album.Open("Heads/" + role.id, "character-" + role.id);
}

void StorePages(Album& album) {
  album.menus.GoToLobby();
  album.Open("UserData/Diamonds", "store-diamonds");
  album.Open("UserData/Gold", "store-gold");
  album.menus.GoToLobby();
  album.Open("StoreBtn", "store");
  for (const std::string pack : {"NewPlayerPack", "WeaponPack", "ShotgunPack", "AttackPack", "LifePack"}) {
    album.menus.TapInList("Shelf", pack);
    album.Look("store-" + pack);
    album.session.TapOn("Window/Close");
  }
}

// The card of each kind of zombie, without the wait for its first wave.
void Threats(Album& album) {
  album.Arrive(1, 0, 2);
  album.menus.StartLevel(2);
  // The cards are asked of GameMgr directly, so the level has to be in play first.
  album.session.Await(
      "the fight", [] { return GameMgr::Ins()->IsPlaying(); }, 30);
  for (const std::string id : {"20001", "20002", "20003", "20004"}) {
    GameMgr::Ins()->ShowUnlockZombiePanel(id);
    album.Look("threat-" + id, 1.2F);
    album.session.TapOn("UnlockZombiePanel/Close");
  }
}

// The second chapter, with too few stars for it.
void Gate(Album& album) {
  album.Arrive(10, 0, 10, 1);
  album.menus.GoToLobby();
  album.Open("StartUI/Task", "gate");
}

// Giving up offers something for each stage of the game.
void Promotions(Album& album) {
  // Pictures are numbered by the levels completed, not by the level played: 7 starts level 8 and
  // gives failure-7 and promotion-7.
  for (const int completed : {7, 14, 24, 34}) {
    album.Arrive(completed, 0, completed + 1);
    album.menus.StartLevel(completed + 1);
    Fight(album.session, {.until = [] { return GameMgr::Ins()->gameTime.gameTime > 1; }});
    album.Open("PauseBtn", "pause");
    album.session.TapOn("PausePanel/Continue");
    // With nobody shooting, the level is left to be lost. Fight comes back once the result panel
    // shows, which the tap on FailPanel/GiveUp below needs.
    Fight(album.session, {.idle = true});
    album.Look(fmt::format("failure-{}", completed), 1.5F);
    album.Open("FailPanel/GiveUp", fmt::format("promotion-{}", completed));
  }
}

}  // namespace

void PictureScreens(Album& album) {
  StartScreen(album);
  // The lobby, arsenal and store walks share this stage, as none of them calls Arrive. What one of
  // them buys or claims is there for the next.
  album.Arrive(12, 5, 12);
  Lobby(album);
  ArsenalPages(album);
  StorePages(album);
  Threats(album);
  Gate(album);
  Promotions(album);
  for (const int level : {2, 3, 4, 5, 6, 9, 12}) FirstVisit(album, level);
}

}  // namespace playtest
