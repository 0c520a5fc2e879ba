/*
 * Runs the screen of a lost level. Each time it is enabled it reads the day's revives and the
 * price step from the saved preferences, then shows the cause and the choices that apply. A revive
 * is free, earned by an advert or bought with diamonds, and all three ways meet in Revive, which
 * puts the level back in play. The other exits go through BackToMap first and then open whatever
 * the player chose or is offered.
 */
#include "game/hud/results/FailPanel.h"

#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerMotionControl.h"
#include "game/foundation/Config.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/bars/WeaponUI.h"
#include "game/hud/controls/DragEvent.h"
#include "game/level/GameMgr.h"
#include "game/level/people/NPC.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/store/AdsTool.h"
#include "game/store/UserData.h"

namespace game {
namespace {

const std::string kCostReviveCount = "CostReviveCount";
constexpr int kFreeRevive = 0;  // revives used today
constexpr int kAdvertRevive = 1;
// Index of the last price; further purchases stay at it.
constexpr int kLastPrice = int(Config::REVIVE_COST_DIAMOND.size()) - 1;
constexpr float kClearedRadius = 5;

// What a player who gives up is offered, by the levels completed.
struct Promotion {
  PopupType popup;
  // First and last level of the range, both included.
  std::array<int, 2> levels;
};

// Order matters: GiveUp stops at the first entry whose range holds the completed level.
constexpr Promotion kPromotions[] = {{PopupType::ToNewPlayerPacks, Config::TO_NEWPLAYER_PACKS},
                                     {PopupType::ToShootgunSkin, Config::TO_GOLD_BEN4_PACKS},
                                     {PopupType::ToRoleAlice, Config::TO_ROLE_ALICE},
                                     {PopupType::ToWeaponPacks, Config::TO_GOLD_AK_PACKS}};

bool CanAffordUpgrade() {
  return std::ranges::any_of(
      std::array{ArsenalType::Rifle, ArsenalType::Sniper, ArsenalType::Goods},
      [](ArsenalType tab) { return StartUI::Ins()->HasRedPoint(VarnholtGame::Assets().Gold.Get(), tab); });
}

void RaiseTheFallen() {
  // After the player's death only the zombies nearby are dealt with and fallen NPCs stay as they
  // are; any other cause revives the NPCs whose health is at or below zero.
  if (Global::GameFailed->Get() == GameFailedType::PlayerDie) {
    ZombieMgr::Ins()->DestoryInPlayerNear(kClearedRadius);
    return Player::Ins()->ReviveEvent();
  }
  for (const Ref<NPC>& npc : FindAllInWorld<NPC>()) {
    if (npc->hp <= 0) npc->Revive();
  }
}

void RefillClip() {
  Model& model = GameMgr::Ins()->model;
  MainUI& hud = *MainUI::Ins();
  model.bulletCount = model.MaxBulletCount;
  if (model.GunType == GunType::Rifle || model.GunType == GunType::Sniper) hud.weaponUI->UpdateClip(model.bulletCount);
  if (model.GunType == GunType::Rifle) hud.UpdateRifleClip(model);
  if (model.GunType == GunType::Sniper) hud.UpdateSniperClip(model.bulletCount);
  // The level may have been lost in the middle of a reload. The clip is full now, so the motion
  // and the animator must both stop treating it as empty.
  Player::Ins()->playerMotionType = PlayerMotionType::None;
  Player::Ins()->playerMotionControl->SetBool("HasBullet", true);
  hud.UpdateClip(1.0F);
}

}  // namespace

REGISTER_COMPONENT(FailPanel);

bool FailPanel::CanPopup(PopupType popupType, int completeLevel) {
  return std::ranges::any_of(kPromotions, [=](const Promotion& promotion) {
    return promotion.popup == popupType && completeLevel >= promotion.levels[0] && completeLevel <= promotion.levels[1];
  });
}

void FailPanel::Describe(Fields& fields) {
  fields("failContentTxt", failContentTxt)("reviveBtn", reviveBtn)("restartBtn", restartBtn);
  fields("toTreasureBtn", toTreasureBtn)("toArsenalBtn", toArsenalBtn)("reviveOffer", reviveOffer);
  fields("pointObj", pointObj)("adsObj", adsObj)("priceObj", priceObj)("priceTxt", priceTxt)("balanceTxt", balanceTxt);
  fields("playerDied", causes[GameFailedType::PlayerDie])("civilianDied", causes[GameFailedType::NpcDie]);
  fields("overrun", causes[GameFailedType::ZombieRunAway]);
}

void FailPanel::OnCreate() {
  reviveBtn->onClick.Connect(this, &FailPanel::RequestRevive);
  restartBtn->onClick.Connect(this, &FailPanel::GiveUp);
  toTreasureBtn->onClick.Connect(this, &FailPanel::GoToTreasure);
  toArsenalBtn->onClick.Connect(this, &FailPanel::GoToArsenal);
  // The balance can change while the panel is open, for example through a purchase of diamonds.
  VarnholtGame::Assets().Diamond.changed.Connect(this, &FailPanel::ShowCost);
}

void FailPanel::OnEnable() {
  mTodayReviveCount = PlayerPrefsData::GetInt(PlayerPrefsConfig::TODAY_REVIVE_COUNT);
  // Price looks the step up with at(), which throws outside the table, so a saved value out of
  // range is brought back in.
  mCostReviveCount = std::clamp(PlayerPrefsData::GetInt(kCostReviveCount), 0, kLastPrice);
  ShowCost();
  const GameFailedType cause = Global::GameFailed->Get();
  for (const auto& [type, view] : causes) view->SetActive(type == cause);
  // No revive is offered when zombies have got through.
  reviveOffer->SetActive(cause == GameFailedType::PlayerDie || cause == GameFailedType::NpcDie);
  toTreasureBtn->SetActive(GameMgr::Ins()->countDown_Key->IsReady() || VarnholtGame::Assets().Key.Get() > 0);
  toArsenalBtn->SetActive(CanAffordUpgrade());
  PlaySound("Defeat");
}

void FailPanel::ShowCost() {
  pointObj->SetActive(mTodayReviveCount == kFreeRevive);
  adsObj->SetActive(mTodayReviveCount == kAdvertRevive);
  // A count of 0 shows the free revive, 1 the advert, and anything else the price in diamonds.
  priceObj->SetActive(mTodayReviveCount != kFreeRevive && mTodayReviveCount != kAdvertRevive);
  priceTxt->Set(Price());
  balanceTxt->Set(FillIn(MainText("ReviveBalance"), VarnholtGame::Assets().Diamond.Get()));
}

int FailPanel::Price() const { return Config::REVIVE_COST_DIAMOND.at(mCostReviveCount); }

void FailPanel::RequestRevive() {
  if (!IsActive()) return;
  if (mTodayReviveCount == kFreeRevive) return Revive();
  if (mTodayReviveCount != kAdvertRevive) return BuyRevive();
  // The reward may arrive after the panel is gone or has closed. OnDisable raises `showing`, so an
  // advert asked for during showing 3 is ignored once the panel has closed and the number is 4,
  // even if it is open again.
  AdsTool::ShowRewardVideo([panel = Ref<FailPanel>(this), asked = showing] {
    if (panel && panel->showing == asked) panel->Revive();
  });
}

void FailPanel::BuyRevive() {
  // With too few diamonds nothing is charged and no revive follows; the player has to press the
  // button again after buying.
  if (VarnholtGame::Assets().Diamond.Get() < Price()) return StartUI::Ins()->ShowBuyDiamondPanel(Price());
  MainUI::Ins()->userData->UpdateDate(AssetModelType::Diamond, -Price(), true);
  // Moves on only after the charge, because Price reads this step. Free and advert revives leave
  // it alone, so it follows purchases and not the day's revives.
  mCostReviveCount = std::min(mCostReviveCount + 1, kLastPrice);
  PlayerPrefsData::SetInt(kCostReviveCount, mCostReviveCount);
  Revive();
}

void FailPanel::Revive() {
  GameMgr::Ins()->OnResume();
  // Hiding the panel also raises `showing`, which cancels an advert reward still on its way.
  SetActive(false);
  CameraSetting::Ins()->StopFailedCamera();
  RaiseTheFallen();
  MainUI::Ins()->userData->HideData();  // a visit to the store for diamonds has brought it up
  MainUI::Ins()->GameUI->SetActive(true);
  MainUI::Ins()->DragPanel->SetActive(true);
  *DragEvent::Pressing = true;
  *CameraSetting::isFire = true;
  RefillClip();
  // Raised before it is saved, so the stored count includes this revive, whichever way it was paid
  // for.
  PlayerPrefsData::SetInt(PlayerPrefsConfig::TODAY_REVIVE_COUNT, ++mTodayReviveCount);
  MainUI::Ins()->ResetPlayerHit();
  Player::Ins()->playerMotionControl->StopProp_Event();
  GameMgr::Ins()->Reopen();
}

void FailPanel::BackToMap() {
  StartUI::Ins()->Map().BackMenuUI(false);
  SetActive(false);
}

void FailPanel::GiveUp() {
  BackToMap();
  PlaySound("菜单Click 2");
  for (const Promotion& promotion : kPromotions) {
    if (!CanPopup(promotion.popup, GameMgr::Ins()->completeLevel)) continue;
    // An owned promotion still ends the search: nothing pops up, and later entries are not tried.
    if (!PopupState::IsOwned(promotion.popup)) StartUI::Ins()->ShowPopup(promotion.popup, true);
    return;
  }
}

void FailPanel::GoToTreasure() {
  BackToMap();
  // BackToMap has just brought up the map, which has to make way for the treasure screen.
  MenuUI::Ins()->SetActive(false);
  StartUI::Ins()->OpenTreasureSystem();
}

void FailPanel::GoToArsenal() {
  BackToMap();
  MenuUI::Ins()->SetActive(false);
  StartUI::Ins()->ToStartUI();
  StartUI::Ins()->OpenArsenal(ArsenalType::Rifle, PropType::Grenade);
}

}  // namespace game
