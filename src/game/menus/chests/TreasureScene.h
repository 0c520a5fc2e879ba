#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/catalogues/GameConfig.h"

namespace engine {
class Camera;
}

namespace game {

class TreasurePanel;

// A set of chests with its own camera. A prize is saved with the key that it cost; only its display takes time.
class TreasureScene final : public Component {
 public:
  using Prize = PropWeight::Prize;

  // Each prize as many times as its weight.
  static std::vector<Prize> InitWeight(const PropWeight& weights);

  void Describe(Fields& fields) override { fields("Camera_box", Camera_box)("chests", chests); }

  Ref<Camera> Camera_box;
  std::vector<Ref<Object>> chests;

 private:
  void Start() override;
  void Update() override;
  void Open(Object& chest);
  Sequence OpenBox(Ref<Object> chest, Prize prize);
  Sequence UpdateGold(int addNum);
  void GetGload(Vec3 position);
  void GetProp(const Prize& prize);
  void ShowAmount(Vec3 position, int amount) const;
  void EndResult();

  Ref<TreasurePanel> panel;
  std::vector<Prize> propCountTypes;
  bool hasGunParts = false;  // a prop is being shown
  int resultsShowing = 0;
  int goldInFlight = 0;  // saved, but not yet counted in the currency bar
};

class GunParts final : public Component {};

}  // namespace game
