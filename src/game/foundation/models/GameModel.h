/*
 * Holds the health, hurt flags and counters of a run, and the commands that raise the counters. A
 * command finds the model through the architecture it is executed with.
 */
#pragma once

#include "engine/core/Bindable.h"
#include "engine/framework/Architecture.h"
#include "game/foundation/Types.h"

namespace game {

// The values of one run of a level. None is saved.
class IGameModel : public ArchitectureModel {
 public:
  // Health above the maximum also counts as full.
  bool FullHP() const { return HP.Get() >= MaxHP.Get(); }
  // Leaves health alone.
  virtual void ResetData() = 0;

  Bindable<int> HP;
  Bindable<int> MaxHP;
  bool PlayerHurt = false;
  bool NpcHurt = false;
  Bindable<int> HeadshootCount;
  Bindable<int> ExplosionDieCount;
  Bindable<int> ToDefendZombieCount;
};

class GameModel final : public IGameModel {
 public:
  void ResetData() override;

 private:
  void OnInit() override;
};

// The counter is a template argument, so a further counter needs only its own alias.
template <Bindable<int> IGameModel::*Counter>
struct CountCommand final : Command<> {
  void OnExecute(Architecture& architecture) override {
    Bindable<int>& counter = architecture.GetModel<IGameModel>().*Counter;
    // Goes through Set, as every change of a Bindable here does.
    counter.Set(counter.Get() + 1);
  }
};

using HeadshootCommand = CountCommand<&IGameModel::HeadshootCount>;
using ExplosionDieCommand = CountCommand<&IGameModel::ExplosionDieCount>;
using ToDefendZombieCountCommand = CountCommand<&IGameModel::ToDefendZombieCount>;

}  // namespace game
