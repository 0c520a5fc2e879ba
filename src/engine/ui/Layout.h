#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Widget.h"

namespace engine {

// Places the children that are switched on, in their order. A child's anchor only says whether it stretches across a
// row or column, and its `position` shifts it from its place.
class Layout : public Widget {
 public:
  void Describe(Fields& fields) override;
  virtual void Arrange() = 0;

 protected:
  // A child as the layout sees it.
  struct Item {
    UiRect* rect;
    Vec2 size;
    float grow;
    glm::bvec2 stretches;
    bool yields;  // its width follows its content, so it may be given less
  };

  // `width` is what a child that stretches sideways gets, or 0.
  std::vector<Item> Items(float width) const;
  static void Narrow(Item& item, float width);
  static void Put(const Item& item, Vec2 bottomLeft);
  virtual Vec4 Padding() const { return padding; }
  Vec2 PaddingSize() const;
  Rect Inside() const;
  // The place of a block of that size, by `align`.
  Rect Block(Vec2 size) const;

  Vec2 spacing;
  Vec4 padding;
  Anchor align = Anchor::Center;
};

// Children side by side, or from the top down.
class Stack : public Layout {
 public:
  Vec2 ContentSize(float width) override;
  void Arrange() override;

 protected:
  explicit Stack(int axis) : axis(axis) {}

 private:
  std::vector<Item> SizedItems(Vec2 room) const;
  float Length(const std::vector<Item>& items) const;

  int axis;
};

class Row final : public Stack {
 public:
  Row() : Stack(0) {}
  void Describe(Fields& fields) override { Layout::Describe(fields("centreEnds", centreEnds)); }

 private:
  Vec4 Padding() const override;

  // Pads the ends so that the first and the last child can be scrolled to the middle of the parent.
  bool centreEnds = false;
};

class Column final : public Stack {
 public:
  Column() : Stack(1) {}
};

// Cells of one size, filled row by row; column by column when `rows` is given.
class Grid final : public Layout {
 public:
  void Describe(Fields& fields) override;
  Vec2 ContentSize(float width) override;
  void Arrange() override;

 private:
  Size Shape(int count, float width) const;
  Vec2 BlockSize(Size shape) const { return glm::max(Vec2(shape) * (cell + spacing) - spacing, 0.0F); }

  Vec2 cell{100};
  int columns = 0;  // 0: as many as fit
  int rows = 0;
};

}  // namespace engine
