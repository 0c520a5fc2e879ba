/*
 * Gives widgets their rectangle, fetched or added on first use, and lets groups and masks alter
 * the Surface that those below them inherit.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UiRect.h"

namespace engine {

REGISTER_COMPONENT(UiGroup);
REGISTER_COMPONENT(Mask);

UiRect& Widget::Frame() const {
  if (!frame) frame = UiRect::Of(Owner());
  return *frame;
}

void UiGroup::Describe(Fields& fields) { fields("alpha", alpha)("tint", tint)("grey", grey)("takesInput", takesInput); }

void UiGroup::Affect(Surface& surface) const {
  // Nested groups multiply: an alpha of 0.5 inside another 0.5 leaves 0.25.
  surface.tint = surface.tint * tint.WithAlpha(tint.a * Clamp01(alpha));
  surface.grey |= grey;
  surface.takesInput &= takesInput;
}

void Mask::Affect(Surface& surface) const {
  surface.clip = surface.clip.Overlap(surface.placement.Bounds(Frame().Area()));
}

}  // namespace engine
