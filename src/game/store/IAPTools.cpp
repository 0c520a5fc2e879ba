/*
 * Charges vouchers for a purchase and then runs the callback that delivers it.
 */
#include "game/store/IAPTools.h"

#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/store/Till.h"
#include "game/store/vouchers/CoucherPanel.h"

namespace game {

REGISTER_COMPONENT(IAPTools);

void IAPTools::BuyProductByID(const std::string& /*productId*/, int coucherCount,
                              const std::function<void()>& callback) {
  // A price of 8 against a balance of 5 stops here, before anything is booked; a price of zero
  // skips the test.
  if (coucherCount > 0 && VarnholtGame::Assets().Coucher.Get() < coucherCount) {
    PanelKit::Show<CoucherPanel>();
    return;
  }
  Book(AssetModelType::Coucher, -coucherCount);
  if (callback) callback();
}

}  // namespace game
