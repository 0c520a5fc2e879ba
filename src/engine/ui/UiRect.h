#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

// An object's rectangle, in canvas units. The object's local position is where its pivot lies, and either can be set:
// the other follows. An object of a canvas that has none is given one that fills its parent.
class UiRect final : public Component {
 public:
  static UiRect& Of(Object& object);

  void Describe(Fields& fields) override;

  // From the anchor to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);
  Vec2 Extent() const { return area.Extent(); }
  // From now on it no longer follows its content. A stretched side ignores it.
  void SetExtent(Vec2 value);
  // In the object's own space, as last laid out.
  const Rect& Area() const { return area; }
  // Brings this object and all below it up to date now; else that happens once a frame.
  void LayOut(Search search = Search::Active);

 private:
  friend class Canvas;
  friend class Layout;

  void OnCreate() override;

  bool Stretches(int axis) const { return anchors.min[axis] != anchors.max[axis]; }
  // Its own size, or its content's where it has none; `width` is the room that a stretched one gets, or 0.
  Vec2 Wanted(float width);
  Vec2 ContentSize(float width) const;
  void FollowObject();
  void PlaceIn(const Rect& parent);
  void PlaceAt(const Rect& slot);
  void Place(Vec2 point, Vec2 extent);
  void LayOutChildren(Search search);

  Rect anchors = SpanOf(Anchor::Center);
  Vec2 pivot{0.5F};
  Vec2 position;
  Vec2 size;
  Vec4 margin;
  glm::bvec2 followsContent{true};
  float grow = 0;      // its share of the room that a row or column has left
  bool loose = false;  // a layout above it leaves it alone

  Rect area;
  Vec2 anchorPoint;
  Vec2 written;  // the local position that it last gave its object
  bool placed = false;
  bool arranged = false;  // by a layout
};

}  // namespace engine
