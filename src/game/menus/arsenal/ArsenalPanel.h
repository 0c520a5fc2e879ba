#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace game {

class ArsenalItem;
class Rot;
class SkinPanel;

// Where weapons are bought, levelled and equipped, and props levelled.
class ArsenalPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows that tab with the weapon of slot 1 selected, or with that prop.
  void Location(ArsenalType at, PropType pt);
  void UpdateRedPoint(int gold);
  // Takes the screen and the turntable back from a card or the skin page.
  void BackReset();
  // After the weapon pack has been bought.
  void UnlockAK47();
  Sequence ToShootgunSkin();

  Ref<SkinPanel> skinPanel;  // made on first need

 private:
  struct Tab {
    void Describe(Fields& fields);

    ArsenalType kind{};
    Ref<Toggle> button;
    Ref<Object> redPoint;
    Ref<ScrollView> view;
    std::vector<Ref<ArsenalItem>> items;
  };

  // What stands elsewhere for a prop than for a weapon.
  struct Mover {
    void Describe(Fields& fields) { fields("rect", rect)("forWeapon", forWeapon)("forProp", forProp); }

    Ref<UiRect> rect;
    Vec2 forWeapon;
    Vec2 forProp;
  };

  // Weapons and props each have their own.
  struct Sheet {
    void Describe(Fields& fields);

    Ref<Object> group;
    Ref<Text> nameTxt;
    Ref<Text> descriptionTxt;
    Ref<Text> levelTxt;  // shown and hidden with its parent
    Ref<Object> properties;
    Ref<Button> levelUpBtn;
    Ref<Text> levelUpPriceTxt;
    Ref<Object> maxed;  // stands in for the button at the top level
  };

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void BuildLists();
  void BindButtons();
  void RefreshItems();
  Tab& TabOf(ArsenalType kind);
  Ref<ArsenalItem> FindItem(const std::string& id) const;
  void ShowTab(ArsenalType kind);
  void Select(Ref<ArsenalItem> item);
  void ShowModel(bool inItsSkin);
  Sequence ToLocation(Ref<ScrollView> view, float location);
  Sequence Guide();

  void SetState();
  void SetWeaponState();
  void SetPropProperties();
  void ShowOffer();
  void ShowUnlockLevel(int level);

  void Unlock();
  void LevelUpWeapon();
  void LevelUpProp();
  void PayForLevel(int need);
  void Equip(int slot);
  void EquipState(int slot);
  void OpenSkins();
  void Close();

  std::array<Tab, 3> tabs;
  std::vector<Mover> movers;
  Sheet weapon;
  Sheet prop;
  Vec2 nameWhenOwned;
  Vec2 nameWhenLocked;
  Ref<Button> CloseBtn;
  Ref<Rot> rot;
  Ref<Button> skinBtn;
  Ref<Button> unlockBtn;
  Ref<Text> unlockTxt;
  Ref<Text> priceTxt;  // shown and hidden with its parent
  Ref<Text> unlockCondition;
  Ref<Button> equipBtn1;
  Ref<Button> equipBtn2;
  Ref<Object> particle;  // round what the player owns
  Ref<ParticleSystem> levelUpParticle;
  Ref<ClipPlayer> levelUpFlourish;

  Ref<ArsenalItem> pitchOnArsenalItem;
  Ref<Object> guideArsenalPanel;
  ArsenalType firstEnterArsenalType = ArsenalType::Rifle;
  PropType firstEnterPropType = PropType::Grenade;
  bool initComlete = false;
  SequenceHandle scrolling;
};

}  // namespace game
