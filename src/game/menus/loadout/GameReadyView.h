#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class BuyItemPanel;
class GameReadyUseWeaponItem;
struct RoleInfo;

// The last screen before a level: weapons, props and character, each a tap away from being changed.
class GameReadyView final : public Component {
 public:
  void Describe(Fields& fields) override;

  // For the level that the map has open.
  void Initialized();
  void UpdatePropItemCount();
  void ShowBuyItemPanel(PropType pt);
  void UpdateRoleName(const RoleInfo& roleInfo);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Back();
  void StartGame();

  Ref<Button> backBtn;
  Ref<GameReadyUseWeaponItem> UseWeapon1;
  Ref<GameReadyUseWeaponItem> UseWeapon2;
  Ref<Picture> roleImg;
  Ref<Button> startGameBtn;
  Ref<Text> nameTxt;
  Ref<Button> switchBtn;
  Ref<BuyItemPanel> buyItemPanel;
};

}  // namespace game
