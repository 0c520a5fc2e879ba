/*
 * Runs the arsenal page: fills three tabs with items from the tables and keeps one of them
 * selected. The lists are built in Start, and initComlete tells the other methods that they exist;
 * a Location asked for earlier is only remembered, and Start carries it out at its end. Select
 * stores the item before it calls ShowModel and SetState, because both read pitchOnArsenalItem.
 * Changes of gold reach the red points through a signal, while the guide and the scrolling run as
 * sequences over several frames.
 */
#include "game/menus/arsenal/ArsenalPanel.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/menus/arsenal/ArsenalItem.h"
#include "game/menus/arsenal/SkinPanel.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/showcase/Rot.h"
#include "game/menus/showcase/WeaponCamera.h"
#include "game/store/packs/PacksPanel.h"

namespace game {
namespace {

// At this rate a scroll takes a third of a second, however far it goes.
constexpr float kScrollRate = 3;  // whole ways a second

}  // namespace

REGISTER_COMPONENT(ArsenalPanel);

void ArsenalPanel::Tab::Describe(Fields& fields) {
  fields("kind", kind)("button", button)("redPoint", redPoint)("view", view);
}

void ArsenalPanel::Sheet::Describe(Fields& fields) {
  fields("group", group)("nameTxt", nameTxt)("descriptionTxt", descriptionTxt)("levelTxt", levelTxt);
  fields("properties", properties)("levelUpBtn", levelUpBtn)("levelUpPriceTxt", levelUpPriceTxt)("maxed", maxed);
}

void ArsenalPanel::Describe(Fields& fields) {
  fields("tabs", tabs)("movers", movers)("weapon", weapon)("prop", prop)("rot", rot)("CloseBtn", CloseBtn);
  fields("nameWhenOwned", nameWhenOwned)("nameWhenLocked", nameWhenLocked);
  fields("unlockBtn", unlockBtn)("unlockTxt", unlockTxt)("priceTxt", priceTxt)("unlockCondition", unlockCondition);
  fields("skinBtn", skinBtn)("equipBtn1", equipBtn1)("equipBtn2", equipBtn2);
  fields("particle", particle)("levelUpParticle", levelUpParticle)("levelUpFlourish", levelUpFlourish);
}

void ArsenalPanel::OnCreate() { VarnholtGame::Assets().Gold.changed.Connect(this, &ArsenalPanel::UpdateRedPoint); }

void ArsenalPanel::OnEnable() {
  Get<AudioSource>()->volume = SettingInfo::Current().HasMusic ? 1 : 0;
  // The signal speaks only when the balance changes, so opening the page passes the present one by
  // hand.
  UpdateRedPoint(VarnholtGame::Assets().Gold.Get());
  RefreshItems();
  // On the first opening nothing is selected yet, and ShowModel and SetState would have no item to
  // read.
  if (initComlete) {
    ShowModel(false);
    SetState();
  }
  if (guideArsenalPanel) guideArsenalPanel->Destroy();
  if (StartUI::Ins()->hasGuideArsenal) Run(Guide());
}

void ArsenalPanel::Start() {
  WeaponPacksPanel::UpdateArsenalAction->Connect(this, &ArsenalPanel::UnlockAK47);
  BuildLists();
  BindButtons();
  // Set before Location, which otherwise returns without showing anything.
  initComlete = true;
  ShowTab(ArsenalType::Rifle);
  Location(firstEnterArsenalType, firstEnterPropType);
}

void ArsenalPanel::BuildLists() {
  for (const ArsenalInfo& info : Tables().arsenalAssets.arsenalInfos) {
    Tab& tab = TabOf(info.Kind());
    const Ref<ArsenalItem> item = Instantiate("UI/ArsenalItem", tab.view->Content())->Get<ArsenalItem>();
    item->Init(info);
    item->Get<Button>()->onClick.Connect(this, [this, item] { Select(item); });
    tab.items.push_back(item);
  }
}

void ArsenalPanel::BindButtons() {
  for (const Tab& tab : tabs) {
    tab.button->onChange.Connect(this, [this, kind = tab.kind](bool on) {
      // The button that goes off reports a change too, and only the one that goes on may switch
      // the view.
      if (on) ShowTab(kind);
    });
  }
  CloseBtn->onClick.Connect(this, &ArsenalPanel::Close);
  skinBtn->onClick.Connect(this, &ArsenalPanel::OpenSkins);
  unlockBtn->onClick.Connect(this, &ArsenalPanel::Unlock);
  weapon.levelUpBtn->onClick.Connect(this, &ArsenalPanel::LevelUpWeapon);
  prop.levelUpBtn->onClick.Connect(this, &ArsenalPanel::LevelUpProp);
  equipBtn1->onClick.Connect(this, [this] { Equip(1); });
  equipBtn2->onClick.Connect(this, [this] { Equip(2); });
}

void ArsenalPanel::RefreshItems() {
  for (const Tab& tab : tabs) {
    for (const auto& item : tab.items) item->Refresh();
  }
}

// The last tab takes whatever is not a weapon.
ArsenalPanel::Tab& ArsenalPanel::TabOf(ArsenalType kind) {
  // The search leaves out the last tab, and on a miss it returns its end, which is that very tab.
  // The result can therefore always be dereferenced.
  return *std::ranges::find(tabs.begin(), tabs.end() - 1, kind, &Tab::kind);
}

Ref<ArsenalItem> ArsenalPanel::FindItem(const std::string& id) const {
  for (const Tab& tab : tabs) {
    for (const auto& item : tab.items) {
      if (item->Info().id == id) return item;
    }
  }
  return {};
}

void ArsenalPanel::ShowTab(ArsenalType kind) {
  const bool goods = kind == ArsenalType::Goods;
  for (const Tab& tab : tabs) tab.view->SetActive(tab.kind == kind);
  for (const Mover& mover : movers) mover.rect->SetAnchoredPosition(goods ? mover.forProp : mover.forWeapon);
  PlaySound("菜单Click 2");
  if (goods) return Select(FindItem(IdOf(PropType::Grenade)));

  const auto& items = TabOf(kind).items;
  const auto carried =
      std::ranges::find_if(items, [](const auto& item) { return item->WeaponState != WeaponState::None; });
  // With no weapon of this tab in a slot, the earlier selection stays.
  if (carried != items.end()) Select(*carried);
}

void ArsenalPanel::Select(Ref<ArsenalItem> item) {
  // FindItem gives an empty reference for an id that is in no list.
  if (!item) return;
  pitchOnArsenalItem = item;
  // Only the item's own tab is redrawn; the others keep their highlight.
  for (const auto& other : TabOf(item->Info().Kind()).items) other->SetSelected(other == item);
  ShowModel(true);
  SetState();
  PlaySound("GoodClick");
}

void ArsenalPanel::ShowModel(bool inItsSkin) {
  const ArsenalInfo& info = pitchOnArsenalItem->Info();
  // IsProp is asked before the skin list, so a prop's list is never read here.
  const bool skinned = inItsSkin && !pitchOnArsenalItem->IsProp() && !info.skinIds.front().empty();
  MainUI::Ins()->WeaponCamera->InitWeapon(rot, info.resName, skinned ? Tables().skinMgr.GetUseSkinID(info.id) : "",
                                          true);
}

void ArsenalPanel::Location(ArsenalType at, PropType pt) {
  firstEnterArsenalType = at;
  firstEnterPropType = pt;
  Tab& tab = TabOf(at);
  // TabOf answers with the last tab for a kind that has none of its own, so the kind is compared
  // again.
  if (!initComlete || tab.kind != at) return;

  // Switching the tab can run ShowTab, which selects an item itself, so the wanted one is selected
  // afterwards.
  tab.button->SetOn(true);
  const GunType type = at == ArsenalType::Rifle ? GunType::Rifle : GunType::Sniper;
  const auto item = FindItem(at == ArsenalType::Goods ? IdOf(pt) : Tables().arsenalAssets.GetCurEquipedId(type, 1));
  if (!item) return;
  Select(item);
  // Two scrolls at once would pull the view to different places.
  scrolling.Stop();
  scrolling = Run(ToLocation(tab.view, item->Info().location));
}

Sequence ArsenalPanel::ToLocation(Ref<ScrollView> view, float location) {
  co_await NextFrame();  // by when a new list has been laid out
  const float from = view->Scrolled();
  for (float t = 0; t < 1;) {
    // The clamp makes the last step land exactly on the target. With frames of 0.1 seconds t goes
    // 0.3, 0.6, 0.9, 1, and a scroll from 0.2 to 0.8 passes 0.38 first.
    t = std::min(t + Time::Delta() * kScrollRate, 1.0F);
    view->SetScrolled(Lerp(from, location, t));
    co_await NextFrame();
  }
}

Sequence ArsenalPanel::Guide() {
  co_await NextFrame();  // after whoever opened the page has selected something
  co_await Until([this] { return initComlete; });
  const Tab& rifles = TabOf(ArsenalType::Rifle);
  if (rifles.items.empty()) co_return;
  rifles.button->SetOn(true);
  // Made before the selection, because SetState shows or hides the guide along with the first
  // equip button.
  guideArsenalPanel = Instantiate("UI/GuideArsenal2", Owner());
  guideArsenalPanel->SetPosition(equipBtn1->Position());
  Select(FindItem(IdOf(GunName::BenelliM4)));
}

void ArsenalPanel::UpdateRedPoint(int gold) {
  for (const Tab& tab : tabs) tab.redPoint->SetActive(StartUI::Ins()->HasRedPoint(gold, tab.kind));
}

void ArsenalPanel::BackReset() {
  (*MainUI::WorldCanvasActiveEvent)(true);
  ShowModel(true);
}

void ArsenalPanel::UnlockAK47() {
  RefreshItems();
  SetState();
}

Sequence ArsenalPanel::ToShootgunSkin() {
  co_await Until([this] { return initComlete; });
  TabOf(ArsenalType::Rifle).button->SetOn(true);
  Select(FindItem(IdOf(GunName::BenelliM4)));
  // The click runs OpenSkins, which makes skinPanel when there is none, so the next line depends
  // on it.
  skinBtn->Click();
  skinPanel->ToCustomSkin();
}

}  // namespace game
