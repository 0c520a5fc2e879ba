/*
 * Shows the popup, restarts its particles and runs a timed count that ends by hiding it.
 */
#include "game/hud/popups/CoinPopup.h"

#include "engine/core/Time.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr float kCountSeconds = 0.5F;
constexpr float kLingerSeconds = 0.5F;

}  // namespace

REGISTER_COMPONENT(CoinPopup);

void CoinPopup::Show(int headshots, int goldEach) {
  SetActive(true);
  MainCoinParticle->Clear();
  MainCoinParticle->Play();
  ShowGold(Tables().gameConfig.HeadshotRewards * (headshots - 1));
  // A count still running from the last headshot would write to the same text and hide the popup
  // too early.
  StopSequences();
  // Counts through the latest headshot's share: the third at 10 gold each runs from 20 to 30.
  Run(CountUp((headshots - 1) * goldEach, headshots * goldEach));
}

Sequence CoinPopup::CountUp(int from, int to) {
  for (float t = 0; t <= 1;) {
    t += Time::Delta() / kCountSeconds;
    ShowGold(int(Lerp(float(from), float(to), t)));
    co_await NextFrame();
  }
  co_await Seconds(kLingerSeconds);
  SetActive(false);
}

}  // namespace game
