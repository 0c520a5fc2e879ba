#pragma once

#include "engine/core/Color.h"

namespace engine {

class Fields;

// What is sharp and what is not.
struct Lens {
  float focusDistance = 10;  // metres
  float aperture = 0;        // 0.05 softens the distance a little; 3 leaves only the focus sharp
  float blurAmount = 0;      // 0..1, the size of the blur
};

// A filter over a camera's whole picture.
struct ScreenMaterial {
  void Describe(Fields& fields);

  Color tint = kWhite;
  float saturation = 1;
  float vignette = 0;  // 0..1, darkens the corners
  float zoomBlur = 0;  // 0..1, streaks towards the edges
};

}  // namespace engine
