#pragma once

#include <map>

#include "engine/framework/Scheduler.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The currency bar, and the one way by which a balance changes.
class UserData final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Saves at once; the text counts up to the new balance unless forced. The caller checks that a price can be paid.
  void UpdateDate(AssetModelType userDataType, int count, bool force = false);
  void UpdateStar(int level, int count);
  // Only the text.
  void GoldLerp(float time, int curGold, int endGold);

  // Both with the store button.
  void ShowALL() { Show(true); }
  void HideData() { Show(false); }
  void InitInfo();

  Ref<Button> coucher;
  Ref<Button> gold;
  Ref<Button> diamond;
  Ref<Object> key;

 private:
  struct Counter {
    Ref<Text> text;
    ActionHandle counting;
  };

  void Start() override;
  void Show(bool show);
  void CountUp(Counter& counter, int from, int to, float seconds);

  std::map<AssetModelType, Counter> counters;
  Ref<Object> coucherTips;  // a claim is ready
};

}  // namespace game
