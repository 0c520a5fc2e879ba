/*
 * Turns a press or drag into a number: Follow maps the pointer's place along the width to the
 * range, Set rounds, clamps and signals, and ShowValue moves fill and handle, again at each
 * update.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

REGISTER_COMPONENT(Slider);

Slider::Slider() {
  onDown.Connect(this, &Slider::Follow);
  onDrag.Connect(this, &Slider::Follow);
}

void Slider::Describe(Fields& fields) {
  PointerArea::Describe(fields("min", min)("max", max)("value", value)("whole", whole)("fill", fill)("handle", handle));
  fields.Check(min < max, "min must be below max");
}

void Slider::Set(float wanted) {
  // Rounds before clamping, so the ends win even where they are not whole.
  wanted = std::clamp(whole ? std::round(wanted) : wanted, min, max);
  if (std::exchange(value, wanted) == wanted) return;
  ShowValue();
  onChange(value);
}

void Slider::Follow(const PointerState& pointer) {
  const Rect& area = Frame().Area();
  // With a range of 0 to 10, a pointer a quarter along gives 2.5, which Set makes 3 if `whole`. An
  // empty rectangle would divide by zero.
  if (!area.Empty()) Set(Lerp(min, max, (ToLocal(pointer.position).x - area.min.x) / area.Extent().x));
}

void Slider::ShowValue() const {
  const float share = Clamp01((value - min) / (max - min));
  if (fill) fill->fill = share;
  if (handle) handle->SetAnchoredPosition({share * Frame().Extent().x, handle->AnchoredPosition().y});
}

}  // namespace engine
