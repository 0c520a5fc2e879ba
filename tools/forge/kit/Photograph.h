#pragma once

#include "kit/Model.h"

namespace forge {

struct View {
  Vec3 eye{0, 1, -4};
  Vec3 target{0, 1, 0};
  float fov = 30;  // vertical
  Vec3 up = kUp;
};

// Fits the model into a picture of that size, looking along Euler(pitch, yaw, 0): yaw 180 sees a figure's face, yaw -90
// a gun's right side. `margin` is the share of the picture left free at each edge.
View Framing(const Node& model, Size size, float yaw, float pitch = 10, float fov = 20, float margin = 0.05F);

struct Lighting {
  Vec3 sunDirection;  // the way the light travels; when zero it comes over the viewer's left shoulder
  Color sun = Hex(0xfff0d8);
  float sunStrength = 1;
  float shadowStrength = 0.85F;
  Color sky = Hex(0xa4b2cc);     // ambient light from above
  Color ground = Hex(0x7c7068);  // and from below
  Color rim = Hex(0x8fa8c8);     // on edges that turn away; black for none
  Color fog = Hex(0x9aa8b8);
  float fogStart = 0, fogEnd = 0;  // metres; no fog while they are equal
};

struct Shot {
  Size size{512, 512};
  View view;
  Lighting lighting;
  Color top = kClear, bottom = kClear;  // the background's gradient
  int samples = 2;                      // along each side of a pixel
};

Image Photograph(const Node& model, const Shot& shot);

// The model from the front, the side and behind on a plain backdrop, to judge it by.
Image Turnaround(const Node& model, Size each = {400, 500});

}  // namespace forge
