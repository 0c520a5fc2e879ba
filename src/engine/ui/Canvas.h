#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

// What the world positions of a canvas's objects mean. Later kinds are drawn above earlier ones.
//   World:  a sign in the scene that faces the player; its object's scale is metres to a unit.
//   Camera: covers the view of the orthographic camera above it in the tree.
//   Screen: covers the screen, and a world position is a screen pixel.
NAMED_ENUM(CanvasSpace, World, Camera, Screen);

// The root of a tree of interface objects. One that covers the screen is never smaller than `referenceSize` either way.
class Canvas final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Draw(const Surface& surface) override;
  void Foresee(const Surface& surface, std::vector<SpriteRequest>& wanted) const override;

  // Gives its object the place, scale and rectangle that the screen calls for.
  void Fit();
  // Where its own objects start from; none while it is out of view.
  std::optional<Surface> RootSurface() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;
  float PixelsPerUnit() const;
  bool IsBelow(const Canvas& other) const { return std::pair(space, order) < std::pair(other.space, other.order); }

  Vec2 referenceSize{1334, 750};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  CanvasSpace space = CanvasSpace::Camera;
  float depth = 50;               // in front of the camera
  int order = 0;                  // among those of its kind
  std::vector<Sprite> readAhead;  // in its first frame, so that no screen has to wait for them
};

}  // namespace engine
