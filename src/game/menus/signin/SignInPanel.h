#pragma once

#include <map>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/framework/Scheduler.h"
#include "game/menus/signin/SignInItem.h"

namespace game {

struct SignInItemInfo {
  void Describe(Fields& fields) { fields.Required("GiveItemType", GiveItemType).Required("Count", Count); }

  game::GiveItemType GiveItemType{};
  int Count = 0;
};

// The calendar of rewards for the first days. Closing it claims today's.
class SignInPanel final : public Component {
 public:
  // False once the calendar has run out.
  static bool IsTodayUnclaimed();

  void Describe(Fields& fields) override;
  // Makes the tiles anew from the list of days.
  void ReLoad();

  static inline PerRun<Signal<bool>> CloseEvent;
  static inline PerRun<float> SignInHideDuration;

 private:
  void OnCreate() override;
  void Close();

  std::vector<SignInItemInfo> signInItemInfos;
  std::map<std::string, Sprite> icons;  // by the name of a reward's type
  Ref<Object> days;
  Ref<Button> closeBtn;
  ActionHandle closing;
};

}  // namespace game
