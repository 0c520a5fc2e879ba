/*
 * Places the children of a row, a column or a grid, and tells how much room they need. Measuring
 * and arranging both start from Items, which asks each child's UiRect for the size it wants. A
 * stack then shares out spare or lacking room, while a grid gives each child the same cell. Put
 * hands the final rectangle back to the child.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiRect.h"

namespace engine {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::Describe(Fields& fields) { fields("spacing", spacing)("padding", padding)("align", align); }

std::vector<Layout::Item> Layout::Items(float width) const {
  std::vector<Item> items;
  items.reserve(Owner().ChildCount());  // laying out asks for these many times a frame
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    Object& child = Owner().ChildAt(i);
    if (!child.IsSwitchedOn()) continue;
    UiRect& rect = UiRect::Of(child);
    if (rect.loose) continue;
    const glm::bvec2 stretches(rect.Stretches(0), rect.Stretches(1));
    items.push_back({&rect, rect.Wanted(stretches.x ? width : 0), rect.grow, stretches, rect.followsContent.x});
  }
  return items;
}

// Asks anew at the given width, because the height may depend on it. The width is kept to 1 or
// more, since 0 stands for no given width in Items.
void Layout::Narrow(Item& item, float width) { item.size = item.rect->Wanted(std::max(width, 1.0F)); }

void Layout::Put(const Item& item, Vec2 bottomLeft) { item.rect->PlaceAt({bottomLeft, bottomLeft + item.size}); }

Vec2 Layout::PaddingSize() const {
  const Vec4 sides = Padding();
  return {sides.x + sides.z, sides.y + sides.w};
}

Rect Layout::Inside() const { return Frame().Area().Inset(Padding()); }

Rect Layout::Block(Vec2 size) const {
  // The same share of the block and of the inside are brought together: centred, a size of 40
  // within 0 to 100 starts at 50 - 20 = 30.
  const Vec2 corner = Inside().At(ShareOf(align)) - size * ShareOf(align);
  return {corner, corner + size};
}

float Stack::Length(const std::vector<Item>& items) const {
  // The loop adds a spacing for each item, one more than there are gaps: three items of 10 with a
  // spacing of 5 make -5 + 45 = 40.
  float length = items.empty() ? 0 : -spacing[axis];
  for (const Item& item : items) length += item.size[axis] + spacing[axis];
  return length;
}

// Spare room goes to those that grow. In a row, a lack of room is borne by those whose width follows their content.
std::vector<Layout::Item> Stack::SizedItems(Vec2 room) const {
  std::vector<Item> items = Items(axis == 1 ? room.x : 0);
  // A column being measured has no height yet, and a row may have no width. Without this, that
  // would count as a lack of room and squeeze the items.
  if (room[axis] <= 0) return items;
  const float spare = room[axis] - Length(items);
  const auto weight = [&](const Item& item) {
    return spare >= 0 ? item.grow : item.size.x * float(item.yields && axis == 0);
  };
  float total = 0;
  for (const Item& item : items) total += weight(item);
  for (Item& item : items) {
    if (weight(item) <= 0) continue;
    // Two yielding items of 90 and 30 that lack 30 in all give up 22.5 and 7.5, and so become 67.5
    // and 22.5.
    item.size[axis] += spare * weight(item) / total;
    if (axis == 0) Narrow(item, item.size.x);
  }
  return items;
}

Vec2 Stack::ContentSize(float width) {
  const auto items = SizedItems({std::max(width - PaddingSize().x, 0.0F), 0});
  Vec2 size;
  for (const Item& item : items) size = glm::max(size, item.size);
  size[axis] = Length(items);
  return size + PaddingSize();
}

void Stack::Arrange() {
  const int across = 1 - axis;
  const Vec2 room = Inside().Extent();
  auto items = SizedItems(room);
  // Placing runs towards higher y, which is upwards, so a column starts with its last child to
  // leave the first on top.
  if (axis == 1) std::ranges::reverse(items);
  float along = Block(Vec2(Length(items))).min[axis];
  for (Item& item : items) {
    if (item.stretches[across]) item.size[across] = room[across];
    // Gives the place across the stack by `align`; the part along it is replaced by the running
    // position.
    Vec2 corner = Block(item.size).min;
    corner[axis] = along;
    Put(item, corner);
    along += item.size[axis] + spacing[axis];
  }
}

Vec4 Row::Padding() const {
  if (!centreEnds || Owner().ChildCount() == 0 || !Owner().Parent()) return padding;
  // In a parent 500 wide, a first child of 100 gets (500 - 100) / 2 = 200 on either side. The
  // first child's width sets both ends.
  const float end = (UiRect::Of(*Owner().Parent()).Extent().x - UiRect::Of(Owner().ChildAt(0)).Extent().x) / 2;
  return {end, padding.y, end, padding.w};
}

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields("cell", cell)("columns", columns)("rows", rows));
  fields.Check(cell.x > 0 && cell.y > 0, "a cell needs a size");
}

Size Grid::Shape(int count, float width) const {
  if (count == 0) return {};
  if (rows > 0) return {(count + rows - 1) / rows, rows};
  // The last column has no spacing after it, so one is added to the width: 320 holds three cells
  // of 100 with a spacing of 10, as 330.5 / 110 is just over 3. The half unit keeps a rounding
  // error from losing a column. Without a width, all go side by side.
  const int fitting = width > 0 ? std::max(1, int((width + spacing.x + 0.5F) / (cell.x + spacing.x))) : count;
  const int across = columns > 0 ? columns : fitting;
  return {across, (count + across - 1) / across};
}

Vec2 Grid::ContentSize(float width) {
  return BlockSize(Shape(int(Items(0).size()), width - PaddingSize().x)) + PaddingSize();
}

void Grid::Arrange() {
  auto items = Items(0);
  const Size shape = Shape(int(items.size()), Inside().Extent().x);
  const Vec2 topLeft = Block(BlockSize(shape)).At({0, 1});
  for (int i = 0; Item & item : items) {
    // Rows count downwards, hence the minus. With three rows, item 4 lands in column 1 and row 1,
    // both counted from 0.
    const Vec2 place = rows > 0 ? Vec2(i / rows, -(i % rows)) : Vec2(i % shape.x, -(i / shape.x));
    item.size = cell;
    Put(item, topLeft + place * (cell + spacing) - Vec2(0, cell.y));
    ++i;
  }
}

}  // namespace engine
