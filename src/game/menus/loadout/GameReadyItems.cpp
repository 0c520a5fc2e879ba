/*
 * Handles two loadout buttons: a weapon item that opens the arsenal at its type, and a prop item
 * that asks the view above it for the purchase panel and dims when its stock is zero.
 */
#include "game/menus/loadout/GameReadyItems.h"

#include "game/level/GameMgr.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/StartUI.h"

namespace game {
namespace {

constexpr Color kSpentIcon{0, 0, 0, 0.6F};
constexpr Color kSpentCount{0.38F, 0.38F, 0.38F, 1};

}  // namespace

REGISTER_COMPONENT(GameReadyUseWeaponItem);
REGISTER_COMPONENT(GameReadyPropItem);

void GameReadyUseWeaponItem::OnCreate() {
  // The type is read at the click, so a later Initialized redirects the button without a new
  // connection.
  Get<Button>()->onClick.Connect(this, [this] { StartUI::Ins()->OpenArsenal(arsenalType, PropType::Grenade); });
}

void GameReadyUseWeaponItem::Initialized(Sprite sp, const std::string& name, ArsenalType at) {
  iconImg->SetSpriteAtNativeSize(std::move(sp));
  nameTxt->Set(name);
  arsenalType = at;
}

void GameReadyPropItem::OnCreate() {
  Get<Button>()->onClick.Connect(this, [this] { Owner().FindUpwards<GameReadyView>()->ShowBuyItemPanel(propType); });
}

// Reads the stock once, so it has to run again after the count changes.
void GameReadyPropItem::UpdateUIData() {
  const int count = GameMgr::Ins()->insideGameProperties.Count(propType);
  countTxt->Set(count);
  iconImg->color = count > 0 ? kWhite : kSpentIcon;
  countTxt->color = count > 0 ? kWhite : kSpentCount;
}

}  // namespace game
