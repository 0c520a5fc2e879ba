#pragma once

#include "game/store/packs/PackView.h"

namespace game {

// A pack's card. It opens the pack's panel, or, for a pack without one, sells it.
class PacksItem final : public PackView {
 public:
  void Describe(Fields& fields) override;

  bool IsSoldOutToday() const { return PackDeal(pack).IsSoldOutToday(); }

 private:
  void Initialized(const StoreInfoPacks& record) override;
  void Refresh() override;
  void Press() override;

  Ref<Text> countTxt;      // purchases left today
  Ref<Text> goldCountTxt;  // the pack's gold, or else its diamonds
  Ref<Text> propLinesTxt;
  std::vector<Ref<Text>> skinNameTxts;
};

}  // namespace game
