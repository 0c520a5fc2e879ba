/*
 * Hands out what a level unlocks once its intro is over. GiveLevelGifts compares the level with
 * each entry and starts one UnlockProp sequence for each gift due, which adds the stock, shows the
 * card and refreshes the prop display. The game pauses through the card's start action.
 */
#include "game/combat/camera/CameraSetting.h"

#include "game/foundation/Config.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/PropUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

struct PropGift {
  int level;
  std::string_view key;
  PropType prop;
  GuideType guide;
};

// The key names the stored flag, so a changed key would count as a flag that was never set.
constexpr PropGift kPropGifts[] = {
    {Config::UNLOCK_BASEBALL_BAT, "UnlockBaseballBat", PropType::BaseballBat, GuideType::GuideBaseballBat},
    {Config::UNLOCK_FIRE_BOTTLE, "UnlockElectric", PropType::Electric, GuideType::GuideElectirc},
    {Config::UNLOCK_PAINKILLER, "UnlockPainkiller", PropType::Painkiller, GuideType::None},
};

CameraSetting::Action Teach(GuideType guide) {
  // An empty action tells the card that no lesson follows.
  if (guide == GuideType::None) return nullptr;
  return [guide] {
    // The card's start action in UnlockProp has switched this off.
    MainUI::Ins()->GameUI->SetActive(true);
    MainUI::Ins()->propUI->GuideSwitchProp(guide, true);
  };
}

// The rifle is owned from the first run: the card only presents it.
void PresentSniperRifle() {
  const ArsenalInfo& rifle = Tables().arsenalAssets.Row(IdOf(GunName::KAR98K));
  MainUI::Ins()->UnlockWeapon(
      rifle.id, rifle.skinIds.at(0), [] { GameMgr::Ins()->OnPause(); }, [] { GameMgr::Ins()->OnResume(); });
}

}  // namespace

void CameraSetting::GiveLevelGifts() {
  const Model& model = GameMgr::Ins()->model;
  if (model.CurLevel == Config::UNLOCK_SNIPER && PlayerPrefsData::SetFlag("GiveSniper")) PresentSniperRifle();
  for (const PropGift& gift : kPropGifts) {
    // The level is compared first, so that SetFlag does not use up the flag in another level.
    if (model.CurLevel == gift.level && PlayerPrefsData::SetFlag(gift.key)) {
      DelayUnlockProp(0, gift.prop, nullptr, Teach(gift.guide));
    }
  }
  // No flag guards this one, so the card comes with every start of a rocket level.
  if (model.GunType == game::GunType::Rocket) DelayUnlockProp(0, PropType::Rocket, nullptr, nullptr);
}

void CameraSetting::DelayUnlockProp(float delayTime, PropType pt, Action startAction, Action endAction) {
  // The sequence takes both actions by value, because it can outlast this call while it waits.
  Run(UnlockProp(delayTime, pt, std::move(startAction), std::move(endAction)));
}

Sequence CameraSetting::UnlockProp(float delayTime, PropType pt, Action startAction, Action endAction) {
  const Wait due(delayTime, [] { return GameMgr::Ins()->IsPlaying(); });
  co_await due;
  const Action start = [&startAction] {
    // Calling an empty std::function would throw.
    if (startAction) startAction();
    GameMgr::Ins()->OnPause();
    MainUI::Ins()->GameUI->SetActive(false);
  };
  // For the rocket only the card is shown, and no stock is added.
  if (pt != PropType::Rocket) GameMgr::Ins()->insideGameProperties.UpdateDate(pt, Config::UNLOCK_GIVE_COUNT);
  MainUI::Ins()->UnlockProp(pt, Config::UNLOCK_GIVE_COUNT, 1, start, endAction);
  MainUI::Ins()->propUI->UpdateProp();
}

}  // namespace game
