#pragma once

#include "engine/core/Math.h"

namespace engine {

// Whether a texture stays encoded while it is not shown. A game has dozens of skins of this size and shows a few; a
// smaller one would save little, and a larger one takes longer than a frame to decode.
inline bool IsDecodedOnDemand(Size size) {
  constexpr int kFewestPixels = 256 * 256;
  constexpr int kMostPixels = 512 * 512;
  const int pixels = size.x * size.y;
  return pixels > kFewestPixels && pixels <= kMostPixels;
}

}  // namespace engine
