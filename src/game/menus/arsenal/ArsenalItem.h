#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct ArsenalInfo;

// The slot that holds a weapon.
enum class WeaponState { None, First, Second };

// A weapon or prop in one of the arsenal's lists.
class ArsenalItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(const ArsenalInfo& info);
  void SetState(game::WeaponState weaponState);
  void SetSelected(bool selected);
  // Redraws the lock and the slot badge from the save.
  void Refresh();

  const ArsenalInfo& Info() const { return *arsenalInfo; }
  bool IsProp() const;
  bool IsOwned() const;
  GunType Class() const;

  game::WeaponState WeaponState{};

 private:
  Ref<Text> nameTxt;
  Ref<Image> iconImg;
  Ref<Object> equiped;
  Ref<Object> lockImg;
  const ArsenalInfo* arsenalInfo = nullptr;  // the tables outlive the scene
};

}  // namespace game
