/*
 * Takes a rewarded video from request to payout. A request raises the loading panel, stores the
 * callback and starts a load; a loaded video closes that panel and plays, and completion pays the
 * stored callback. Start has to run first, since it initializes the service and connects these
 * handlers.
 */
#include "game/store/adverts/Example.h"

#include "engine/platform/Adverts.h"
#include "engine/platform/Application.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/store/adverts/LoadingPanel.h"

namespace game {

REGISTER_COMPONENT(Example);

void Example::Start() {
  Adverts& service = Adverts::Get();
  service.Initialize(Application::Settings().advertAccount);
  service.loaded.Connect(this, &Example::OnLoaded);
  service.failed.Connect(this, [] { PanelKit::Close<LoadingPanel>(); });
  service.completed.Connect(this, &Example::OnCompleted);
  service.closed.Connect(this, [] { Adverts::Get().Release(); });
}

void Example::LoadRewardAd(std::function<void()> callback) {
  PanelKit::Show<LoadingPanel>()->Init(LoadingAdsType::Rewarded);
  reward = std::move(callback);
  Adverts::Get().Load(Application::Settings().advertSlot);
}

void Example::OnLoaded() {
  if (!*LoadingPanel::Loading) return;
  PanelKit::Close<LoadingPanel>();
  Adverts::Get().Show();
}

void Example::OnCompleted() {
  // The exchange empties the member before the call, so a second completion pays nothing and the
  // callback may store a new request.
  if (const auto earned = std::exchange(reward, nullptr)) earned();
}

}  // namespace game
