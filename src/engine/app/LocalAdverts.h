#pragma once

#include "engine/app/AdvertTrailer.h"
#include "engine/framework/Scheduler.h"
#include "engine/platform/Adverts.h"

namespace engine {

// Plays the game's own trailer, the template that the settings name, and uses no network.
class LocalAdverts final : public Adverts {
 public:
  void Initialize(const std::string& account) override { signedIn = !account.empty(); }
  void Load(const std::string& slot) override;
  void Show() override;
  void Release() override;

 private:
  void StartTrailer();
  void Finish(bool watched);

  ActionHandle loading;
  Ref<AdvertTrailer> playing;
  int showings = 0;
  bool signedIn = false;
  bool ready = false;
};

}  // namespace engine
