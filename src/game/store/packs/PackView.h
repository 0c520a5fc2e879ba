#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/Ui.h"
#include "game/store/packs/PackDeal.h"

namespace game {

// The row of icons for a pack's props and currencies.
class UIPropPanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("icon", icon)("currencies", currencies); }
  void Initialized(const StoreInfoPacks& pack);

 private:
  void SetInfo(const std::string& sprite, int count);

  TemplateName icon;       // of one
  bool currencies = true;  // off where the card shows the amount itself
};

// What a pack's store item and its panel both show. A template names only the parts that it has.
class PackView : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  static std::string WeaponText(const std::string& id, const char* suffix);
  static std::string SkinTitle(const std::pair<std::string, std::string>& gunAndSkin);

  std::string pack;
  std::optional<PackDeal> deal;  // from the first showing on

 private:
  // Once, and at each showing or purchase.
  virtual void Initialized(const StoreInfoPacks& record) = 0;
  virtual void Refresh() {}
  virtual void Press() = 0;

  void OnEnable() final;
  void Update() final;
  void SetUp();
  void ShowContents(const StoreInfoPacks& record);
  void InitPrice();

  Ref<Button> buyBtn;
  Ref<Text> nameTxt;
  Ref<Text> weaponNameTxt;
  Ref<Text> weaponDesTxt;
  Ref<UIPropPanel> props;
  Ref<Text> priceTxt;
  Ref<Text> rawPriceTxt;  // crossed out, while the window runs
  Ref<Object> countDown;
  Ref<Text> countDownTxt;
  int countDownDigits = 2;
};

}  // namespace game
