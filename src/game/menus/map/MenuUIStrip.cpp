/*
 * Moves the strip of cards by drag, wheel and glide, and turns the place where it comes to rest
 * into the selected level. A released drag is sped up, Update waits for it to slow down, and Snap
 * then selects the nearest card. SetMiddle glides to openLevel, and a new grab stops that glide.
 */
#include "game/menus/map/MenuUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "game/menus/map/LevelPropertiesPanel.h"

namespace game {
namespace {

constexpr float kFlingBoost = 4;
constexpr float kSnapSpeed = 70;  // canvas units a second
constexpr float kCentringSeconds = 0.25F;

}  // namespace

// The map may have been left while its strip was moving.
void MenuUI::OnEnable() {
  rolling = false;
  levelScroll->SetScrolled(ScrollPositionOf(openLevel));
}

void MenuUI::Update() {
  if (rolling && std::abs(levelScroll->velocity) <= kSnapSpeed) Snap();
  FollowWheel();
}

void MenuUI::Grab() {
  centring.Stop();
  rolling = false;
}

void MenuUI::Release() {
  levelScroll->velocity *= kFlingBoost;
  rolling = true;
  if (startGameBtn->IsActive()) startGameBtn->Get<ClipPlayer>()->Play("StartGameHide");
}

// A wheel is never released, so it steps from card to card.
void MenuUI::FollowWheel() {
  const float notches = Input::Wheel().x - Input::Wheel().y;
  if (notches == 0) return;
  const auto area = Interface::Get().AreaAt(Input::PointerPosition());
  if (!area || !area->Owner().IsWithin(levelScroll->Owner())) return;
  Select(std::clamp(openLevel + (notches > 0 ? 1 : -1), 1, int(levelPropertiesList.size())));
}

void MenuUI::Snap() {
  // Distance is measured from this object's own x, and the first card wins a tie. The list must
  // hold at least one card.
  const auto offCentre = [this](const auto& card) { return std::abs(card->Position().x - Position().x); };
  Select(std::ranges::min(levelPropertiesList, {}, offCentre)->level);
}

float MenuUI::ScrollPositionOf(int level) const {
  const int gaps = int(levelPropertiesList.size()) - 1;
  // With five cards, level 3 gives 2 / 4 = 0.5. A single card has no gaps, so it gives 0 instead
  // of dividing by zero.
  return gaps > 0 ? float(level - 1) / float(gaps) : 0;
}

void MenuUI::SetMiddle() {
  centring.Stop();
  centring = Run(LerpToMiddle());
}

Sequence MenuUI::LerpToMiddle() {
  const float start = levelScroll->Scrolled();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() / kCentringSeconds;
    // The target is worked out again in each frame, so a change of openLevel redirects the glide.
    // Frames of 0.1 s take t to 0.4, 0.8 and 1.2, and the cap makes the last step land exactly on
    // the card.
    levelScroll->SetScrolled(Lerp(start, ScrollPositionOf(openLevel), std::min(t, 1.0F)));
  }
}

}  // namespace game
