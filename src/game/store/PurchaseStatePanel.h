#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

NAMED_ENUM(PurchaseState, Loading, Succeed, Failed);

// Tells how a purchase through a payment service stands.
class PurchaseStatePanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialized(PurchaseState purchaseState);

 private:
  void OnCreate() override;

  Ref<Object> loadingState;
  Ref<Object> purchaseFailed;
  Ref<Button> okBtn;
};

}  // namespace game
