/*
 * Opens the crosshair on recoil and lets it close again. Kick raises one shared spread, Update
 * shrinks it, and both go through SetSpread, which places every piece from the rest positions
 * stored by OnCreate.
 */
#include "game/hud/sights/SightStar.h"

#include "engine/core/Time.h"
#include "game/combat/player/Player.h"

namespace game {
namespace {

constexpr float kWidestSpread = 20;  // beyond it, kicks no longer add up
// In world units a second.
constexpr float kReturnSpeed = 0.8F;
constexpr float kPistolReturnSpeed = 5;

bool HoldsPistol() { return Player::Ins()->GunType == GunType::Pistol; }

}  // namespace

REGISTER_COMPONENT(SightStar);

void SightStar::OnCreate() {
  for (const Ref<Image>& piece : SightStarItem) SightStartPosition.push_back(piece->Owner().LocalPosition());
}

void SightStar::SetSprite(const Sprite& sprite) {
  for (const Ref<Image>& piece : SightStarItem) piece->SetSpriteAtNativeSize(sprite);
}

void SightStar::ShowPieces(bool show) {
  for (const Ref<Image>& piece : SightStarItem) piece->SetActive(show);
}

void SightStar::Kick(float moveSize) {
  if (HoldsPistol()) {
    // A pistol's kicks do not add up: at spread 12, a kick of 8 changes nothing. With another gun,
    // 18 becomes 26, and further kicks are ignored until the spread is back to 20.
    SetSpread(std::max(spread, moveSize));
  } else if (spread <= kWidestSpread) {
    SetSpread(spread + moveSize);
  }
}

void SightStar::Update() {
  const float worldPerUnit = Owner().Scale().y;
  if (spread <= 0 || worldPerUnit <= 0) return;
  if (HoldsPistol()) {
    DelayBackTime -= Time::Delta();
    if (DelayBackTime > 0) return;
  }
  const float speed = HoldsPistol() ? kPistolReturnSpeed : kReturnSpeed;
  // Dividing by the scale turns world units into canvas units: at scale 0.01, a speed of 0.8
  // closes 80 units a second.
  SetSpread(std::max(spread - speed * Time::Delta() / worldPerUnit, 0.0F));
}

void SightStar::OnDisable() {
  // Closed at once, as the crosshair would otherwise come back still open.
  if (spread > 0) SetSpread(0);
}

void SightStar::SetSpread(float value) {
  spread = value;
  for (std::size_t i = 0; i < SightStarItem.size(); ++i) {
    Object& piece = SightStarItem[i]->Owner();
    // Offsets start from the rest position each time, so no rounding error builds up.
    piece.SetLocalPosition(SightStartPosition[i] + piece.LocalRotation() * kUp * spread);
  }
}

}  // namespace game
