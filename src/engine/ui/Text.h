#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Typesetter.h"
#include "engine/ui/Widget.h"

namespace engine {

// Shrinks, as far as `minSize`, to fit its rectangle. It never takes input.
class Text final : public Widget {
 public:
  void Describe(Fields& fields) override;
  Vec2 ContentSize(float width) override;
  void Draw(const Surface& surface) override;

  void Set(std::string value) { text = std::move(value); }
  void Set(int number) { text = std::to_string(number); }

  // As it stands in its rectangle, drawn or not.
  const TextBlock& Block();
  // The characters that no font has.
  std::u32string MissingGlyphs() const;

  std::string text;
  Font font = Font::Body;
  float size = 24;  // canvas units
  Color color;      // its alpha also fades outline and shadow
  Color outlineColor = kBlack;

 private:
  struct Pass;

  const TextBlock& BlockIn(Vec2 box);
  void DrawPass(const Surface& surface, const TextBlock& block, const Pass& pass) const;

  Anchor align = Anchor::Center;
  float minSize = 18;
  bool wrap = false;
  float spacing = 0;
  float lineHeight = 1.2F;
  float outline = 0;
  Vec2 shadow;
  Color shadowColor = kBlack.WithAlpha(0.6F);
  Color bottomTint;

  Lettering lettering;
  std::vector<std::pair<Vec2, TextBlock>> blocks;  // of `lettering`, by box
};

}  // namespace engine
