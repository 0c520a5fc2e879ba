#pragma once

#include <array>

#include "engine/assets/Material.h"
#include "engine/core/PerRun.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Object.h"
#include "game/foundation/Types.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {

struct CommonKit {
  using TimeUnits = std::array<std::string, 3>;  // hours, minutes, seconds

  static void SetWeaponSkin(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& skinId);

  // The sign-in calendar's day 1 is the day of the first launch.
  static DateTime GetSigninData(int day);
  static int HowManyDayWithFirstOpenTime();
  static bool HasSignInActivity();

  // Scales the picture evenly until it covers the window, and centres it.
  static void AdaptiveBg(Image& image, Vec2 window);

  static TimeUnits GetTimeTxt();
  // "5h3m9s", without whole days and leading zeros; empty for no time.
  static std::string GetTimeStr(TimeSpan span, const TimeUnits& units = GetTimeTxt());

  // Handed in by the game manager.
  static inline PerRun<Material> normalMat;
  static inline PerRun<Material> goldMat;
};

}  // namespace game
