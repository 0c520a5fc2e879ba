#pragma once

#include "game/store/packs/PackView.h"

namespace game {

// Shows a pack in full, and sells it.
class PacksPanel : public PackView {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Initialized(const StoreInfoPacks& record) override;
  // A line of name and percentage, from the `propertyRow` template.
  void AddProperty(Object& list, const std::string& name, const std::string& percent) const;

 private:
  struct SkinColumn {
    void Describe(Fields& fields) { fields("nameTxt", nameTxt)("icon", icon)("properties", properties); }

    Ref<Text> nameTxt;
    Ref<Image> icon;
    Ref<Object> properties;
  };

  void Press() override;
  virtual void BuySucceedEvent();

  Ref<Button> backBtn;
  std::string propertyRow;
  std::vector<SkinColumn> skins;
};

// Compares its weapon with the one that every player starts with.
class WeaponPacksPanel final : public PacksPanel {
 public:
  void Describe(Fields& fields) override { PacksPanel::Describe(fields("gains", gains)); }

  // Raised after the purchase, and then cleared.
  static inline PerRun<Signal<>> UpdateArsenalAction;

 private:
  void Initialized(const StoreInfoPacks& record) override;
  void BuySucceedEvent() override;

  Ref<Object> gains;
};

}  // namespace game
