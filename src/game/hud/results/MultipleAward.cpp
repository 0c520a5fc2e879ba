/*
 * Records where the number images stand when the strip is created, then restores places, scale and
 * visibility on each showing, after stopping any clip that could move them.
 */
#include "game/hud/results/MultipleAward.h"

#include "engine/anim/ClipPlayer.h"

namespace game {
namespace {

constexpr std::size_t kRemembered = 2;

}  // namespace

REGISTER_COMPONENT(MultipleAward);

void MultipleAward::OnCreate() {
  for (const Ref<Image>& number : Nums) {
    // The size of `position` is also the index of the current image: the first two keep their
    // places, later ones go to the origin.
    position.push_back(position.size() < kRemembered ? number->Owner().LocalPosition() : kZero);
  }
}

void MultipleAward::OnEnable() {
  Owner().SetLocalScale(kOne);
  if (const auto clips = Find<ClipPlayer>()) clips->Stop();
  for (std::size_t i = 0; i < Nums.size(); ++i) {
    Nums[i]->Owner().SetLocalPosition(position[i]);
    Nums[i]->SetActive(true);
  }
}

}  // namespace game
