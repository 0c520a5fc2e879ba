/*
 * Turns parsed sheets into the JSON texts that the game reads. Record builds one level: it first
 * spreads the waves over the lists of a Schedule, then sets those lists beside fields taken
 * straight from the sheet. LevelTable and PlayingMethodTable wrap such records, while IntroClips
 * writes camera tracks for the sheets that have a flight. The length of the flight is shared by
 * the tracks, their closing event and the delays in the first wave of zombies that wait.
 */
#include "sheets/Tables.h"

#include <nlohmann/json.hpp>

#include "engine/core/Document.h"

namespace forge {
namespace {

constexpr int kLevelsPerChapter = 10, kOrdinaryBreeds = 6;
constexpr double kFlightSeconds = 5;
constexpr float kGazeDistance = 25;

double Rounded(float value) { return std::round(double(value) * 100) / 100; }
Json Point(Vec3 v) { return {{"x", Rounded(v.x)}, {"y", Rounded(v.y)}, {"z", Rounded(v.z)}}; }
Json Position(const Placed& thing) { return Point(thing.at.position); }
Json Heading(const Placed& thing) { return Point(kUp * SignedAngle(thing.at.yaw)); }

template <class List, class Describe>
Json Each(const List& list, Describe describe) {
  Json records = Json::array();
  for (const auto& item : list) records.push_back(describe(item));
  return records;
}

// Reads the pose and the first pace unchecked, so the group must have both; Add sends only groups
// with a pose.
Json Waiting(const Group& group, int wave, double introSeconds) {
  // Only a spawn point draws an ordinary zombie at random, so those that wait get their looks here.
  const int id = int(group.breed) + (group.breed == Breed::ordinary ? group.line % kOrdinaryBreeds : 0);
  return {{"ZombiePosition", Position(group)},
          {"ZombieAngle", Heading(group)},
          {"ZombieID", std::to_string(id)},
          {"NormalBirthAction", *group.pose},
          {"InWave", wave},
          {"DelayTime", group.after + (wave == 1 ? introSeconds : 0)},
          {"MoveType", group.paces.front()}};
}

Json SpawnPoint(const Group& group, int wave) {
  // Counts how often each pace is listed: values 0, 0 and 2 give [2, 0, 1, 0]. A pace must convert
  // to 0..3 to stay inside the array.
  std::array<int, 4> weights{};
  for (const Pace pace : group.paces) ++weights[int(pace)];
  const Json batch{{"startTime", group.after},
                   {"zombieCount", group.count},
                   {"intervalTime", group.every},
                   {"time", group.LastEntry()},
                   {"zombieID", group.breed}};
  return {{"position", Position(group)},
          {"angle", Heading(group)},
          {"startMotionType", group.at.kind},
          {"spawnInfo", Json::array({batch})},
          {"wave", wave},
          {"MoveWeight", weights}};
}

Json Boss(const Group& group, int wave) {
  return {{"id", std::to_string(int(group.breed))},
          {"position", Position(group)},
          {"angle", Heading(group)},
          {"birthInWave", wave},
          {"birthTime", group.after}};
}

// The lists that the waves are spread over.
struct Schedule {
  explicit Schedule(const Sheet& sheet) : introSeconds(sheet.flight.empty() ? 0 : kFlightSeconds) {
    int number = 0;
    for (const Wave& wave : sheet.waves) Add(wave, ++number);
  }

  void Add(const Wave& wave, int number) {
    for (const Group& group : wave.groups) {
      // The boss test comes first, so a boss with a pose still lands among the bosses.
      if (group.IsBoss())
        bosses.push_back(Boss(group, number));
      else if (group.pose)
        waiting.push_back(Waiting(group, number, introSeconds));
      else
        spawnPoints.push_back(SpawnPoint(group, number));
    }
    for (const Leg& leg : wave.walk) {
      // Points are numbered from 1 straight through the waves: after two legs in wave 1, the first
      // leg of wave 2 is point 3.
      moves.push_back({{"wave", number},
                       {"point", moves.size() + 1},
                       {"delayMoveTime", leg.after},
                       {"moveSpeed", Rounded(leg.speed)},
                       {"position", Position(leg)}});
    }
  }

  double introSeconds;
  Json waiting = Json::array(), spawnPoints = Json::array(), bosses = Json::array(), moves = Json::array();
};

// Civilians come first: the game's search for the nearest one starts from the first of the list, armed or not.
Json People(std::vector<Bystander> people) {
  // Sorts its own copy, so the sheet keeps its order. The sort is stable, which leaves people of
  // the same kind as the sheet lists them.
  std::ranges::stable_sort(people, {}, &Bystander::Armed);
  return Each(people, [](const Bystander& person) {
    int index = 0;
    const auto stop = [&](const Leg& leg) {
      return Json{{"PointIndex", index++}, {"DelayTime", leg.after}, {"MovePosition", Position(leg)}};
    };
    return Json{{"NPCPointInfos", Each(person.walk, stop)},
                {"NPCPosition", Position(person)},
                {"NPCID", NameOf(person.person)},
                {"IsRun", person.runs},
                {"IsPant", person.pants},
                {"Exclude", person.Armed()}};
  });
}

Json DefendPoint(const DefendLine& line) {
  return {{"Position", Position(line)},
          {"Angle", Heading(line)},
          {"Scale", Point(kOne)},
          {"RunAwayCount", line.limit},
          {"RunAwayType", 1}};
}

Json StarCondition(const std::map<Star, int>& stars) {
  Json condition{{"fullBlood", stars.contains(Star::unhurt)}};
  for (const auto& [star, field] :
       {std::pair(Star::heads, "headshoot"), {Star::blasts, "explosionDie"}, {Star::holds, "runAway"}}) {
    // A star that is not asked for still writes both fields, as false and 0. With heads at 5,
    // headshoot is true and headshootCount is 5.
    condition[field] = stars.contains(star);
    condition[std::string(field) + "Count"] = stars.contains(star) ? stars.at(star) : 0;
  }
  return condition;
}

Json Record(const Sheet& sheet, int number) {
  const Schedule schedule(sheet);
  const auto barrier = [](const Placed& thing) {
    return Json{{"Position", Position(thing)}, {"Angle", Heading(thing)}};
  };
  // Barrel positions and angles are parallel lists, matched by index. A sheet without a defend
  // line still gets a DefendPoint, made from defaults. Without a boss, odd numbers get MusicFight1
  // and even ones MusicFight2.
  return {
      {"LvID", std::to_string(number)},
      {"GunType", sheet.gun},
      {"CameraPosAndRot", Json::array({Position(sheet.post), Point(sheet.CameraAngles())})},
      {"ZombieInfos", {{"zombieInfos", schedule.waiting}}},
      {"ArmamentInfo", Json::array()},
      {"NPCInfos", {{"NPCInfo", People(sheet.people)}}},
      {"ExplosionBarrelPosition", Each(sheet.barrels, Position)},
      {"ExplosionBarrelRot", Each(sheet.barrels, Heading)},
      {"ZombieWaveInfos", {{"zombieWaveInfos", schedule.spawnPoints}}},
      {"BarrierInfos", Each(sheet.barriers, barrier)},
      {"DefendPoint", DefendPoint(sheet.defend.value_or(DefendLine{}))},
      {"Weather", sheet.weather},
      {"HasVehicles", sheet.gun == Gun::rocket},
      {"BossInfos", {{"bossInfos", schedule.bosses}}},
      {"PlayerMoveInfos", {{"playerMoveInfo", schedule.moves}}},
      {"GoldAward", sheet.gold},
      {"DiamondAward", sheet.diamonds},
      {"StarCondition", StarCondition(sheet.stars)},
      {"StartMusic", "MusicIntro"},
      {"GameMusic", sheet.HasBoss() ? "MusicBoss" : fmt::format("MusicFight{}", 2 - number % 2)},
      {"Exclude", sheet.hidden},
  };
}

// Each stretch gets a share of the time between the even one and that of its length, so that the speed does not jump.
Json Track(std::string_view property, const std::vector<Vec3>& points) {
  // Distances of 3 and 8 weigh sqrt(4) = 2 and sqrt(9) = 3, so the marks 0, 2, 5 become times of
  // 0, 2 and 5 s. The added 1 gives even a repeated point some time. At least two points are
  // needed, as a lone one would divide zero by zero.
  std::vector<double> marks{0};
  for (std::size_t i = 1; i < points.size(); ++i)
    marks.push_back(marks.back() + std::sqrt(Distance(points[i - 1], points[i]) + 1));
  Json keys = Json::array();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 p = points[i];
    keys.push_back(
        {Rounded(float(kFlightSeconds * marks[i] / marks.back())), {Rounded(p.x), Rounded(p.y), Rounded(p.z)}});
  }
  return {{"property", property}, {"smooth", true}, {"ease", "InOut"}, {"keys", keys}};
}

Json Intro(const Sheet& sheet) {
  // The look ends on a point straight ahead along the same camera angles that Record writes, so
  // the flight finishes facing that way.
  const Vec3 gaze = sheet.CameraPosition() + Euler(sheet.CameraAngles()) * kForward * kGazeDistance;
  const Json end{{"time", kFlightSeconds}, {"name", "FinishMoveCameraEvent"}};
  return {{"tracks", {Track("position", sheet.FlightPath()), Track("lookAt", {sheet.sight, gaze})}},
          {"events", Json::array({end})}};
}

}  // namespace

std::string LevelTable(const std::vector<Sheet>& levels) {
  Json records = Json::array(), chapters = Json::array();
  for (const Sheet& sheet : levels) {
    // The size is still the number of levels before this one, so levels 1, 11 and 21 open
    // chapters, and the stars needed come from the opening sheet alone.
    if (records.size() % kLevelsPerChapter == 0)
      chapters.push_back({{"chapter", chapters.size() + 1}, {"needStar", sheet.starsNeeded}});
    records.push_back(Record(sheet, int(records.size()) + 1));
  }
  return Json{{"levelCfgs", records}, {"chapterInfo", chapters}}.dump();
}

std::string PlayingMethodTable(const Sheet& defend) {
  return Json{{"defendModeConfig", Json::array({Record(defend, 1)})}}.dump();
}

std::string IntroClips(const std::vector<Sheet>& levels) {
  // Starts as an object so that a set without flights gives {} and not null.
  Json clips = Json::object();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i].flight.empty()) clips[fmt::format("Level{}", i + 1)] = Intro(levels[i]);
  }
  return clips.dump();
}

}  // namespace forge
