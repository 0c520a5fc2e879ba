#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/Types.h"

namespace game {

// Puts the chosen prop into the player's hand, and releases it or takes it away again.
class PropMgr final : public Singleton<PropMgr> {
 public:
  void Describe(Fields& fields) override;

  void InitLevel();
  void LaunchProp(PropType pt);
  void Fire();
  void Save(PropType pt);

  Ref<Object> rocketPoint;       // the launcher is rolled by 90 degrees below it
  Ref<Object> grendePoint;       // also for the electric charge
  Ref<Object> baseballBatPoint;  // the bat is rolled by -90 degrees below it
  Ref<Object> curProp;

 private:
  void OnBecameInstance() override;
  void Hold(const std::string& name, Ref<Object> point, float roll);
  void EmptyHand();
  void DestroyProps();
};

}  // namespace game
