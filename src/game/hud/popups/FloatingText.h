#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// A pooled word or number that shows for a second.
class FloatingText final : public Component {
 public:
  struct Look {
    Color color;
    float size = 20;
    bool bold = false;
    Color edge = kBlack;
  };

  static FloatingText& Show(std::string content, const Look& look, Ref<Object> parent, Vec3 localPosition);
  void Describe(Fields& fields) override { fields("text", text); }

  // Darts off at one velocity, then fades while it drifts at the other. Both are in world units a second.
  void Fly(Vec3 dart, Vec3 drift) { Run(Flight(dart, drift)); }

 private:
  Sequence Flight(Vec3 dart, Vec3 drift);

  Ref<Text> text;
};

}  // namespace game
