#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Types.h"

// What zombies and bosses do alike.
namespace game {

class Foible;
struct ZombieCharacter;

inline constexpr float kFadeSeconds = 0.2F;  // between two states of a figure
inline constexpr float kStaggerSeconds = 5;

inline bool IsHip(PlayerPart part) { return part == PlayerPart::LeftHips || part == PlayerPart::RightHips; }

int CurrentChapter();
Vec3 AwayFromPlayer(const Object& enemy);
void StrikePlayer(Object& attacker, const ZombieCharacter& character);
// Sends the helmet flying, and empties the handle.
void KnockOffCap(Ref<Object>& cap, const Object& wearer);

Ref<Foible> ShowFoible(Ref<Object> point);
// Both do nothing without a marker.
void MoveFoible(Ref<Foible> marker, Ref<Object> point);
void ReturnFoible(Ref<Foible>& marker);

}  // namespace game
