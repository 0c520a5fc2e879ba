#pragma once

#include <array>

#include "engine/ui/Ui.h"
#include "game/foundation/catalogues/LevelCfg2.h"

namespace game {

// The level's star conditions with their progress.
class ConditionView final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void UpdateData(Condition condition, int count);
  // Plays the effect of a breaking star over the condition's.
  void Shatter(Condition condition);

 private:
  enum class Star { Lit, Unlit, Broken };

  struct Line {
    void Describe(Fields& fields) { fields("row", row)("text", text)("star", star); }

    Ref<Object> row;
    Ref<Text> text;
    Ref<Image> star;
  };

  void Start() override;
  Line& LineOf(Condition condition) { return lines.at(int(condition) - 1); }
  void SetStar(Condition condition, Star star) { LineOf(condition).star->sprite = starSprite.at(int(star)); }

  std::array<Sprite, 3> starSprite;
  std::array<Line, 4> lines;
};

}  // namespace game
