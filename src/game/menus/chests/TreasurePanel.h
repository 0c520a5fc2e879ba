#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The buttons and hints over the chests.
class TreasurePanel final : public Component {
 public:
  static constexpr int kOpeningsPerSet = 4;

  void Describe(Fields& fields) override;
  void UpdateState();
  // Spends the key of an opening. `isPart`: it gave a prop.
  void UpdateKey(bool isPart);
  // The end of a result. After a set's last one, a fresh panel and fresh chests replace these.
  void ReceiveEvent();
  bool IsSetUsedUp() const { return openCount >= kOpeningsPerSet; }

 private:
  void Start() override;
  void OpenAllBox();
  void Dismantle();
  void Back();
  void RequestKeys();
  static void GrantKeys();

  Ref<Button> BackBtn;
  Ref<Object> Title;
  Ref<Button> AddKeyBtn;
  Ref<Button> ToStoreBtn;
  Ref<Text> TreasureTips;
  int openCount = 0;
};

}  // namespace game
