/*
 * Shows one promotion over the menus and, if the player accepts it, opens the screen where that
 * offer is found. Init shows the entry of the requested kind and raises StartUI's hasPopup; both
 * buttons then mark the kind as complete. Closing plays the hide clip, whose event calls HideEvent
 * to clean up, while entering cleans up at once and moves on.
 */
#include "game/menus/popups/PopupPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/World.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/hud/MainUI.h"
#include "game/menus/arsenal/ArsenalPanel.h"
#include "game/menus/arsenal/SkinPanel.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/PlayingMethodPanel.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/MenuUI.h"
#include "game/menus/roles/RolePanel.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/StorePanel.h"
#include "game/store/quickbuy/BuyItemPanel.h"
#include "game/store/quickbuy/QuickBuyPanel.h"

namespace game {
namespace {

template <class... Screens>
void Hide() {
  // Switches off all the objects found for one screen type; the fold below repeats this for each
  // type in the list. A type with no object in the world is simply passed over.
  const auto hide = [](const auto& screens) {
    for (const auto& screen : screens) screen->SetActive(false);
  };
  (hide(FindAllInWorld<Screens>()), ...);
}

// The chests stand in the town, so every screen that would cover them has to go.
void GoToChests() {
  Hide<MenuUI, StorePanel, SignInPanel, PlayingMethodPanel>();
  Hide<SkinPanel, ArsenalPanel, RolePanel, GameReadyView, BuyItemPanel, QuickBuyPanel>();
  StartUI::Ins()->OpenTreasureSystem();
}

void GoToPack(PacksName pack) {
  StartUI::Ins()->OpenStore(StorePanel::kAtPacks);
  StartUI::Ins()->storePanel->OpenPacksPanel(pack);
}

void GoToOffer(PopupType type) {
  switch (type) {
    case PopupType::ToBox:
      return GoToChests();
    case PopupType::ToWeaponPacks:
      return GoToPack(PacksName::WeaponPacks);
    case PopupType::ToShootgunSkin:
      return GoToPack(PacksName::GoldBenelliM4Packs);
    case PopupType::ToNewPlayerPacks:
      return GoToPack(PacksName::NewPlayerPacks);
    case PopupType::ToRoleAlice:
      StartUI::Ins()->OpenFrends();
      // On a first visit the page may not have built its list yet, so ToAlice starts a sequence
      // that waits for it.
      return StartUI::Ins()->rolePanel->ToAlice();
  }
}

}  // namespace

REGISTER_COMPONENT(PopupPanel);
REGISTER_COMPONENT(PopupKeyCount);

void PopupPanel::Describe(Fields& fields) {
  fields("popupItems", popupItems)("closeBtn", closeBtn)("enterBtn", enterBtn);
}

void PopupPanel::OnCreate() {
  closeBtn->onClick.Connect(this, &PopupPanel::Close);
  enterBtn->onClick.Connect(this, &PopupPanel::Enter);
}

void PopupPanel::OnClipEvent(std::string_view name) {
  if (name == "HideEvent") HideEvent();
}

void PopupPanel::Init(PopupType pt) {
  MainUI::Ins()->OtherCanvas->SetActive(false);
  popupType = pt;
  // Entries of other kinds are switched off as well, because the panel is reused and may still
  // show the last offer.
  for (const PopupItem& entry : popupItems) entry.item->SetActive(entry.popupType == pt);
  Get<ClipPlayer>()->Play("PopupShow");
  StartUI::Ins()->hasPopup = true;
}

void PopupPanel::Complete() { StartUI::Ins()->popupState.Complete(popupType) = true; }

void PopupPanel::HideEvent() {
  SetActive(false);
  MainUI::Ins()->OtherCanvas->SetActive(true);
  StartUI::Ins()->hasPopup = false;
}

void PopupPanel::Close() {
  Complete();
  Get<ClipPlayer>()->Play("PopupHide");
}

void PopupPanel::Enter() {
  Complete();
  // This runs before the offer opens, so that switching OtherCanvas back on cannot undo what the
  // next screen does to it.
  HideEvent();
  GoToOffer(popupType);
}

void PopupKeyCount::OnEnable() { Get<Text>()->Set(VarnholtGame::Assets().Key.Get()); }

}  // namespace game
