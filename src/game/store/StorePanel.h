#pragma once

#include <map>

#include "engine/ui/Ui.h"
#include "game/foundation/catalogues/StoreAssets.h"

namespace game {

class PacksPanel;

// One page that scrolls sideways: the packs and free claims of its template, then the table's gold and diamond offers.
class StorePanel final : public Component {
 public:
  static constexpr float kAtPacks = 0;
  static constexpr float kAtGold = 0.6F;
  static constexpr float kAtDiamonds = 1;

  void Describe(Fields& fields) override;

  void SetPosition(float value);
  // The pack's own panel, above the store.
  void OpenPacksPanel(PacksName pack);

 private:
  void OnCreate() override;
  void Close();
  void AddOffers(int packsType, const std::string& rowPrefix);
  Sequence ScrollTo(float value);

  Ref<Button> backBtn;
  Ref<Button> removeAdsBtn;
  Ref<ScrollView> scrollView;
  std::map<PacksName, Ref<PacksPanel>> packsPanels;
  SequenceHandle scrolling;
};

}  // namespace game
