/*
 * Takes a text object from the pool, dresses it for one use and books its return in the same step;
 * a caller may then set it flying.
 */
#include "game/hud/popups/FloatingText.h"

#include "engine/core/Time.h"
#include "game/foundation/pools/PoolManager.h"

namespace game {
namespace {

constexpr float kDartSeconds = 0.2F;
constexpr float kLifeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(FloatingText);

FloatingText& FloatingText::Show(std::string content, const Look& look, Ref<Object> parent, Vec3 localPosition) {
  const Ref<Object> object = PoolManager::Ins()->Get("UI", "FlyBlood");
  object->SetParent(parent, Keep::Local);
  object->SetLocal(localPosition, kNoRotation, kOne);
  PoolManager::Ins()->Save(object, kLifeSeconds);

  FloatingText& floating = *object->Get<FloatingText>();
  Text& text = *floating.text;
  text.Set(std::move(content));
  // A pooled object keeps its last look, including the alpha that a flight has faded, so each part
  // is set anew.
  text.color = look.color;
  text.outlineColor = look.edge;
  text.size = look.size;
  text.font = look.bold ? Font::Display : Font::Bold;
  return floating;
}

Sequence FloatingText::Flight(Vec3 dart, Vec3 drift) {
  const Vec3 start = Position();
  for (float t = 0;; t += Time::Delta()) {
    // Splits the time between the two velocities. At 0.6 seconds, 0.2 went to the dart and 0.4 to
    // the drift, and alpha is 1 - 0.4 / 0.8 = 0.5.
    const float fading = std::max(t - kDartSeconds, 0.0F);
    Owner().SetPosition(start + dart * (t - fading) + drift * fading);
    text->color.a = Clamp01(1 - fading / (kLifeSeconds - kDartSeconds));
    co_await NextFrame();
  }
}

}  // namespace game
