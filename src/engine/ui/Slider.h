#pragma once

#include "engine/ui/PointerArea.h"

namespace engine {

class Image;

// A number picked along the width of its rectangle.
class Slider final : public PointerArea {
 public:
  Slider();
  void Describe(Fields& fields) override;

  float Current() const { return value; }
  // Kept within the range; signals only a change.
  void Set(float wanted);

  Signal<float> onChange;

 private:
  void OnCreate() override { ShowValue(); }
  void Update() override { ShowValue(); }
  void Follow(const PointerState& pointer);
  void ShowValue() const;

  float min = 0;
  float max = 1;
  float value = 0;
  bool whole = false;
  Ref<Image> fill;
  Ref<UiRect> handle;  // anchored to the left edge
};

}  // namespace engine
