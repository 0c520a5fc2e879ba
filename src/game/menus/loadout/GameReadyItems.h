#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// An equipped weapon on the loadout screen; a tap opens the arsenal at its class.
class GameReadyUseWeaponItem final : public Component {
 public:
  void Describe(Fields& fields) override { fields("iconImg", iconImg)("nameTxt", nameTxt); }
  void Initialized(Sprite sp, const std::string& name, ArsenalType at);

 private:
  void OnCreate() override;

  Ref<Image> iconImg;
  Ref<Text> nameTxt;
  ArsenalType arsenalType = ArsenalType::Rifle;
};

// A prop and how many the player has of it; a tap offers more.
class GameReadyPropItem final : public Component {
 public:
  void Describe(Fields& fields) override { fields("propType", propType)("iconImg", iconImg)("countTxt", countTxt); }
  void UpdateUIData();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateUIData(); }

  PropType propType{};
  Ref<Image> iconImg;
  Ref<Text> countTxt;
};

}  // namespace game
