/*
 * Reads the text of a level sheet into a Sheet, one line at a time. Each line becomes a Words, a
 * cursor which the Read functions move from left to right. Lines before the first "wave" are
 * settings, and all later ones belong to the latest wave. Optional words are tried with Take or
 * Maybe, which stay put when nothing matches; Word, Expect and OneOf reject the line instead. The
 * place must come before any line with a spot, and what is still lacking is found only after the
 * last line.
 */
#include "sheets/Sheet.h"

#include "engine/core/Strings.h"

namespace forge {
namespace {

constexpr int kWeathers = 5;

// The words of one line, taken from the left.
class Words {
 public:
  Words(std::string_view text, int line, const Sheet& sheet) : line(line), sheet(sheet) {
    // Everything from a # on is a remark; without one the whole line is taken.
    words = Split(Trim(text.substr(0, text.find('#'))), ' ');
    // Several spaces in a row leave empty words behind.
    std::erase(words, "");
  }

  bool More() const { return next < words.size(); }
  // The comparison merely lets the step forward be part of the condition; it happens only after a
  // match.
  bool Take(std::string_view word) { return More() && words[next] == word && ++next > 0; }

  // The reference stays good while further words are read, because the list does not change after
  // construction.
  const std::string& Word() {
    if (!More()) sheet.Reject(line, "the line ends too early");
    return words[next++];
  }

  void Expect(std::string_view word) {
    if (const std::string& found = Word(); found != word) sheet.Reject(line, R"(expected "{}", not "{}")", word, found);
  }

  template <class E>
  std::optional<E> Maybe() {
    const auto value = More() ? NamesOf(E{}).Find(words[next]) : std::nullopt;
    if (!value) return {};
    ++next;
    return E(*value);
  }

  template <class E>
  E OneOf() {
    if (const auto value = Maybe<E>()) return *value;
    // Maybe has not moved on, so Word yields the very word that did not fit, or rejects the line
    // itself if there is none.
    sheet.Reject(line, R"("{}" is none of {})", Word(), NamesOf(E{}).List());
  }

  float Number() { return Number(Word()); }

  int Count() {
    const std::string& word = Word();
    const auto count = ParseInt(word);
    // An unreadable word counts as 0, so it fails together with zero and negative numbers.
    if (count.value_or(0) < 1) sheet.Reject(line, R"("{}" is not a whole number above 0)", word);
    return *count;
  }

  // A mark's name, "x,z" or "x,y,z", perhaps with a heading.
  Placed Spot() {
    if (!sheet.place) sheet.Reject(line, "the place must be named first");
    const std::string& word = Word();
    // The comma decides: "gate" is looked up among the marks, "3,-4" is measured from the place's
    // origin.
    Placed spot{line, word.find(',') == std::string::npos ? Named(word) : Measured(Split(word, ','))};
    // Added to the heading the spot already has: a measured point starts at 180, so "turned 90"
    // makes it 270.
    if (Take("turned")) spot.at.yaw += Number();
    return spot;
  }

  const int line;

 private:
  float Number(const std::string& word) const {
    const auto number = ParseFloat(word);
    if (!number) sheet.Reject(line, R"("{}" is not a number)", word);
    return *number;
  }

  Mark Named(const std::string& word) const {
    const auto mark = sheet.place->marks.find(word);
    if (mark == sheet.place->marks.end()) sheet.Reject(line, R"(the place has no mark "{}")", word);
    return mark->second;
  }

  Mark Measured(const std::vector<std::string>& parts) const {
    if (parts.size() > 3) sheet.Reject(line, "a point has two or three numbers");
    // The first number is x and the last is z in both forms; with two numbers the height is 0.
    const Vec3 point(Number(parts.front()), parts.size() == 3 ? Number(parts[1]) : 0, Number(parts.back()));
    return {.position = sheet.place->origin + point, .yaw = 180};
  }

  const Sheet& sheet;
  std::vector<std::string> words;
  std::size_t next = 0;
};

// The order is fixed: after "after 2" a "speed 3" is no longer taken, and Parse rejects the line
// for it.
Leg ReadLeg(Words& words) {
  Leg leg{words.Spot()};
  if (words.Take("speed")) leg.speed = words.Number();
  if (words.Take("after")) leg.after = words.Number();
  return leg;
}

Bystander ReadBystander(Words& words, Person person) {
  Bystander bystander{words.Spot(), person};
  bystander.runs = words.Take("runs");
  bystander.pants = words.Take("pants");
  while (words.Take("to")) bystander.walk.push_back(ReadLeg(words));
  return bystander;
}

Group ReadGroup(Words& words, std::optional<Pose> pose) {
  Group group{words.Spot(), pose};
  // A group in a pose has no number on its line and keeps the count of 1.
  if (!pose) group.count = words.Count();
  group.breed = words.Maybe<Breed>().value_or(Breed::ordinary);
  while (const auto pace = words.Maybe<Pace>()) group.paces.push_back(*pace);
  // Groups read here have at least one pace.
  if (group.paces.empty()) group.paces = {Pace::walk};
  if (words.Take("every")) group.every = words.Count();
  if (words.Take("after")) group.after = words.Number();
  return group;
}

void ReadStars(Words& words, Sheet& sheet) {
  while (words.More()) {
    const Star star = words.OneOf<Star>();
    // Unhurt takes no number but is still entered, as it counts among the conditions. A star named
    // twice keeps one entry with the later number, so it cannot make up the two that a level
    // needs.
    sheet.stars[star] = star == Star::unhurt ? 0 : words.Count();
  }
}

void ReadSpots(Words& words, std::vector<Placed>& spots) {
  while (words.More()) spots.push_back(words.Spot());
}

void ReadPlace(Words& words, Sheet& sheet, const Survey& survey) {
  const std::string& name = words.Word();
  if (!survey.places.contains(name)) sheet.Reject(words.line, R"(the town has no place "{}")", name);
  // Points into the survey, which must therefore outlive the sheet.
  sheet.place = &survey.places.at(name);
}

void ReadFlight(Words& words, Sheet& sheet) {
  // Takes at least one spot. If "watching" never comes, Spot runs out of words and rejects the
  // line.
  do sheet.flight.push_back(words.Spot());
  while (!words.Take("watching"));
  sheet.sight = words.Spot().at.position;
}

void ReadSetting(Words& words, Sheet& sheet, const Survey& survey) {
  // A person's line starts with the kind of person, so this is tried before the names of the
  // settings.
  if (const auto person = words.Maybe<Person>()) return sheet.people.push_back(ReadBystander(words, *person));
  // The readers hold references to this call's arguments and are used before it returns. A
  // repeated setting replaces the earlier value, while flights, barrels and barriers add to their
  // lists.
  const std::map<std::string_view, std::function<void()>> readers{
      {"place", [&] { ReadPlace(words, sheet, survey); }},
      {"gun", [&] { sheet.gun = words.OneOf<Gun>(); }},
      {"weather", [&] { sheet.weather = words.Count(); }},
      {"award", [&] { sheet.gold = words.Count(), sheet.diamonds = words.Count(); }},
      {"needs", [&] { sheet.starsNeeded = words.Count(); }},
      {"stars", [&] { ReadStars(words, sheet); }},
      {"stand", [&] { sheet.post = words.Spot(), words.Expect("facing"), sheet.facing = words.Spot().at.position; }},
      {"hidden", [&] { sheet.hidden = true; }},
      {"flight", [&] { ReadFlight(words, sheet); }},
      {"defend", [&] { sheet.defend = {words.Spot()}, words.Expect("limit"), sheet.defend->limit = words.Count(); }},
      {"barrels", [&] { ReadSpots(words, sheet.barrels); }},
      {"barriers", [&] { ReadSpots(words, sheet.barriers); }},
  };
  const std::string& word = words.Word();
  if (!readers.contains(word)) sheet.Reject(words.line, R"(no setting is called "{}")", word);
  readers.at(word)();
}

void ReadEvent(Words& words, Wave& wave) {
  if (words.Take("move")) return wave.walk.push_back(ReadLeg(words));
  const auto pose = words.Maybe<Pose>();
  // Without a pose the line must read like "from gate 5", with a count after the spot.
  if (!pose) words.Expect("from");
  wave.groups.push_back(ReadGroup(words, pose));
}

void RequireAllSettings(const Sheet& sheet) {
  // The defaults fail these tests, so a missing line is noticed as well: weather, gold and the
  // post's line start at 0, which no reader stores. A post also implies a place, since Spot
  // demands one.
  const std::pair<bool, std::string_view> needs[] = {
      {sheet.weather >= 1 && sheet.weather <= kWeathers, "a weather from 1 to 5"},
      {sheet.gold > 0, "an award"},
      {sheet.stars.size() == 2, "two star conditions"},
      {sheet.post.line > 0, "a spot to stand on"},
      {!sheet.waves.empty() && std::ranges::none_of(sheet.waves, [](const Wave& wave) { return wave.groups.empty(); }),
       "waves that all have zombies"},
  };
  for (const auto& [met, need] : needs) {
    if (!met) Fail("{}: a level needs {}", sheet.name, need);
  }
}

}  // namespace

Sheet Sheet::Parse(std::string_view text, std::string name, const Survey& survey) {
  Sheet sheet{.name = std::move(name)};
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    // Empty lines are counted too, so that messages give the line as it stands in the sheet.
    Words words(line, ++number, sheet);
    if (!words.More()) continue;
    if (words.Take("wave")) {
      sheet.waves.emplace_back();
    } else if (sheet.waves.empty()) {
      ReadSetting(words, sheet, survey);
    } else {
      ReadEvent(words, sheet.waves.back());
    }
    // Readers stop at the first word they do not know, so misspelt or misplaced options end up
    // here.
    if (words.More()) sheet.Reject(number, R"("{}" does not belong here)", words.Word());
  }
  RequireAllSettings(sheet);
  return sheet;
}

}  // namespace forge
