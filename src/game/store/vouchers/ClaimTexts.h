#pragma once

#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/state/UpdateCountDown.h"
#include "game/foundation/texts/Texts.h"

namespace game {

inline std::string ClaimsMade(const UpdateCountDown& claims) {
  return fmt::format("{}/{}", claims.receiveCount, claims.length);
}

// The wait, or that the day's claims are used up, or else `ready`.
inline std::string ClaimStatus(const UpdateCountDown& claims, std::string ready) {
  if (claims.IsReady()) return ready;
  if (claims.countDownState.Get() == CountDownState::Doing) return CommonKit::GetTimeStr(claims.resultTimeSpan);
  return MainText("ComeBackTomorrow");
}

}  // namespace game
