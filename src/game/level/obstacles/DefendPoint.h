#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

// The line that zombies must not reach.
class DefendPoint final : public Component {
 public:
  void Describe(Fields& fields) override { fields("start", start)("end", end); }

  // At random.
  Vec3 GetPositonInLine() const;
  void UpdateHP() {}  // the top bar does the counting

  int maxCount = 10;
  int runAwayType = 1;

 private:
  Ref<Object> start;
  Ref<Object> end;
};

}  // namespace game
