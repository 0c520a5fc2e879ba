/*
 * Gives a load three seconds, then hides the panel and calls BackEvent on a PausePanel if one is
 * found. Init restarts the wait and sets the shared flag, which OnDisable clears.
 */
#include "game/store/adverts/LoadingPanel.h"

#include "engine/scene/World.h"
#include "game/hud/results/PausePanel.h"

namespace game {
namespace {

constexpr float kPatienceSeconds = 3;

}  // namespace

REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::Init(LoadingAdsType loadingType) {
  *Loading = true;
  mTimer = kPatienceSeconds;
  mLoadingAdsType = loadingType;
}

void LoadingPanel::Update() {
  mTimer -= Time::Delta();
  if (mTimer > 0) return;
  SetActive(false);
  if (const auto pause = FindInWorld<PausePanel>()) pause->BackEvent();
}

}  // namespace game
