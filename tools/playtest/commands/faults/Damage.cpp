/*
 * Damages one shipped data file per round and tours the game with it in a child process, to see
 * whether the game runs on, complains with the file's name, complains without it, or dies.
 * ChooseHarm makes the damaged bytes, TourWith puts them in a folder of extra assets and gathers
 * the complaints, and Verdict sorts the outcome into a count in the report. A crash or a hang
 * makes the command return false; the other verdicts are just counted.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/faults/Child.h"
#include "playtest/player/Fight.h"
#include "playtest/player/Menus.h"
#include "playtest/session/Saves.h"

namespace playtest {
namespace {

// A folder is picked as often as it is listed: Templates in three cases of nine.
constexpr const char* kDataFolders[] = {"DataAssets",  "DataAssets", "Templates", "Templates", "Templates",
                                        "Controllers", "Styles",     "Clips",     "Scenes"};
constexpr double kOddNumbers[] = {0, 0, -1, -1e9, 1e-9, 0.5, 1000, 2147483647, 1e30};
constexpr const char* kTourStops[] = {"StartUI/Arsenal", "StartUI/Characters", "StartUI/Treasure", "StartUI/Settings",
                                      "StartUI/SignIn",  "StartUI/Modes",      "UserData/Gold"};
constexpr int kTouristLevels = 39;
constexpr float kTourFightSeconds = 15;
constexpr float kTourFramesPerSecond = 10;

// The file's path from the assets' root, a description of the damage for the log, and the whole
// contents after the damage.
struct Harm {
  std::string file;
  std::string what;
  std::string bytes;
};

// Goes depth first and leaves out the root itself, so each place has a parent from which it can be
// removed. {"a": [5]} gives /a and /a/0.
void ListPlaces(const Json& value, const Json::json_pointer& place, std::vector<Json::json_pointer>& places) {
  if (!value.is_structured()) return;
  for (const auto& member : value.items()) {
    places.push_back(place / member.key());
    ListPlaces(member.value(), place / member.key(), places);
  }
}

// Mostly of the same kind, since that gets past the reader and into the game.
Json OddValue(const Json& value, Dice& dice) {
  if (dice.Chance(0.15F)) return dice.Pick(std::vector<Json>{nullptr, true, 7, "odd", Json::array(), Json::object()});
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_string())
    return dice.Pick(std::vector<std::string>{"", "0", "-1", "{9}", value.get<std::string>() + "x"});
  // An empty object or array, of the same type as the old value.
  if (value.is_structured()) return Json(value.type());
  const double number = dice.Pick(kOddNumbers);
  // Whole numbers are stored as integers, since -1 would otherwise be written as -1.0 and be a
  // change of kind as well. 1e30 does not fit into 64 bits and stays a floating-point number, as
  // 0.5 does.
  return number == std::floor(number) && number < 1e10 ? Json(std::int64_t(number)) : Json(number);
}

void HarmAValue(Harm& harm, Dice& dice) {
  // The last argument lets the parser skip comments, which are then gone from the damaged file.
  Json root = Json::parse(harm.bytes, nullptr, true, true);
  std::vector<Json::json_pointer> places;
  ListPlaces(root, Json::json_pointer(), places);
  // With no member to harm, the bytes stay as they were and the description stays empty.
  if (places.empty()) return;
  const Json::json_pointer place = dice.Pick(places);
  if (Json& parent = root[place.parent_pointer()]; dice.Chance(0.25F)) {
    // An array's element is removed by its index and an object's member by its key. The cast to
    // void gives both branches one type, since removal by key returns a count.
    parent.is_array() ? parent.erase(ToInt(place.back())) : void(parent.erase(place.back()));
    harm.what = place.to_string() + " removed";
  } else {
    root[place] = OddValue(root[place], dice);
    harm.what = place.to_string() + " = " + root[place].dump();
  }
  harm.bytes = root.dump();
}

Harm ChooseHarm(Dice& dice) {
  const AssetFolders shipped;
  const std::string folder = dice.Pick(kDataFolders);
  Harm harm{.file = folder + "/" + dice.Pick(ListAssets(folder, ".json")) + ".json"};
  harm.bytes = ReadAsset(harm.file);
  const int at = dice.Range(0, int(harm.bytes.size()));
  // One harm in twenty cuts the file short, and one in twenty of the rest overwrites a byte. About
  // nine in ten change a value and leave valid JSON.
  if (dice.Chance(0.05F)) {
    harm.bytes.resize(at);
    harm.what = fmt::format("cut at byte {}", at);
  } else if (dice.Chance(0.05F)) {
    harm.bytes[at] = char(dice.Range(0, 256));
    harm.what = fmt::format("byte {} overwritten", at);
  } else {
    HarmAValue(harm, dice);
  }
  return harm;
}

// Returns to the lobby before each stop, as the stops are tapped from there, then fights in a
// random level for at most 15 seconds of game time.
void Tour(Session& session) {
  Menus menus(session);
  menus.Launch();
  for (const char* stop : kTourStops) {
    menus.GoToLobby();
    session.TapOn(stop);
    session.Wait(1);
  }
  menus.GoToLobby();
  menus.StartLevel(session.dice.Range(1, kTouristLevels + 2));
  const double end = Time::Now() + kTourFightSeconds;
  Fight(session, {.until = [end] { return Time::Now() > end; }});
}

// Answers with all that the game has complained of.
ChildEnd TourWith(const Harm& harm, const SessionOptions& options) {
  Session session(options);
  session.PrepareSave([] {
    CompleteLevels(kTouristLevels, 2);
    SeeEverything();
  });
  // The run that prepared the save is closed, because none may be open at the fork; the tour
  // launches its own in the child. The damaged folder is added after this, so that the save is
  // prepared with whole files.
  session.app.reset();
  session.options.extraAssets = {session.options.dataFolder / "damaged"};
  WriteFile(session.options.extraAssets.front() / harm.file, harm.bytes);
  return InChild([&] {
    try {
      Tour(session);
    } catch (const std::exception& error) {
      // Caught here and not left to InChild, which would answer with this message alone and lose
      // the faults noted before it.
      session.faults.emplace_back(error.what());
    }
    session.app.reset();
    std::string complaints;
    for (const std::string& fault : session.faults) complaints += fault + "\n";
    return complaints;
  });
}

// By its path, as two folders may hold files of one name; a list of a folder's files, as "Styles/{Hud.json,
// Lobby.json}", names each of them.
bool NamesFile(const std::string& answer, const std::string& file) {
  if (answer.find(file) != std::string::npos) return true;
  const std::string folder = file.substr(0, file.rfind('/') + 1) + "{";
  const std::string name = Path(file).filename().string();
  // For Styles/Hud.json this looks for "Styles/{", splits what follows up to the closing brace at
  // the commas, and compares each trimmed name with Hud.json. A list without it does not end the
  // search, as a later one may have it.
  for (std::size_t at = answer.find(folder); at != std::string::npos; at = answer.find(folder, at + 1)) {
    const std::size_t from = at + folder.size();
    for (const std::string& listed : Split(answer.substr(from, answer.find('}', from) - from), ',')) {
      if (Trim(listed) == name) return true;
    }
  }
  return false;
}

std::string Verdict(const Harm& harm, const ChildEnd& end) {
  if (!end.finished) return "crashed_or_hung";
  if (end.answer.empty()) return "ran_normally";
  return NamesFile(end.answer, harm.file) ? "named_the_file" : "other_error";
}

}  // namespace

bool Damage(Arguments& arguments, Json& report) {
  SessionOptions options = arguments.CommonOptions();
  options.framesPerSecond = kTourFramesPerSecond;
  const int rounds = arguments.Number("--rounds", 100);
  arguments.RejectRest();
  // A whole tour must finish without a complaint, or the complaints of the later rounds could not
  // be put down to their damage.
  if (const ChildEnd whole = TourWith({.file = "Unused.json"}, options); !whole.finished || !whole.answer.empty()) {
    Fail("the tour fails without any damage: {}", whole.answer);
  }
  // The seed goes up with the round and decides both the damage and the tour, so a round is
  // repeated by its printed seed with --rounds 1.
  for (int round = 0; round < rounds; ++round, ++options.seed) {
    Dice dice(options.seed);
    const Harm harm = ChooseHarm(dice);
    const ChildEnd end = TourWith(harm, options);
    const std::string verdict = Verdict(harm, end);
    report[verdict] = report.value(verdict, 0) + 1;
    fmt::print(stderr, "--seed {} --rounds 1: {}: {}: {} {}\n", options.seed, verdict, harm.file, harm.what,
               end.finished ? end.answer.substr(0, end.answer.find('\n')) : fmt::format("signal {}", end.signal));
  }
  return !report.contains("crashed_or_hung");
}

}  // namespace playtest
