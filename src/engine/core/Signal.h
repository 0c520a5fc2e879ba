#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

// Calls its listeners at once, oldest first. One that is added during a call waits for the next; one that is removed
// during a call is not reached.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  // Listens until `owner` is destroyed or disconnected; for ever when it is null.
  void Connect(const Lifetime* owner, Callback callback) {
    std::erase_if(listeners, [](const auto& listener) { return listener->IsGone(); });
    listeners.push_back(
        std::make_shared<Listener>(Listener{owner, owner ? owner->Watched() : Lifetime::Watch(), std::move(callback)}));
  }

  // The method may leave out all of the arguments.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Connect(Owner* owner, Method method) {
    Connect(owner, Callback([owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
              } else {
                (owner->*method)();
              }
            }));
  }

  void Disconnect(const Lifetime* owner) {
    for (const auto& listener : listeners) listener->removed |= listener->owner == owner;
  }

  void Clear() {
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
  }

  bool HasListeners() const {
    return std::any_of(listeners.begin(), listeners.end(), [](const auto& listener) { return !listener->IsGone(); });
  }

  void operator()(Args... args) const {
    for (const auto called = listeners; const auto& listener : called) {
      if (!listener->IsGone()) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    const Lifetime* owner;
    Lifetime::Watch life;
    Callback callback;
    bool removed = false;

    bool IsGone() const { return removed || (owner && life.expired()); }
  };

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
