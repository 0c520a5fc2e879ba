/*
 * Checks that a save holds whole deals, whenever the game is killed. Rehearse plays a fixed round
 * of shopping and fighting once, and notes the ledgers at the moments when no deal is under way
 * and the frames in which the ledger changed. Each round then plays the same in a child that is
 * killed close to such a frame, opens the save that is left, and demands one of the noted ledgers.
 * This rests on equal options giving equal runs, frame by frame.
 */
#include <csignal>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/faults/Child.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

constexpr int kShopperLevels = 13;
constexpr int kShopperPurse = 50000;
constexpr int kWishesBought = 8;
constexpr int kLongestFuseNanoseconds = 1'500'000;  // a few frames

// What the player has paid and has got.
std::string Ledger() {
  std::string ledger;
  for (const char* key : {"Gold", "Diamond", "Key", "Coucher", "PainkillerCount", "GrenadeCount"}) {
    ledger += fmt::format("{} {}, ", key, PlayerPrefsData::GetInt(key));
  }
  // With the next wish in the ledger, a purse that has paid while the wish is still the old one
  // differs from both settled states. There must be a wish left, since an empty result makes
  // value() throw.
  const Purchase wish = NextWish(kShopperLevels).value();
  return ledger + fmt::format("level {}, next {} for {}", PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL), wish.id,
                              wish.price);
}

void PrepareShopper(Session& session) {
  session.PrepareSave([] {
    CompleteLevels(kShopperLevels, 2);
    SeeEverything();
    OutfitFor(kShopperLevels + 1);
    for (const char* balance : {"Gold", "Diamond", "Coucher"}) PlayerPrefsData::SetInt(balance, kShopperPurse);
  });
  session.app.reset();
  // The frames are counted from here in the rehearsal and in the killed runs alike, so that a
  // frame number means the same moment in both.
  session.frames = 0;
}

// Calls `settled` whenever no deal is under way.
void ShopAndWin(Session& session, const std::function<void()>& settled) {
  Menus menus(session);
  const auto deal = [&](std::string_view control) {
    session.TapOn(control);
    session.Wait(1);
    settled();
  };
  menus.Launch();
  settled();
  menus.GoToLobby();  // takes the day's gift
  settled();
  for (int wish = 0; wish < kWishesBought; ++wish) {
    menus.Buy(NextWish(kShopperLevels).value());
    settled();
  }
  menus.GoToLobby();
  deal("UserData/Gold");
  deal("GoldDoubleItem/Upper");
  menus.GoToMap();
  menus.SelectLevel(kShopperLevels + 1);
  deal("MenuUI/Start");
  deal("Props/Painkiller");
  deal("BuyItemPanel/Many");
  session.TryTap("BuyItemPanel/Close");
  deal("GameReadyView/Start");
  // Every charge that is thrown changes the ledger by itself.
  Fight(session, {.until = [&] { return settled(), false; }});
  settled();
  menus.CollectReward();
  settled();
}

struct Rehearsal {
  std::vector<std::string> settledLedgers;
  std::vector<std::int64_t> dealFrames;
};

Rehearsal Rehearse(const SessionOptions& options) {
  Session session(options);
  PrepareShopper(session);
  Rehearsal rehearsal;
  std::string last;
  session.afterFrame = [&] {
    // Until the first settled moment the ledger is not read, and `last` stays empty, so the first
    // ledger that is read does not count as a change.
    if (rehearsal.settledLedgers.empty()) return;
    const std::string before = std::exchange(last, Ledger());
    if (!before.empty() && before != last) rehearsal.dealFrames.push_back(session.frames);
  };
  ShopAndWin(session, [&] {
    if (!Contains(rehearsal.settledLedgers, Ledger())) rehearsal.settledLedgers.push_back(Ledger());
  });
  if (!session.faults.empty()) Fail("{}", session.faults.front());
  return rehearsal;
}

// A timer's signal arrives wherever the game is, also in the middle of a write.
void LightFuse(int nanoseconds) {
  // SIGKILL cannot be caught or put off, so the game gets no chance to tidy up. The timer has no
  // interval and fires once.
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  const itimerspec fuse{.it_value{.tv_nsec = nanoseconds}};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
    Fail("no timer");
}

std::string LedgerAfterKill(const SessionOptions& options, std::int64_t frame, int nanoseconds) {
  Session session(options);
  PrepareShopper(session);
  const ChildEnd end = InChild([&] {
    // Set in the child, after the fork, so the fuse is lit there and the parent's session stays
    // without it.
    session.afterFrame = [&] {
      if (session.frames == frame) LightFuse(nanoseconds);
    };
    ShopAndWin(session, [] {});
    return "the run ended";
  });
  // A run that reaches its end, or dies in another way, says nothing about the save, so it must
  // not pass as a round.
  if (end.signal != SIGKILL) Fail("not killed after frame {}: signal {}, {}", frame, end.signal, end.answer);
  std::string ledger;
  // Opens the save as the killed child left it. Faults noted while it is read count as damage too.
  session.PrepareSave([&] { ledger = Ledger(); });
  if (!session.faults.empty()) Fail("killed after frame {}: {}", frame, session.faults.front());
  return ledger;
}

}  // namespace

bool Kills(Arguments& arguments, Json& report) {
  const SessionOptions options = arguments.CommonOptions();
  const int rounds = arguments.Number("--rounds", 200);
  arguments.RejectRest();
  const Rehearsal rehearsal = Rehearse(options);
  report["deals"] = rehearsal.dealFrames.size();
  Dice dice(options.seed);
  std::map<std::string, int> found;
  for (int round = 1; round <= rounds; ++round) {
    // For a ledger that changed in frame 500 the fuse is lit after frame 499 or slightly earlier.
    // With its random length of up to 1.5 milliseconds, the kill may come before, during or after
    // the write.
    const std::int64_t frame = dice.Pick(rehearsal.dealFrames) - dice.Range(1, 3);
    const std::string ledger = LedgerAfterKill(options, frame, dice.Range(1, kLongestFuseNanoseconds));
    if (!Contains(rehearsal.settledLedgers, ledger))
      Fail("killed after frame {}, a deal is half done: {}", frame, ledger);
    ++found[ledger];
    report["kills"] = round;
  }
  report["different_saves"] = found.size();
  return true;
}

}  // namespace playtest
