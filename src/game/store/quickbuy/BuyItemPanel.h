#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/catalogues/StoreAssets.h"

namespace game {

class PacksItem;

// A card that sells a bundle of one prop for diamonds, and is its own button.
class BuyPropItem final : public Component {
 public:
  void Describe(Fields& fields) override { fields("nameTxt", nameTxt)("icons", icons)("priceTxt", priceTxt); }
  void Initialized(const StoreInfoDiamond& storeInfoDiamond, PropType pt);

  Signal<> bought;

 private:
  void OnCreate() override { Get<Button>()->onClick.Connect(this, &BuyPropItem::Buy); }
  void Buy();

  Ref<Text> nameTxt;
  std::vector<Ref<Image>> icons;
  Ref<Text> priceTxt;
  StoreInfoDiamond offer;
  PropType prop{};
};

// Two bundles of a prop and one of the daily packs, over the loadout screen.
class BuyItemPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialized(PropType pt);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ShowAPack();

  Ref<Button> backBtn;
  Ref<Button> propLevelUpBtn;
  Ref<BuyPropItem> onePropItem;
  Ref<BuyPropItem> morePropItem;
  Ref<PacksItem> goldPacksItem;
  Ref<PacksItem> diamondPacksItem;
  PropType propType{};
};

}  // namespace game
