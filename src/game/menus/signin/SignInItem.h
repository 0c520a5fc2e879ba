#pragma once

#include "engine/platform/DateTime.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

NAMED_ENUM(GiveItemType, Grenade, Rocket, Electric, Brandish, Painkiller, Gold, Diamond, Key, Unlimited);
NAMED_ENUM(SignInItemState, Receive, ReceiveFinish, Missing, NotStarted);

// One day of the calendar. Its state is found once, when it is first shown, and then changes only by a claim.
class SignInItem final : public Component {
 public:
  static bool IsClaimed(int day);

  void Describe(Fields& fields) override;
  void EditorInit(int day, int count);
  // Claims the reward if it is today's and still there.
  void ItemBtnEvent();

  game::GiveItemType GiveItemType{};
  SignInItemState signInItemState = SignInItemState::NotStarted;
  Ref<Image> icon;

 private:
  void Start() override;
  void Grant() const;
  void SetState(SignInItemState state);

  int Day = 1;
  int Count = 0;
  DateTime receiveTime;
  Ref<Text> dayTxt;
  Ref<Text> countTxt;
  Ref<Text> stateTxt;
  Ref<Object> highlight;
  Ref<Object> shade;
  Ref<Object> tick;
};

}  // namespace game
