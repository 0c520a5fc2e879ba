#pragma once

#include <functional>

#include "game/foundation/Singleton.h"

namespace game {

// Takes the price of whatever is sold for vouchers.
class IAPTools final : public Singleton<IAPTools> {
 public:
  // Pays and grants in the same frame, or opens the voucher panel and does neither. Vouchers need no product.
  void BuyProductByID(const std::string& productId, int coucherCount, const std::function<void()>& callback);
};

}  // namespace game
