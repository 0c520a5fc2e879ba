/*
 * Shows the short-lived messages: toasts, damage numbers, prizes and the key and coin popups.
 * Toasts come from the pool and are booked to return after a set time. Damage numbers and the
 * headshot word are floating texts under Lifebar, and OnDisable destroys those still switched on
 * there. Screen pixels pass through ScreenToLocal first, because positions are in canvas units.
 */
#include "game/hud/MainUI.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/bars/PropUI.h"
#include "game/hud/popups/CoinPopup.h"
#include "game/hud/popups/FloatingText.h"
#include "game/hud/results/VictorPanel.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr char kHeadshotText[] = "完美一击";  // the same in every language

constexpr Color kRed{1, 0, 0, 1};
constexpr FloatingText::Look kBodyHit{kWhite, 20, false};
// Red needs a white edge to stand out from the blood behind it.
constexpr FloatingText::Look kHeadHit{kRed, 25, true, kWhite};
constexpr FloatingText::Look kHeadshotWord{kRed, 20, true, kWhite};
constexpr FloatingText::Look kPrize{kWhite, 50, true};

// In world units a second.
constexpr float kSlowestNumber = 9;
constexpr float kFastestNumber = 11;
constexpr float kWordDart = 4;
constexpr float kWordDrift = 0.5F;

constexpr float kBigToastSeconds = 3;
constexpr float kToastSeconds = 1.5F;
constexpr Vec2 kCentre{0.5F, 0.5F};
constexpr Vec2 kUpRight{0.7F, 0.6F};
constexpr float kCurrencyBarHeight = 84;
constexpr float kKeySeconds = 1.5F;

// Gives a velocity in a random direction within the canvas plane, at a speed of 9 to 11. The drawn
// pair sets only the direction: (90, -90) becomes about (0.71, -0.71) before the speed is applied.
Vec3 Scatter() {
  static PerRun<Dice> dice;
  const auto coordinate = [] { return float(dice->Range(-180, 180)); };
  const Vec3 direction = Normalized({coordinate(), coordinate(), 0});
  return direction * dice->Range(kSlowestNumber, kFastestNumber);
}

}  // namespace

void MainUI::GetLittleTips(const std::string& content, bool isBig, bool inUpRight) {
  const Ref<Object> toast = PoolManager::Ins()->Get("UI", isBig ? "BigTips" : "LittleTips");
  PoolManager::Ins()->Save(toast, isBig ? kBigToastSeconds : kToastSeconds);
  toast->SetParent(Owner(), Keep::Local);
  toast->GetInTree<Text>()->Set(content);
  UiRect& frame = UiRect::Of(*toast);
  // Laid out after the text is set, because Area() below has to measure the new words.
  frame.LayOut();

  const Vec2 pixel = (isBig ? kCentre : kUpRight) * Vec2(UICamera->PixelSize());
  // A big toast goes to the centre whatever inUpRight says. A small one appears at the pointer
  // unless inUpRight is set.
  const Vec2 place = isBig || inUpRight ? ScreenToLocal(pixel) : GetMousePosition();
  // A button at the edge must not push the words off the screen, nor over the balances.
  const Vec2 corner = UiRect::Of(Owner()).Extent() / 2.0F;
  // The limits keep the whole frame inside, not just its origin. On a canvas of 1280 by 720, a
  // toast of 200 by 40 centred on its origin may lie from -540 to 540 across and from -340 to 256
  // up, the top being lowered by the 84 of the balances.
  const Vec2 lowest = -corner - frame.Area().min;
  const Vec2 highest = corner - Vec2(0, kCurrencyBarHeight) - frame.Area().max;
  // The upper limit is applied last, so a toast too large for the canvas keeps its top right edge
  // inside.
  toast->SetLocal(Vec3(glm::min(glm::max(place, lowest), highest), 0), kNoRotation, kOne);
}

void MainUI::GetFlyBlood(Vec2 screenPoint, PlayerPart part, int num) {
  if (BulletMgr::Ins()->bulletTime) return;
  const FloatingText::Look& look = part == PlayerPart::Head ? kHeadHit : kBodyHit;
  FloatingText::Show(std::to_string(num), look, Lifebar, Vec3(ScreenToLocal(screenPoint), 0)).Fly(Scatter(), kZero);
}

// Unlike a damage number, the prize hangs under the parent given and is not sent flying.
void MainUI::GetNum(Vec3 position, int num, Ref<Object> parent) {
  FloatingText::Show("+" + std::to_string(num), kPrize, parent, position);
}

void MainUI::GetHeadshotFlyEvent() {
  // Prop progress is refreshed here too, so this call does more than show the word.
  propUI->UpdateProgress();
  FloatingText::Show(kHeadshotText, kHeadshotWord, Lifebar, kZero).Fly(kUp * kWordDart, kUp * kWordDrift);
}

void MainUI::ShowMainKeyUI(int num) {
  MainKey->SetActive(true);
  MainKey->GetInTree<Text>()->Set(num);
  Run(HideKeyPopup());
}

Sequence MainUI::HideKeyPopup() {
  co_await Seconds(kKeySeconds);
  MainKey->SetActive(false);
}

void MainUI::ShowMainCoinUIEvent() {
  const int gold = VictorPanel::GoldPerHeadshot();
  if (gold > 0) MainCoin->Show(VarnholtGame::Game().HeadshootCount.Get(), gold);
}

void MainUI::OnDisable() {
  if (!Lifebar) return;
  for (const Ref<Object>& text : Lifebar->Children()) {
    // Texts that are switched off are left where they are.
    if (text->IsSwitchedOn()) text->Destroy();
  }
}

}  // namespace game
