/*
 * Times a day's claims and saves their count and last time under the given name. The constructor
 * restores them, Update derives the state from the clock, and Receive records a claim and updates
 * at once. The owner has to call Update for a wait to end.
 */
#include "game/foundation/state/UpdateCountDown.h"

#include "engine/platform/WallClock.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {

// length reads receiveTime, which is declared before it and so is already filled.
UpdateCountDown::UpdateCountDown(std::string name, std::vector<int> minutes)
    : receiveTime(std::move(minutes)), length(int(receiveTime.size())), mSaveName(std::move(name)) {
  if (PlayerPrefsData::TurnDay("RecordToday" + mSaveName)) {
    PlayerPrefsData::SetInt("TodayReceiveCount" + mSaveName, 0);
  } else {
    // The count serves as an index, so it must not be negative.
    receiveCount = std::max(0, PlayerPrefsData::GetInt("TodayReceiveCount" + mSaveName));
    lastDateTime = PlayerPrefsData::GetDate("ReceiveTime" + mSaveName).value_or(WallClock::Now());
  }
  if (receiveCount >= length) countDownState.Set(CountDownState::TodayReceiveComplete);
}

void UpdateCountDown::Update() {
  // Comes before the index below, which would otherwise run past the last wait.
  if (receiveCount >= length) return countDownState.Set(CountDownState::TodayReceiveComplete);
  const DateTime now = WallClock::Now();
  // Under a clock set back, a claim made "later" would keep the next one away for as long; it counts as made now.
  if (lastDateTime > now) Record(now);
  // A wait of 30 minutes, 10 after the last claim, leaves 20.
  const TimeSpan left = std::chrono::minutes(receiveTime[receiveCount]) - (now - lastDateTime);
  if (left <= TimeSpan::zero()) return countDownState.Set(CountDownState::TimeComolete);
  resultTimeSpan = left;
  countDownState.Set(CountDownState::Doing);
}

bool UpdateCountDown::Receive() {
  if (!IsReady()) return false;
  Record(WallClock::Now());
  PlayerPrefsData::SetInt("TodayReceiveCount" + mSaveName, ++receiveCount);
  Update();
  return true;
}

void UpdateCountDown::Record(DateTime claimed) {
  lastDateTime = claimed;
  PlayerPrefsData::SetDate("ReceiveTime" + mSaveName, claimed);
}

}  // namespace game
