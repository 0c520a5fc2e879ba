#pragma once

#include "engine/core/Bindable.h"
#include "engine/platform/DateTime.h"
#include "game/foundation/Types.h"

namespace game {

NAMED_ENUM(CountDownState, Doing, TimeComolete, TodayReceiveComplete);

// A day's free claims, each ready some minutes after the one before. A new day is noticed only at launch.
class UpdateCountDown {
 public:
  UpdateCountDown(std::string name, std::vector<int> minutes);

  void Update();
  // Records a claim, whose reward the caller grants. False, and nothing recorded, unless one was ready.
  bool Receive();
  bool IsReady() const { return countDownState.Get() == CountDownState::TimeComolete; }

  const std::vector<int> receiveTime;  // minutes to wait before each claim
  const int length;
  int receiveCount = 0;
  Bindable<CountDownState> countDownState;
  TimeSpan resultTimeSpan{};  // left to wait, while Doing

 private:
  void Record(DateTime claimed);

  std::string mSaveName;
  DateTime lastDateTime = kEarliestDate;
};

}  // namespace game
