#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiRect;
struct SpriteRequest;

// What an object of a canvas inherits from those above it.
struct Surface {
  Placement placement;
  Rect clip;              // screen pixels
  float canvasScale = 1;  // pixels to a unit where nothing is scaled
  Color tint;
  bool grey = false;
  bool takesInput = true;
};

// The base of the components that make up the interface.
class Widget : public Component {
 public:
  UiRect& Frame() const;

  // The room that it would like at that width; 0 sets no limit.
  virtual Vec2 ContentSize(float /*width*/) { return {}; }
  // Both reach this object and all below it. Affect counts for taps as well, Restyle only for drawing.
  virtual void Affect(Surface& /*surface*/) const {}
  virtual void Restyle(Surface& /*surface*/) const {}
  virtual void Draw(const Surface& /*surface*/) {}
  // Adds the sprites that Draw would take from the atlas, before any is drawn.
  virtual void Foresee(const Surface& /*surface*/, std::vector<SpriteRequest>& /*wanted*/) const {}

 private:
  mutable Ref<UiRect> frame;
};

// Calls `action` with each enabled T of the object.
template <class T = Widget, class F>
void ForEachEnabled(const Object& object, F&& action) {
  for (const auto& component : object.Components()) {
    if (auto* found = component->IsEnabled() ? CastComponent<T>(*component) : nullptr) action(*found);
  }
}

// Fades, tints or disarms an object and all below it. What has faded out entirely takes no input either.
class UiGroup final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Affect(Surface& surface) const override;

  float alpha = 1;
  Color tint;
  bool grey = false;
  bool takesInput = true;
};

// Nothing below it is drawn, or can be tapped, outside its rectangle.
class Mask final : public Widget {
 public:
  void Affect(Surface& surface) const override;
};

}  // namespace engine
