/*
 * Offers the trailer template as an advert: Load answers later with loaded or failed, Show starts
 * the trailer, and Finish passes on how it ended. `ready` lasts for one Show, and `playing` bars a
 * second trailer meanwhile.
 */
#include "engine/app/LocalAdverts.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Long enough that the game's loading overlay is seen as such, and not as a flicker.
constexpr float kLoadingSeconds = 0.4F;

const std::string& TrailerTemplate() { return Application::Settings().advertTemplate; }

}  // namespace

void LocalAdverts::Load(const std::string& slot) {
  // An earlier Load that still waits is dropped, so it gives no second answer.
  Release();
  const bool offered = signedIn && slot == Application::Settings().advertSlot && Templates::Exists(TrailerTemplate());
  loading = Scheduler::Delay(nullptr, kLoadingSeconds, [this, offered] {
    // Getting the template now makes a broken one fail the load rather than the showing.
    ready = offered && Guarded([] { World::Get().templates.Get(TrailerTemplate()); });
    (ready ? loaded : failed)();
  });
}

void LocalAdverts::Show() {
  if (playing || !std::exchange(ready, false)) return;
  // When the start fails, closed still comes, but from the scheduler, after Show has returned.
  if (!Guarded([this] { StartTrailer(); })) Scheduler::Delay(nullptr, 0, [this] { closed(); });
}

void LocalAdverts::Release() {
  loading.Stop();
  ready = false;
}

void LocalAdverts::StartTrailer() {
  const Ref<Object> root = Instantiate(TrailerTemplate());
  if (!root->Find<AdvertTrailer>()) root->Destroy();
  playing = root->Get<AdvertTrailer>();
  root->KeepAcrossScenes();
  playing->ended.Connect(nullptr, [this](bool watched) { Finish(watched); });
  playing->Play(showings++);
}

void LocalAdverts::Finish(bool watched) {
  // Cleared before the signals, so that their listeners find no trailer playing.
  playing = {};
  Guarded(watched ? completed : skipped);
  closed();
}

}  // namespace engine
