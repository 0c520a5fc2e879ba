#pragma once

#include <functional>

#include "game/foundation/Singleton.h"

namespace game {

// The glue to the advert service. It holds one reward; a new request replaces it.
class Example final : public Singleton<Example> {
 public:
  void LoadRewardAd(std::function<void()> callback);

 private:
  void Start() override;
  void OnLoaded();
  void OnCompleted();

  std::function<void()> reward;
};

}  // namespace game
