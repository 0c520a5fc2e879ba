#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Polygon;
struct Patch;

// How a picture meets a rectangle of another shape. Stretching spares a sprite's border.
NAMED_ENUM(ImageFit, Stretch, Contain, Cover);
// Where a partly filled image grows from; the round ones start at the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

// A sprite, or without one a plain rectangle. It never takes input.
class Image : public Widget {
 public:
  void Describe(Fields& fields) override;
  Vec2 ContentSize(float /*width*/) override { return NaturalSize(); }
  void Draw(const Surface& surface) override;
  void Foresee(const Surface& surface, std::vector<SpriteRequest>& wanted) const override;

  // Gives the rectangle the sprite's natural size; without a sprite it stays as it is.
  void SetNativeSize();
  void SetSpriteAtNativeSize(Sprite value);

  Sprite sprite;
  Color color;
  float fill = 1;

 protected:
  virtual Vec2 NaturalSize() const { return sprite.NaturalSize(); }
  virtual Patch Art(Vec2 pixelsOnScreen) const;
  bool Shows(const Surface& surface) const;
  Rect Fitted(const Rect& area) const;

 private:
  Vec4 StretchedBorder() const { return fit == ImageFit::Stretch ? sprite.Border() : Vec4(); }
  Vec2 ArtPixels(const Surface& surface, const Rect& whole) const;
  bool CoversScreen(const Surface& surface) const;
  void DrawFilled(const Surface& surface, const Polygon& cell, const Rect& whole, const Patch& art) const;

  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  // Multiply the colour at the far side, for a gradient.
  Color bottomTint;
  Color rightTint;
  bool additive = false;
};

// Shows what a camera draws into a texture; nothing while it has none.
class Picture final : public Image {
 public:
  void Draw(const Surface& surface) override;

  TexturePtr texture;

 private:
  Vec2 NaturalSize() const override { return texture ? Vec2(texture->Dimensions()) : Vec2(); }
  Patch Art(Vec2 pixelsOnScreen) const override;
};

}  // namespace engine
