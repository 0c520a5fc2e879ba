#pragma once

#include <array>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The two weapons that the player carries, each with its own magazine, and the switch between them.
class WeaponUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitLevel(int curLevel);
  void ShowBtn(bool show);
  // Takes up the weapon of the active slot.
  void ChangeWeapon(GunType gt);
  void PitchOnEffect();

  // Of the active slot.
  void UpdateClip(int count);
  bool FullBullet() const { return Active().bullets == Active().capacity; }
  bool CheckClipIsZero() const { return Active().bullets == 0; }

 private:
  struct Slot {
    void Describe(Fields& fields);
    void Load(int count);

    Ref<Object> weaponBtn;
    Ref<Object> weaponLight;
    Ref<Image> weaponGunUI;
    Ref<Text> weaponBulletCountTxt;
    int capacity = 0;
    int bullets = 0;
  };

  void OnCreate() override;
  const Slot& Active() const;
  void Switch();
  void InitState();
  Sprite FindSprite(const std::string& name) const;

  std::vector<Sprite> gunSprite;
  std::array<Slot, 2> slots;
  Ref<Object> bar;
  Ref<Button> changeGunBtn;
  Ref<Object> cirLight;  // draws the eye to the switch, once
  Ref<Object> arrow;
};

}  // namespace game
