/*
 * Switches between a loading view and a failure view, which are never both turned on by one call.
 */
#include "game/store/PurchaseStatePanel.h"

namespace game {

REGISTER_COMPONENT(PurchaseStatePanel);

void PurchaseStatePanel::Describe(Fields& fields) {
  fields("loadingState", loadingState)("purchaseFailed", purchaseFailed)("okBtn", okBtn);
}

void PurchaseStatePanel::OnCreate() {
  okBtn->onClick.Connect(this, [this] { SetActive(false); });
}

void PurchaseStatePanel::Initialized(PurchaseState purchaseState) {
  // Success has no view of its own, so both objects keep their present state.
  if (purchaseState == PurchaseState::Succeed) return;
  loadingState->SetActive(purchaseState == PurchaseState::Loading);
  purchaseFailed->SetActive(purchaseState == PurchaseState::Failed);
}

}  // namespace game
