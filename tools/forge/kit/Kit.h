#pragma once

// The whole modelling vocabulary.
#include "kit/Occlusion.h"
#include "kit/Photograph.h"
#include "kit/Shapes.h"
