/*
 * Declares one function per family of clips, each returning its set by value.
 */
#pragma once

#include "clips/Clip.h"

namespace forge {

Clips GunClips();
Clips PropClips();
Clips PistolClips();
Clips ShowcaseClips();
Clips ZombieGaitClips();
Clips ZombieActionClips();
Clips ZombieEntranceClips();
Clips BruteClips();
Clips PeopleClips();

}  // namespace forge
