#pragma once

#include <string>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

// Rewarded videos, one at a time. Every report comes on the main thread, after the call that asked for it.
class Adverts : public Service<Adverts> {
 public:
  virtual ~Adverts() = default;

  virtual void Initialize(const std::string& account) = 0;
  // Answered by `loaded` or `failed`. Releases the video, and drops the request, that came before.
  virtual void Load(const std::string& slot) = 0;
  // Plays the loaded video; without one nothing happens. Answered by `closed`, which follows `completed` or `skipped`
  // unless the video could not be played.
  virtual void Show() = 0;
  virtual void Release() = 0;

  Signal<> loaded;
  Signal<> failed;
  Signal<> completed;
  Signal<> skipped;
  Signal<> closed;
};

}  // namespace engine
