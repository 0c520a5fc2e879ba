#pragma once

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Counts up the gold that headshots have earned, then hides itself.
class CoinPopup final : public Component {
 public:
  void Describe(Fields& fields) override { fields("text", text)("MainCoinParticle", MainCoinParticle); }
  void Show(int headshots, int goldEach);

 private:
  Sequence CountUp(int from, int to);
  void ShowGold(int gold) { text->Set("+" + std::to_string(gold)); }

  Ref<Text> text;
  Ref<ParticleSystem> MainCoinParticle;
};

}  // namespace game
