#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// The air of the whole world.
struct Atmosphere {
  bool fog = false;
  Color fogColor = Color::Hex(0xB4C6D6);  // also that of the sky's horizon
  float fogStart = 20;                    // metres
  float fogEnd = 120;
  Color ambient = Color::Hex(0x8F9DB8);  // the light from above
};

struct SunLook {
  Color color = Color::Hex(0xFFEED6);
  float intensity = 1;
  float shadowStrength = 1;             // 0..1
  Color bounce = Color::Hex(0xD0BCA4);  // what the ground sends back of the ambient light
  Color rim = Color::Hex(0x8C8C90);     // on the outline of figures
};

struct SkyLook {
  Color zenith = Color::Hex(0x3F7CCB);
  Color horizon = Color::Hex(0xA9CBE8);
  Color glow = Color::Hex(0x30200C);  // added to sky and fog towards the sun
  Color disc = Color::Hex(0xFFF0D0);
  float discSize = 3;  // degrees across
  Color cloudLight = kWhite;
  Color cloudShade = Color::Hex(0xA9B8D0);  // its alpha is the clouds' opacity
  float cloudCover = 0.4F;                  // 0..1
  float stars = 0;                          // 0..1
};

struct PointLook {
  Color color = kWhite;
  float intensity = 1;
  float range = 5;  // metres
};

struct PlacedLight {
  Vec3 position;
  PointLook look{.intensity = 0};
};

// All that lights one camera's picture.
struct Lighting {
  static constexpr int kPointLights = 3;

  Atmosphere air;
  SunLook sun;
  Vec3 toSun = kUp;
  SkyLook sky;
  std::array<PlacedLight, kPointLights> points;
  float vignette = 0;
};

// A warm key light from over the viewer's shoulder, and no fog or shadow.
Lighting StudioLighting(Quat viewRotation);

}  // namespace engine
