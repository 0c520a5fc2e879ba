/*
 * Declares a panel whose work all hangs on two ids, the weapon and the selected skin.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class Rot;
struct ArsenalInfo;

// The skins of one weapon: to try on, buy and put in use.
class SkinPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Call this before the other methods: it sets the weapon and builds the toggles they rely on.
  void InitSkinInfo(const ArsenalInfo& arsenalInfo);
  // For use after a pack is bought; a pack without a skin for this weapon changes nothing.
  void StoreBuyToUpdate(PacksName packsName);
  void ToCustomSkin();

  Signal<> closing;

 private:
  void OnCreate() override;
  void AddToggle(const std::string& skinId);
  void ShowModel(const std::string& skinId);
  void Select(const std::string& skinId);
  void SetSkinState();
  void ShowOffer();
  void UseState();
  void Buy();
  void BackFromCard();
  void Equip();
  void Close();

  Ref<Object> SkinParent;
  Ref<Rot> rot;
  Ref<Button> CloseBtn;
  Ref<Button> buySkinBtn;
  Ref<Text> buySkinTxt;
  Ref<Text> priceTxt;
  Ref<Text> unlockConditionTxt;
  Ref<Button> equipSkinBtn;
  Ref<Object> equiped;
  Ref<Text> skinNameTxt;
  Ref<Text> gunNameTxt;
  Ref<Object> properties;
  Ref<Object> noBonus;

  std::string pitchOnGunID;
  std::string pitchOnSkinID;
  // Empty while the skin is sold for diamonds or given at a level.
  std::optional<PacksName> toStoreType;  // the pack that the buy button leads to
  // By skin id, for the present weapon only.
  std::map<std::string, Ref<Toggle>> skinToggleDic;
};

}  // namespace game
