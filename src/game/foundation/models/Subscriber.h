/*
 * Passes numbered messages from senders to listeners through one shared map of signals. The
 * arguments travel as std::any, so a listener must cast each to exactly the type that was sent.
 */
#pragma once

#include <any>
#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "game/foundation/Types.h"

namespace game {

// Messages by number. A listener is known by its owner.
class Subscriber {
 public:
  using Arguments = std::vector<std::any>;
  using Event = Signal<const Arguments&>;

  // The first listener of a number creates its signal.
  static void AddSubscriptionLister(int subscriberID, const Lifetime* owner, Event::Callback observerEvent) {
    (*SubscriberEventDic)[subscriberID].Connect(owner, std::move(observerEvent));
  }
  static void RemoveSubscriptionLister(int subscriberID, const Lifetime* owner) {
    if (SubscriberEventDic->contains(subscriberID)) SubscriberEventDic->at(subscriberID).Disconnect(owner);
  }
  // A number without an entry is passed over, and the message is not kept for later listeners.
  static void NotifySubscriber(int subscriberID, const Arguments& param) {
    if (SubscriberEventDic->contains(subscriberID)) SubscriberEventDic->at(subscriberID)(param);
  }
  static void Clear() { SubscriberEventDic->clear(); }

 private:
  static inline PerRun<std::map<int, Event>> SubscriberEventDic;
};

}  // namespace game
