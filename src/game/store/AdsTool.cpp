/*
 * Stores advert removals as a flag and a start date per type, and decides from them whether a
 * reward video must play before the callback.
 */
#include "game/store/AdsTool.h"

#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "game/store/adverts/Example.h"

namespace game {
namespace {

std::string RemovedKey(AdsType at) { return "RemoveAds" + NameOf(at); }
std::string SinceKey(AdsType at) { return "RemoveAdsTime" + NameOf(at); }

}  // namespace

// Buying again restarts the period from now; days still left are not added.
void AdsTool::RemoveAds(AdsType at) {
  PlayerPrefsData::SetString(RemovedKey(at), "True");
  PlayerPrefsData::SetDate(SinceKey(at), WallClock::Now());
}

bool AdsTool::HasAds(AdsType at) {
  if (PlayerPrefsData::GetString(RemovedKey(at)) != "True") return true;
  if (ReaminTime(at) > TimeSpan::zero()) return false;
  // An expired removal is written back as "False", so later calls stop at the first test.
  PlayerPrefsData::SetString(RemovedKey(at), "False");
  return true;
}

TimeSpan AdsTool::ReaminTime(AdsType at) {
  const std::chrono::days length(Lookup(Tables().storeAssets.storeInfoRemoveAdsDict, IdOf(at), "advert removal").day);
  // With a length of 30 days and 10 of them gone, 20 remain; zero or less means expired.
  return length - (WallClock::Now() - PlayerPrefsData::GetDate(SinceKey(at)).value_or(kEarliestDate));
}

void AdsTool::ShowRewardVideo(std::function<void()> callback) {
  // Only a removal of AllAds skips reward videos; one of Inster does not.
  if (HasAds(AdsType::AllAds) && !Application::IsDevelopment())
    return Example::Ins()->LoadRewardAd(std::move(callback));
  if (callback) callback();
}

void AdsTool::ShowInterstitialVideo(const std::function<void()>& callback) {
  // Asking is what marks a removal as expired.
  HasAds(AdsType::AllAds);
  HasAds(AdsType::Inster);
  if (callback) callback();
}

}  // namespace game
