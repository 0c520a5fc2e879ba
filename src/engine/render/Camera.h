#pragma once

#include <optional>

#include "engine/assets/Texture.h"
#include "engine/core/Enum.h"
#include "engine/render/Listed.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/Viewpoint.h"

namespace engine {

// What a camera shows where it sees nothing.
NAMED_ENUM(Background, Sky, Color, Keep);

// Draws what it sees to the screen or into a texture. Screen and viewport points start at the bottom left, and their z
// is the depth in front of the camera, negative behind it.
class Camera final : public Listed<Camera> {
 public:
  // The one that shows the world on the screen; empty when none does.
  static Ref<Camera> OnScreen();

  void Describe(Fields& fields) override;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Both start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

  // Of the target, else of the window, whatever the resolution scale.
  Size PixelSize() const;
  Viewpoint View() const;

  float fieldOfView = 60;  // vertical
  bool orthographic = false;
  float orthographicHeight = 10;  // metres in view
  float nearPlane = 0.2F;
  float farPlane = 400;
  int order = 0;  // higher draws later
  LayerMask layers;
  Background background = Background::Sky;
  Color backgroundColor = kClear;
  // Lights of its own that turn with the camera, in place of the weather, its fog and its shadows.
  bool studio = false;
  TexturePtr target;  // from MakeRenderTexture; none: the screen
  std::optional<ScreenMaterial> screenMaterial;
};

// Blurs what is out of focus in the picture of the camera on the same object.
class DepthOfField final : public Component, public Lens {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace engine
