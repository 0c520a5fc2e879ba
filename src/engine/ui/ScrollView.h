#pragma once

#include "engine/ui/PointerArea.h"

namespace engine {

NAMED_ENUM(ScrollAxis, Horizontal, Vertical);

// Moves `content` about inside the content's parent by drag, fling and wheel. It gives past the ends and springs back.
class ScrollView final : public PointerArea {
 public:
  ScrollView();
  void Describe(Fields& fields) override;

  // 0 shows the left or bottom end of the content, 1 the right or top end.
  float Scrolled() const;
  // Also stops it.
  void SetScrolled(float share);
  Object& Content() const;

  float velocity = 0;  // of the content, in canvas units a second, positive to the right or up

 private:
  struct Range {
    float lowest;
    float highest;
  };

  void Update() override;
  void OnDisable() override;
  bool TakesWheel() const override { return true; }
  void TurnWheel(Vec2 notches) override;

  void Grab(const PointerState& pointer);
  void Drag(const PointerState& pointer);
  void Coast(float seconds);
  float Offset() const;
  void SetOffset(float value) const;
  Range Limits() const;
  float Overshoot(float offset) const;

  ScrollAxis axis = ScrollAxis::Horizontal;
  Ref<UiRect> content;
  std::optional<int> dragger;
  float pulledTo = 0;  // where the drag would have the content if it had no ends
  float lastOffset = 0;
  float wheelLeft = 0;  // still to be travelled
};

}  // namespace engine
