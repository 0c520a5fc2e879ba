#pragma once

#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/framework/Scheduler.h"
#include "game/menus/showcase/Turntable.h"

namespace game {

// A weapon stand that works by itself wherever it is placed. Its models are named after their weapons' identifiers.
class ArsenalScene final : public Turntable {
 public:
  void Describe(Fields& fields) override;

  // Drops the model into place and gives its display name; empty when there is no such model.
  std::string InitGun(GunType gt, int index);
  void SetSkin(const TexturePtr& tex);
  Sequence ResetEuler() { return ReturnTo(0); }

  std::string GunID;

 private:
  void Update() override;
  Ref<Object> ModelOf(GunType gt, int index) const;

  std::vector<Ref<Object>> Snipers;
  std::vector<Ref<Object>> Rifles;
  std::vector<Ref<Object>> Pistols;
  ActionHandle twn;
};

}  // namespace game
