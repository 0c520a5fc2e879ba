/*
 * Binds a weapon panel's widgets and values by name, and plays a click sound when its close button
 * is pressed.
 */
#include "engine/ui/Ui.h"
#include "game/foundation/media/AudioMgr.h"

namespace game {

// The widgets of one property's row. It has its own Describe so that the panel can bind it both
// singly and in a list.
struct WeaponItemProperty {
  void Describe(Fields& fields) {
    fields("Item", Item)("Icon", Icon)("PercentValue", PercentValue)("Property", Property);
    fields("AugmentValue", AugmentValue)("UpgradeBtn", UpgradeBtn)("Finish", Finish)("HasAds", HasAds);
  }

  Ref<Object> Item;
  Ref<Image> Icon;
  Ref<Image> PercentValue;
  Ref<Text> Property;
  Ref<Text> AugmentValue;
  Ref<Button> UpgradeBtn;
  Ref<Object> Finish;
  bool HasAds = false;
};

// What is left of the screen for WeaponUtil's upgrades.
class WeaponUpgradePanel final : public Component {
 public:
  // The strings are the keys for binding, so renaming a member must not change them.
  void Describe(Fields& fields) override {
    fields("GoldTxt", GoldTxt)("CloseBtn", CloseBtn)("Gold", Gold)("GT", GT);
    fields("mainWeaponItemProperty", mainWeaponItemProperty)("weaponItemProperty", weaponItemProperty);
    fields("weaponItemPropertyList", weaponItemPropertyList);
  }

 private:
  void Start() override {
    // CloseBtn is used without a test and has to be bound before Start runs.
    CloseBtn->onClick.Connect(this, [] { PlaySound("菜单Click 2"); });
  }

  Ref<Text> GoldTxt;
  WeaponItemProperty mainWeaponItemProperty;
  WeaponItemProperty weaponItemProperty;
  std::vector<WeaponItemProperty> weaponItemPropertyList;
  Ref<Button> CloseBtn;
  int Gold = 0;
  GunType GT = GunType::Sniper;
};

REGISTER_COMPONENT(WeaponUpgradePanel);

}  // namespace game
