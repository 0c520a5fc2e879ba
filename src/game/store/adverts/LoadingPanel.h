#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

NAMED_ENUM(LoadingAdsType, Rewarded, Interstitial);

// Covers the screen while a video loads. One that comes after it has given up is not shown.
class LoadingPanel final : public Component {
 public:
  void Init(LoadingAdsType loadingType);

  static inline PerRun<bool> Loading;

 private:
  void Update() override;
  void OnDisable() override { *Loading = false; }

  float mTimer = 0;
  LoadingAdsType mLoadingAdsType{};
};

}  // namespace game
