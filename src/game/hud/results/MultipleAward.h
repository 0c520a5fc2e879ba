#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// A strip of number images that is back at rest each time it is shown.
class MultipleAward final : public Component {
 public:
  void Describe(Fields& fields) override { fields("Nums", Nums); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::vector<Ref<Image>> Nums;
  std::vector<Vec3> position;
};

}  // namespace game
