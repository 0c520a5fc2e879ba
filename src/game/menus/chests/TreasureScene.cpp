/*
 * Runs a set of chests from the tap to the end of the result. Update finds the tapped chest, and
 * Open draws a prize, books it, has the panel spend the key and starts OpenBox for the display.
 * Gold and props then part ways: a gold result ends by time, a prop result when its card calls
 * back, and both finish in EndResult. Gold results may overlap, which is why results and gold in
 * flight are counted, while a prop blocks further taps.
 */
#include "game/menus/chests/TreasureScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/chests/Coins.h"
#include "game/menus/chests/TreasurePanel.h"
#include "game/store/Till.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr float kReach = 100;
constexpr float kLidSeconds = 0.5F;
constexpr float kOpenSeconds = 0.5F;  // from the prize's coming out until the chest goes
constexpr float kGoldSeconds = 2;     // from the tap until the coins reach the bar
constexpr float kCountSeconds = 1;
constexpr float kLingerSeconds = 1.5F;  // from the chest's going until a gold result is over
constexpr int kCoins = 10;
constexpr Vec3 kCoinGoal{0.92F, 0.95F, 3};  // in the viewport
constexpr Vec3 kCoinSpread{0.3F, 0.2F, 0.2F};
constexpr int kChestCard = 2;

}  // namespace

REGISTER_COMPONENT(TreasureScene);
REGISTER_COMPONENT(GunParts);

std::vector<TreasureScene::Prize> TreasureScene::InitWeight(const PropWeight& weights) {
  std::vector<Prize> bag;
  // Weights of 3 and 1 give four entries, so a plain pick draws the first prize three times out of
  // four. A negative weight counts as zero, as the insert count is unsigned.
  for (const Prize& prize : weights.prizes) bag.insert(bag.end(), std::max(prize.weight, 0), prize);
  return bag;
}

void TreasureScene::Start() {
  panel = FindInWorld<TreasurePanel>();
  propCountTypes = InitWeight(Tables().gameConfig.PropWeight);
}

void TreasureScene::Update() {
  // A gold result does not stop the next tap; a prop does, from its opening until its card is
  // done.
  if (!Input::PointerPressed() || hasGunParts || panel->IsSetUsedUp() || Interface::Get().IsUnderPointer()) return;
  const RayHit hit = Physics::Raycast(Camera_box->ScreenRay(Input::PointerPosition()), kReach);
  if (!hit || std::ranges::find(chests, hit.object) == chests.end()) return;
  if (VarnholtGame::Assets().Key.Get() > 0) return Open(*hit.object);
  PlaySound("BadClick");
  Toast("SufficientKey");
}

void TreasureScene::Open(Object& chest) {
  const Prize prize = Random().Pick(propCountTypes);
  // Takes the chest out of reach of the raycast, so it can't be opened twice.
  chest.Get<BoxCollider>()->SetEnabled(false);
  chest.Get<Animator>()->Play("Open");
  PlaySound("ChestOpen");
  hasGunParts = prize.prop != PropType::None;
  if (hasGunParts) {
    GameMgr::Ins()->insideGameProperties.UpdateDate(prize.prop, prize.amount);
  } else {
    Run(UpdateGold(prize.amount));
  }
  panel->UpdateKey(hasGunParts);
  // Counted before OpenBox runs, because EndResult takes it off again.
  ++resultsShowing;
  Run(OpenBox(chest, prize));
}

Sequence TreasureScene::UpdateGold(int addNum) {
  UserData& bar = *MainUI::Ins()->userData;
  // What the bar may show: the saved gold less what is still flying. With 100 saved, a prize of 50
  // makes it 150 - 50, so the bar holds at 100, and on arrival it counts from 100 to 150.
  const auto shown = [this] { return VarnholtGame::Assets().Gold.Get() - goldInFlight; };
  bar.UpdateDate(AssetModelType::Gold, addNum, true);
  goldInFlight += addNum;
  bar.GoldLerp(0, shown(), shown());
  co_await Seconds(kGoldSeconds);
  PlaySound("抽到金币");
  goldInFlight -= addNum;
  bar.GoldLerp(kCountSeconds, shown() - addNum, shown());
}

// Takes its arguments by value, since the sequence goes on after Open has returned.
Sequence TreasureScene::OpenBox(Ref<Object> chest, Prize prize) {
  const bool isGold = prize.prop == PropType::None;
  co_await Seconds(kLidSeconds);
  if (isGold) {
    GetGload(chest->Position());
  } else {
    GetProp(prize);
  }
  co_await Seconds(kOpenSeconds);
  chest->SetActive(false);
  // A prop's result is ended by the callback in GetProp.
  if (!isGold) co_return;
  ShowAmount(chest->Position(), prize.amount);
  co_await Seconds(kLingerSeconds);
  EndResult();
}

void TreasureScene::GetGload(Vec3 position) {
  for (int i = 0; i < kCoins; ++i) {
    const Ref<Object> coin = PoolManager::Ins()->Get("Other", "GoldPrefab");
    coin->SetParent(Owner());
    // Sideways the coins scatter either way, but the lift of 0.2 is the same for all. The position
    // must be set before Init, whose leap starts from it.
    coin->SetPosition(position + kCoinSpread * Vec3{Random().Range(-1.0F, 1.0F), 1, Random().Range(-1.0F, 1.0F)});
    coin->Get<Gold>()->Init(Camera_box->ViewportToWorld(kCoinGoal));
  }
}

void TreasureScene::ShowAmount(Vec3 position, int amount) const {
  MainUI::Ins()->GetNum({GameMgr::WorldToScreenRectPos(position, Camera_box, true), 0}, amount, panel->Owner());
}

void TreasureScene::GetProp(const Prize& prize) {
  (*MainUI::WorldCanvasActiveEvent)(false);
  // The scene may be gone when the card calls back, so it is held by a Ref and checked, but the
  // canvas is restored in either case.
  MainUI::Ins()->UnlockProp(prize.prop, prize.amount, kChestCard, nullptr, [scene = Ref<TreasureScene>(this)] {
    (*MainUI::WorldCanvasActiveEvent)(true);
    if (!scene) return;
    scene->hasGunParts = false;
    scene->EndResult();
  });
}

void TreasureScene::EndResult() {
  // The count drops on every call. Until the set is used up each result reports to the panel;
  // after that only the last one does. If chests three and four overlap, the first to end leaves 1
  // and stays silent, and the second replaces the set.
  if (--resultsShowing == 0 || !panel->IsSetUsedUp()) panel->ReceiveEvent();
}

}  // namespace game
