#pragma once

#include <functional>

#include "engine/platform/DateTime.h"
#include "game/foundation/Types.h"

namespace game {

// The gate that every advert goes through. It honours a removal for as many days as the Store table gives it.
struct AdsTool {
  static void RemoveAds(AdsType at);
  static bool HasAds(AdsType at);
  static TimeSpan ReaminTime(AdsType at);

  // Calls back when the video has been watched to its end, which may be never; at once without adverts. The caller
  // may be gone by then, so the callback should hold it by a Ref.
  static void ShowRewardVideo(std::function<void()> callback);
  // We show none, so this calls back at once.
  static void ShowInterstitialVideo(const std::function<void()>& callback = nullptr);
};

}  // namespace game
