#pragma once

#include "engine/platform/DateTime.h"
#include "game/foundation/Types.h"

namespace game {

// The discount window of a one-time pack. It opens when the pack is first seen, and never again.
class TimeLimit {
 public:
  explicit TimeLimit(PacksName pack);

  // Asks the save, so that a pack bought through one window is sold through no other.
  bool CanPurchase() const;
  bool HasDiscount() const { return mDiscount; }
  TimeSpan RemainTime() const;  // negative after the end
  void PurchaseFinish();
  void DiscountEnd() { mDiscount = false; }

 private:
  std::string mKey;
  bool mDiscount = false;
  DateTime mInitDateTime = kEarliestDate;
  TimeSpan mLimitTime{};
};

}  // namespace game
