#pragma once

#include "game/foundation/models/GameAssetModel.h"
#include "game/foundation/models/GameModel.h"

namespace game {

class VarnholtGame final : public ArchitectureOf<VarnholtGame> {
 public:
  static IGameModel& Game() { return Instance().GetModel<IGameModel>(); }
  static IGameAssetModel& Assets() { return Instance().GetModel<IGameAssetModel>(); }

 private:
  void Init() override {
    RegisterModel<IGameModel>(std::make_unique<GameModel>());
    RegisterModel<IGameAssetModel>(std::make_unique<GameAssetModel>());
  }
};

// What a payment service would send. Vouchers are spent at once, so nothing does.
struct PurchaseLoadindEvent {};
struct PurchaseFailedEvent {};
struct PurchaseSucceedEvent {};
struct IAPInitSucceedEvent {};

}  // namespace game
