#pragma once

#include "engine/core/Document.h"
#include "playtest/player/Marksman.h"
#include "playtest/session/Session.h"

namespace playtest {

struct FightReport {
  int level = 0;
  GunType gun{};
  bool won = false;
  GameFailedType failure{};
  int zombies = 0;
  int kills = 0;
  int headKills = 0;
  int blastKills = 0;
  int health = 0;  // percent
  float seconds = 0;
  float longestLull = 0;  // seconds of play with no enemy about and no walk
};

void Describe(const FightReport& fight, Json& report);

struct FightOptions {
  Skill skill;
  bool idle = false;            // only closes cards and tutorials
  std::function<bool()> until;  // ends it early
};

// Closes the card, or follows the tutorial, that holds the level up. False when there is none.
bool MoveOn(Session& session);

// Plays the level that has been started until its victory or failure panel shows.
FightReport Fight(Session& session, const FightOptions& options = {});

}  // namespace playtest
