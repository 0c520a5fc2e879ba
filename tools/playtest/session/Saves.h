#pragma once

#include "playtest/session/Controls.h"

// Write a save, in a run that has no scene.
namespace playtest {

// Loads the tables and writes a first run's keys.
void BeginSave();
void CompleteLevels(int count, int stars);
// The tutorials, cards and gifts of the levels up to this one count as seen.
void SeeLessonsUpTo(int level);
void SeeEverything();

}  // namespace playtest
