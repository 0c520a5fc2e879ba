/*
 * Plays the game with weighted random input until a fault turns up or the asked number of frames
 * is reached. The frames are cut into stretches, and each stretch has a session of its own in
 * which an ape starts from a random save, acts, and now and then escapes to the menus. After each
 * act the balances and charges are checked. The ape's choices come from the session's dice, whose
 * seed is made from the run's seed and the stretch's number, so these two and the frame range are
 * enough to repeat a fault.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Window.h"
#include "engine/ui/Interface.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/level/GameMgr.h"
#include "playtest/commands/Commands.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

constexpr int kFramesAStretch = 10000;
// Keeps the seeds of neighbouring runs apart as long as a run has fewer stretches than this: seed
// 3 and stretch 2 give 3 * 1048576 + 2 = 3145730.
constexpr std::uint64_t kStretchesASeed = 1 << 20;
constexpr int kFramesBetweenEscapes = 2500;
constexpr int kStages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 25, 31, 39, 40};
constexpr int kPurses[] = {0, 15, 400, 100000};
// An entry that is listed twice is picked twice as often: here the mouse gets two picks in five.
constexpr int kPointers[] = {kMouse, kMouse, 0, 1, 2};
constexpr Size kWindows[] = {{1280, 720}, {1024, 768}, {1600, 720}, {320, 200}, {400, 900}, {1, 1}};
constexpr Keyboard kKeys[] = {Keyboard::LeftAlt, Keyboard::LeftAlt, Keyboard::Digit1, Keyboard::Digit2,
                              Keyboard::Digit3,  Keyboard::Digit4,  Keyboard::Digit5};
constexpr PropType kCharges[] = {PropType::Grenade,   PropType::Electric,   PropType::Rocket,
                                 PropType::Unlimited, PropType::Painkiller, PropType::BaseballBat};
constexpr const char* kBalances[] = {"Gold", "Diamond", "Key", "Coucher"};

// Keeps references to the session and to the dice inside it, so the session must outlive it.
class Ape {
 public:
  explicit Ape(Session& session) : session(session), dice(session.dice) {}

  // The session's data folder is new.
  void StartFromSomeSave() {
    session.PrepareSave([this] {
      const int completed = dice.Pick(kStages);
      CompleteLevels(completed, dice.Range(1, 4));
      SeeLessonsUpTo(completed);
      // In three cases of ten the outfit is that of level 1, however many levels are completed, so
      // that weak players also meet late levels.
      OutfitFor(dice.Chance(0.7F) ? completed + 1 : 1);
      for (const char* balance : kBalances) PlayerPrefsData::SetInt(balance, dice.Pick(kPurses));
      for (const PropType prop : kCharges) InsideGameProperties().UpdateDate(prop, dice.Range(0, 3));
    });
    session.Launch();
  }

  void Act() {
    static constexpr std::pair<int, void (Ape::*)()> kHabits[] = {
        {420, &Ape::TapAControl}, {60, &Ape::TapAnywhere}, {150, &Ape::MoveAPointer}, {130, &Ape::UseAKey},
        {20, &Ape::TurnTheWheel}, {140, &Ape::Linger},     {50, &Ape::FightAWhile},   {12, &Ape::LoseFocus},
        {10, &Ape::Stall},        {3, &Ape::Resize},       {4, &Ape::SetTheClock},    {1, &Ape::Restart},
    };
    // The weights add up to 1000, so each is a chance in a thousand. A roll of 450 becomes 30
    // after the first habit and -30 after the second, which picks TapAnywhere. A changed weight
    // needs another one changed to keep the sum.
    int roll = dice.Range(0, 1000);
    for (const auto& [weight, habit] : kHabits) {
      if ((roll -= weight) < 0) return (this->*habit)();
    }
  }

  void LoseFocus() { Send(FocusLostEvent{}); }

  void Escape() {
    LoseFocus();
    // Resize may have left a window of a single pixel, so the session's own size is put back
    // before the menus have to find their way.
    Window::Get().Resize(session.settings.size);
    Menus(session).Escape();
  }

 private:
  Vec2 Anywhere() { return Vec2(Window::ScreenSize()) * Vec2(dice.Value(), dice.Value()); }

  // Not always a frame apart, so that presses also fall together.
  void Send(const InputEvent& event) {
    Input::Post(event);
    if (dice.Chance(0.8F)) session.Frame(1 / dice.Range(15.0F, 120.0F));
  }

  void Tap(Vec2 place) {
    const int pointer = dice.Pick(kPointers);
    for (int taps = dice.Chance(0.2F) ? 2 : 1; taps > 0; --taps) {
      Send(PointerEvent{PointerAction::Down, place, pointer});
      Send(PointerEvent{PointerAction::Up, place, pointer});
    }
  }

  void TapAControl() {
    const auto controls = Interface::Get().Tappables();
    if (!controls.empty()) Tap(dice.Pick(controls).point);
  }
  void TapAnywhere() { Tap(Anywhere()); }
  // The action is drawn without regard to what this pointer did before, so the game also gets
  // sequences that no hand would make.
  void MoveAPointer() { Send(PointerEvent{PointerAction(dice.Range(0, 3)), Anywhere(), dice.Pick(kPointers)}); }
  void UseAKey() { Send(KeyEvent{dice.Chance(0.02F) ? Keyboard::B : dice.Pick(kKeys), dice.Chance(0.5F)}); }
  void TurnTheWheel() { Send(WheelEvent{{0, dice.Range(-3.0F, 3.0F)}}); }
  void Stall() { session.Frame(dice.Range(1.0F, 9.0F)); }
  void Resize() { Window::Get().Resize(dice.Pick(kWindows)); }
  void Restart() { session.Launch(); }

  void Linger() {
    for (int frames = dice.Range(1, 30); frames > 0; --frames) session.Frame(0.1F);
  }

  void SetTheClock() {
    // The negative shifts move the clock backwards, by an hour or by 400 days.
    constexpr int kHours[] = {1, 25, 24 * 20, 24 * 365 * 9, -1, -24 * 400};
    WallClock::Shift(std::chrono::hours(dice.Pick(kHours)));
  }

  // Long enough to win or to lose now and then.
  void FightAWhile() {
    if (!GameMgr::Ins() || !GameMgr::Ins()->IsPlaying()) return;
    // Lets go of all that is held, and comes back at once, before the fight would pause.
    static const InputEvent away = FocusLostEvent{};
    static const InputEvent back = FocusGainedEvent{};
    // Posted directly and not through Send, which may pass a frame between the two events and so
    // let the pause happen.
    Input::Post(away);
    Input::Post(back);
    const double end = Time::Now() + dice.Range(1.0F, 30.0F);
    Fight(session, {.idle = dice.Chance(0.4F), .until = [end] { return Time::Now() > end; }});
  }

  Session& session;
  Dice& dice;
};

// Runs after each act, so that a count below 0 is found close to the act that caused it.
void CheckCounts() {
  const auto check = [](const std::string& key) {
    if (PlayerPrefsData::GetInt(key) < 0) Fail("{} is below 0", key);
  };
  for (const char* balance : kBalances) check(balance);
  for (const PropType prop : kCharges) check(NameOf(prop) + "Count");
  if (GameMgr::Ins() && GameMgr::Ins()->model.bulletCount < 0) Fail("the bullets are below 0");
}

// A stretch starts from a new save in a new data folder, at the first wall-clock time, with dice of its own: it plays
// the same alone as in a longer run. So a long run can be shared out among processes, and a fault is repeated from
// the start of its stretch. Gives the faults.
std::vector<std::string> PlayStretch(SessionOptions options, int stretch, int frames,
                                     const std::function<void(std::int64_t)>& played) {
  // The options are a copy, so the caller's seed stays as it was for the next stretch and for the
  // command in the report.
  options.seed = options.seed * kStretchesASeed + stretch;
  Session session(options);
  // Tells the caller after each frame how far the stretch has come, so the report is up to date
  // even if an exception ends it.
  session.afterFrame = [&] { played(session.frames); };
  Ape ape(session);
  ape.StartFromSomeSave();
  // An act may pass no frame at all, as when there is no control to tap, so the loop counts frames
  // and not acts.
  for (std::int64_t nextEscape = kFramesBetweenEscapes; session.frames < frames && session.faults.empty();) {
    ape.Act();
    CheckCounts();
    if (session.frames < nextEscape) continue;
    ape.Escape();
    // Counted from the end of the escape, which takes frames itself: one that ends at frame 2600
    // puts the next at 5100.
    nextEscape = session.frames + kFramesBetweenEscapes;
  }
  return session.faults;
}

}  // namespace

bool Monkey(Arguments& arguments, Json& report) {
  const SessionOptions options = arguments.CommonOptions();
  const int frames = arguments.Number("--frames", 20000);
  const int from = arguments.Number("--from", 0);
  arguments.RejectRest();
  // The stretch's number, and with it the seed, is the start divided by the stretch's length. A
  // start of 30000 gives stretch 3, while one inside a stretch could not be matched to the frames
  // of a longer run.
  if (from < 0 || from % kFramesAStretch != 0) Fail("--from needs a multiple of {}", kFramesAStretch);
  report["frames"] = from;
  report["faults"] = Json::array();
  for (int start = from; start < frames && report["faults"].empty(); start += kFramesAStretch) {
    const int end = std::min(start + kFramesAStretch, frames);
    // Written before the stretch is played, so that it is there if the stretch throws. --frames is
    // the end and not a length: of 25000 frames from 0, the third stretch is repeated with --from
    // 20000 --frames 25000 and plays 5000.
    report["repeat_with"] = fmt::format("playtest monkey --seed {} --from {} --frames {}", options.seed, start, end);
    report["faults"] = PlayStretch(options, start / kFramesAStretch, end - start,
                                   [&](std::int64_t played) { report["frames"] = start + played; });
  }
  if (!report["faults"].empty()) return false;
  report["repeat_with"] = fmt::format("playtest monkey --seed {} --from {} --frames {}", options.seed, from, frames);
  return true;
}

}  // namespace playtest
