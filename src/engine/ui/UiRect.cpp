/*
 * Places objects by anchor, pivot, position and size, and keeps each object's local position in
 * step. LayOut finds where the work has to start, at this object or further up, and LayOutChildren
 * walks down from there, since a child is placed within its parent's area. PlaceIn and PlaceAt
 * both end in Place, which sets the area and moves the object. FollowObject takes over moves that
 * were made on the object directly.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(UiRect);

namespace {

// So that a place or size that a file gives far off the screen is the error of that field. Only located, while an
// animation looks for it.
void ReadWithinReach(Fields& fields, std::string_view name, Vec2& field) {
  const auto value = fields.IsReading() ? fields.Take(name) : std::nullopt;
  if (!value) return void(fields(name, field));
  Read(*value, field);
  RejectBeyond(*value, field);
}

}  // namespace

UiRect& UiRect::Of(Object& object) {
  if (const auto rect = object.Find<UiRect>()) return *rect;
  return *object.Add<UiRect>([](UiRect& added) {
    added.anchors = SpanOf(Anchor::Fill);
    added.placed = true;  // keeps its creation from laying out what is being laid out
  });
}

void UiRect::Describe(Fields& fields) {
  // A named anchor also sets the pivot, so this has to come before `pivot` is read, which can then
  // override it.
  if (const auto value = fields.Take("anchor")) {
    if (value->IsText()) {
      anchors = SpanOf(ReadAs<Anchor>(*value));
      pivot = anchors.Centre();
    } else {
      const auto shares = ReadAs<Vec4>(*value);
      anchors = {{shares.x, shares.y}, {shares.z, shares.w}};
    }
  }
  fields("pivot", pivot);
  ReadWithinReach(fields, "position", position);
  ReadWithinReach(fields, "size", size);
  fields("margin", margin)("grow", grow)("loose", loose);
  // Decided for each axis, and only before the first placing, so a size of 0 written later does
  // not make it follow its content.
  if (!placed) followsContent = glm::equal(size, Vec2(0));
}

void UiRect::OnCreate() {
  if (!placed) LayOut(Search::All);
}

Vec2 UiRect::AnchoredPosition() {
  FollowObject();
  return position;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  // Place below needs an anchor point and an extent, which the first layout supplies.
  if (!placed) LayOut(Search::All);
  position = value;
  Place(anchorPoint, Extent());
}

void UiRect::SetExtent(Vec2 value) {
  size = value;
  followsContent = glm::bvec2(false);
  LayOut();
}

void UiRect::LayOut(Search search) {
  const Ref<Object> parent = Owner().Parent();
  const Ref<UiRect> above = parent ? parent->Find<UiRect>() : nullptr;
  if (const auto canvas = Find<Canvas>()) {
    canvas->Fit();
  } else if (above && (!above->placed || (!loose && parent->Find<Layout>()))) {
    // The parent goes first if it has no area yet or if its Layout decides this place; its own
    // pass then comes down to its children.
    return above->LayOut(above->placed ? Search::Active : search);
  } else {
    arranged = false;
    PlaceIn(above ? above->area : Rect());
  }
  LayOutChildren(search);
}

void UiRect::LayOutChildren(Search search) {
  const Ref<Layout> layout = Find<Layout>();
  if (layout) layout->Arrange();
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    Object& child = Owner().ChildAt(i);
    if (search == Search::Active && !child.IsSwitchedOn()) continue;
    UiRect& rect = Of(child);
    rect.arranged = layout && !rect.loose;
    if (!rect.arranged || !child.IsSwitchedOn()) rect.PlaceIn(area);
    rect.LayOutChildren(search);
  }
}

Vec2 UiRect::ContentSize(float width) const {
  if (const auto layout = Find<Layout>()) return layout->ContentSize(width);
  Vec2 largest;
  ForEachEnabled(Owner(), [&](Widget& widget) { largest = glm::max(largest, widget.ContentSize(width)); });
  return largest;
}

Vec2 UiRect::Wanted(float width) {
  Vec2 wanted = glm::max(size, 0.0F);
  if (width > 0) {
    wanted.x = width;
  } else if (followsContent.x) {
    wanted.x = ContentSize(0).x;
  }
  // The height comes last because it may depend on the width, as it does for wrapped text.
  if (followsContent.y) wanted.y = ContentSize(wanted.x).y;
  return wanted;
}

// Before the first placing, the object's local position counts as an offset from the anchor.
void UiRect::FollowObject() {
  const Vec2 local = Owner().LocalPosition();
  if (arranged || local == written) return;
  // With the anchor point at 100 and a position of 20 the object stands at 120. If other code
  // moves it to 150, the position becomes 50 and the next layout keeps the move.
  position = placed ? local - anchorPoint : position + local;
  written = local;
}

void UiRect::PlaceIn(const Rect& parent) {
  FollowObject();
  const Rect span = Rect{parent.At(anchors.min), parent.At(anchors.max)}.Inset(margin);
  Vec2 extent = glm::max(span.Extent(), 0.0F);
  if (!Stretches(1)) extent.y = Wanted(Stretches(0) ? extent.x : 0).y;
  if (!Stretches(0)) extent.x = Wanted(0).x;
  Place(span.At(pivot), extent);
}

void UiRect::PlaceAt(const Rect& slot) { Place(slot.At(pivot), slot.Extent()); }

void UiRect::Place(Vec2 point, Vec2 extent) {
  placed = true;
  anchorPoint = point;
  // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  area = {-extent * pivot, extent * (1.0F - pivot)};
  // Noted so that FollowObject does not take this move for one made from outside.
  written = anchorPoint + position;
  const Vec3 local = Owner().LocalPosition();
  if (Vec2(local) != written) Owner().SetLocalPosition({written, local.z});
}

}  // namespace engine
