#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "game/foundation/catalogues/StoreAssets.h"
#include "game/foundation/state/TimeLimit.h"

namespace game {

// The terms on which a pack is sold. All that changes is read from the save, so any number of these agree.
class PackDeal {
 public:
  // Opens the pack's discount window, if it has one and this is the first sight of it.
  explicit PackDeal(const std::string& id);

  // The purchases a day that are left; none for a pack without such a limit.
  std::optional<int> LeftToday() const;
  bool IsSoldOutToday() const { return LeftToday().value_or(1) <= 0; }
  bool IsOnSale() const { return record.putaway != 0 && (!window || window->CanPurchase()); }
  bool HasDiscount() const { return window && window->HasDiscount(); }
  int Price() const { return window && !HasDiscount() ? record.coucherPrice : record.coucherDiscount; }

  // Pays and grants, unless the pack is bought, sold out or too dear.
  void Buy(const std::function<void()>& afterGrant);

  static inline PerRun<Signal<const StoreInfoPacks&>> granted;

  const StoreInfoPacks& record;
  std::optional<TimeLimit> window;  // of a one-time pack

 private:
  void Grant();
  void GrantWeapons() const;

  std::string counterKey;
};

}  // namespace game
