#pragma once

#include "engine/core/Bindable.h"
#include "engine/framework/Architecture.h"
#include "game/foundation/Types.h"

namespace game {

// The saved currencies and stars. Change them through the currency bar, which also shows the change.
class IGameAssetModel : public ArchitectureModel {
 public:
  // Negative to spend. The caller checks the balance, which can go below 0.
  virtual void UpdateAsset(AssetModelType assetModel, int count) = 0;
  // Keeps the level's best.
  virtual void UpdateStar(int level, int count) = 0;
  virtual int GetStar(int level) const = 0;
  virtual int GetAllStar() const = 0;

  // Null for what is no currency.
  Bindable<int>* Balance(AssetModelType currency);

  Bindable<int> Gold;
  Bindable<int> Diamond;
  Bindable<int> Key;
  Bindable<int> Coucher;
};

class GameAssetModel final : public IGameAssetModel {
 public:
  void UpdateAsset(AssetModelType assetModel, int count) override;
  void UpdateStar(int level, int count) override;
  int GetStar(int level) const override;
  int GetAllStar() const override;

 private:
  void OnInit() override;
};

}  // namespace game
