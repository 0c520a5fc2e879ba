#pragma once

// All that a place can be built from.
#include "scenery/props/Buildings.h"
#include "scenery/props/Camp.h"
#include "scenery/props/Clutter.h"
#include "scenery/props/Entrances.h"
#include "scenery/props/Landmarks.h"
#include "scenery/props/Nature.h"
#include "scenery/props/Port.h"
#include "scenery/props/Street.h"
#include "scenery/props/Vehicles.h"
