/*
 * Tests a sheet against the solids and the navigation mesh of its place and gathers a message for
 * each broken rule. Faults follows the waves in order and collects the spots where the player
 * stands: zombies are judged from the spot that belongs to their wave, barrels and people from any
 * of them. Sight and collision come down to straight rays through Blocked, and footing to
 * Walkable. Require only takes note and lets the inspection go on, so later steps must cope with
 * what failed before.
 */
#include "sheets/Inspector.h"

#include <utility>

#include "engine/core/Strings.h"
#include "kit/Shapes.h"

namespace forge {
namespace {

constexpr float kEyeHeight = 1.48F, kChestHeight = 1.2F, kHeadHeight = 1.65F, kKneeHeight = 0.55F, kBarrelHeight = 0.8F;
constexpr float kFooting = 0.35F;       // how far from the mesh a spot may lie
constexpr float kCameraOrbit = 1.75F;   // the camera's distance from the player, and its near plane
constexpr float kUnnoticedBeyond = 42;  // metres, at which a zombie may appear in the open
constexpr float kLeapSpeed = 4, kGravity = 9.81F;
constexpr int kLongestUnseen = 16, kShortestSeen = 5;  // metres of a zombie's way
constexpr int kFlightSteps = 12;
constexpr Vec3 kBarrier{3, 1.3F, 0.7F};

bool Meets(const std::vector<Solid>& solids, Vec3 from, Vec3 to) {
  const Ray ray{from, Direction(from, to)};
  const float reach = Distance(from, to);
  // A hit counts only when it lies before `to`; a ray that meets nothing is taken as infinitely
  // long.
  return std::ranges::any_of(solids, [&](const Solid& solid) { return solid.Meet(ray).value_or(INFINITY) < reach; });
}

// Needs a route with at least one point. A way of 2.5 metres adds points at 1, 2 and 2.5, and a
// corner already reached adds none.
void AddSteps(std::vector<Vec3>& route, Vec3 to) {
  while (Distance(route.back(), to) > 0.01F) route.push_back(MoveTowards(route.back(), to, 1));
}

}  // namespace

std::vector<std::string> Inspector::Faults() {
  InspectRules();
  InspectCamera();
  std::vector<Vec3> posts{sheet.post.at.position};
  for (const Wave& wave : sheet.waves) {
    // A copy, taken before the walk adds further posts.
    const Vec3 start = posts.back();
    for (const Leg& leg : wave.walk) {
      InspectLeg(posts.back(), leg);
      posts.push_back(leg.at.position);
    }
    for (const Group& group : wave.groups) {
      Require(!group.IsBoss() || (&wave == &sheet.waves.back() && wave.walk.empty() && group.count == 1), group.line,
              "a boss comes alone on its line, in the last wave, while the player stands still");
      // A group without delay is judged from where the wave finds the player, a delayed one from
      // the end of the walk.
      InspectEntrance(group, group.after > 0 ? posts.back() : start);
      InspectApproach(group, posts.back());
    }
  }
  InspectFurniture(posts);
  InspectPeople(posts);
  return faults;
}

void Inspector::InspectRules() {
  const int line = sheet.post.line;
  // An empty list of people counts as all armed, so without a line it gives no bait.
  const bool bait = sheet.defend || !std::ranges::all_of(sheet.people, &Bystander::Armed);
  Require(bait || !(sheet.hidden || sheet.gun == Gun::rocket), line,
          "zombies that ignore the player need a civilian or a line");
  for (const auto& [star, count] : sheet.stars) {
    Require(star != Star::holds || (sheet.defend && count <= sheet.defend->limit), line,
            "\"holds\" needs a line with a limit as high");
    Require(count <= sheet.ZombieCount(), line, "a star asks for more zombies than there are");
  }
}

void Inspector::InspectCamera() {
  // The first post is checked as a leg of no length: floor and camera are tested, the walk is
  // skipped.
  InspectLeg(sheet.post.at.position, {sheet.post});
  if (sheet.flight.empty()) return;
  const std::vector<Vec3> path = Spline(sheet.FlightPath(), kFlightSteps);
  const auto collides = [&](Vec3 from, Vec3 to) { return Blocked(from, to); };
  // Tests each pair of neighbouring points and returns the end when no piece of the path is
  // blocked.
  Require(std::ranges::adjacent_find(path, collides) == path.end(), sheet.flight.front().line,
          "the flight runs into the scenery");
}

void Inspector::InspectLeg(Vec3 from, const Leg& leg) {
  const Vec3 to = leg.at.position, eye = to + kUp * kEyeHeight;
  Require(sheet.gun == Gun::rocket || Blocked(to + kUp * 0.1F, to - kUp * 0.1F), leg.line,
          "the player has no floor here");
  Require(from == to || !Blocked(from + kUp * kKneeHeight, to + kUp * kKneeHeight), leg.line,
          "the player would walk through something");
  // Eight directions around the eye, 45 degrees apart.
  for (float yaw = 0; yaw < 360; yaw += 45) {
    Require(!Blocked(eye, eye + Euler(0, yaw, 0) * kForward * kCameraOrbit), leg.line,
            "the camera would swing into a wall");
  }
}

void Inspector::InspectFurniture(const std::vector<Vec3>& posts) {
  std::vector<Solid> barriers;
  for (const Placed& barrier : sheet.barriers) {
    Require(Walkable(barrier.at.position), barrier.line, "a barrier is not on open ground");
    // A barrier's position is its base, while the solid is placed by its middle, 0.65 higher.
    barriers.push_back({barrier.at.position + kUp * kBarrier.y / 2.0F, kBarrier, Euler(0, barrier.at.yaw, 0)});
  }
  for (const Placed& barrel : sheet.barrels) {
    const auto seen = [&](Vec3 post) {
      // Sees knows only the solids of the place, so the sheet's own barriers are tested
      // separately.
      return Sees(post, barrel.at.position, kBarrelHeight) &&
             !Meets(barriers, post + kUp * kEyeHeight, barrel.at.position + kUp * kBarrelHeight);
    };
    // Relative to the place again, as points are written in the sheet.
    const Vec3 at = barrel.at.position - sheet.place->origin;
    Require(Walkable(barrel.at.position) && std::ranges::any_of(posts, seen), barrel.line,
            fmt::format("the barrel at {:g},{:g} is not in the open", at.x, at.z));
  }
}

void Inspector::InspectPeople(const std::vector<Vec3>& posts) {
  for (const Bystander& person : sheet.people) {
    Vec3 at = person.at.position;
    Require(Walkable(at), person.line, "this person is not on open ground");
    for (const Leg& leg : person.walk) {
      // `at` moves on to the new stop and `from` keeps the old one, so each leg starts where the
      // last ended.
      const Vec3 from = std::exchange(at, leg.at.position);
      const auto seen = [&](Vec3 post) { return Sees(post, at, kChestHeight); };
      Require(Walkable(at) && surface.FindPath(from, at).status == PathStatus::Complete, person.line,
              "this person cannot walk there");
      Require(std::ranges::any_of(posts, seen), person.line, "this person stops out of the player's sight");
    }
  }
}

void Inspector::InspectEntrance(const Group& group, Vec3 post) {
  const Vec3 at = group.at.position;
  Require(Walkable(at), group.line, "zombies cannot stand here");
  if (group.pose || group.IsBoss()) return;
  // Relies on the order of MarkKind: entrances come up to and including Down.
  Require(group.at.kind <= MarkKind::Down, group.line, "this is not an entrance");
  const bool noticed =
      group.at.kind == MarkKind::Stand && Distance(post, at) < kUnnoticedBeyond && Sees(post, at, kHeadHeight);
  Require(!noticed, group.line, "zombies would appear before the player's eyes");
}

void Inspector::InspectApproach(const Group& group, Vec3 post) {
  const std::vector<Vec3> route = Route(group.at.position, TargetOf(group, post));
  Require(!route.empty(), group.line, "these zombies cannot reach their target");
  // Require does not stop the inspection, and the last point is read below.
  if (route.empty()) return;
  const auto seen = [&](Vec3 feet) { return Sees(post, feet, kChestHeight); };
  // Steps are at most a metre long, so the index of the first visible point stands for metres
  // walked. If none is visible the index is the route's length, and the next check reports even a
  // short route.
  Require(std::ranges::find_if(route, seen) - route.begin() <= kLongestUnseen, group.line,
          "these zombies stay out of sight for too long");
  Require(std::ranges::count_if(route, seen) >= kShortestSeen && seen(route.back()), group.line,
          "these zombies cannot be shot before and while they attack");
}

// As the game chooses: the nearest of the player, the civilians and the line.
Vec3 Inspector::TargetOf(const Group& group, Vec3 post) const {
  Vec3 target = post;
  if (group.IsBoss()) return target;
  // When the zombies ignore the player he is infinitely far, so any line or unarmed civilian wins.
  // He remains the target if there is neither.
  float nearest = sheet.hidden || sheet.gun == Gun::rocket ? INFINITY : Distance(group.at.position, post);
  // The distance counts to where a person starts, but the route leads to where the walk ends. On a
  // tie the earlier candidate stays.
  const auto consider = [&](Vec3 start, Vec3 end) {
    const float distance = Distance(group.at.position, start);
    if (distance < nearest) nearest = distance, target = end;
  };
  if (sheet.defend) consider(sheet.defend->at.position, sheet.defend->at.position);
  for (const Bystander& person : sheet.people) {
    if (!person.Armed())
      consider(person.at.position, person.walk.empty() ? person.at.position : person.walk.back().at.position);
  }
  return target;
}

std::vector<Vec3> Inspector::Route(Vec3 from, Vec3 to) const {
  std::vector<Vec3> route{from};
  NavPath path = surface.FindPath(from, to);
  if (path.status == PathStatus::Partial) {
    // The mesh does not connect the two, so the zombie walks straight towards the target until the
    // mesh ends and leaps from there.
    AddSteps(route, surface.Raycast(from, to));
    const Vec3 edge = route.back();
    const float drop = std::max(edge.y - to.y, 0.0F);
    // Time of a leap that starts upwards at 4 metres a second and ends `drop` lower. For a drop of
    // 3 metres that is (4 + 8.65) / 9.81, about 1.29 seconds; on level ground about 0.82.
    const float seconds = (kLeapSpeed + std::sqrt(kLeapSpeed * kLeapSpeed + 2 * kGravity * drop)) / kGravity;
    const Vec3 landing = edge + Flat(Direction(edge, to)) * kLeapSpeed * seconds - kUp * drop;
    // The leap is tested as a straight line a metre above edge and landing, not along its arc.
    if (!Walkable(landing) || Blocked(edge + kUp, landing + kUp)) return {};
    path = surface.FindPath(landing, to);
  }
  if (path.status != PathStatus::Complete || Distance(path.corners.back(), to) > 1) return {};
  // After a leap the steps also run through the air from the edge, so that stretch counts towards
  // the metres in InspectApproach.
  for (const Vec3& corner : path.corners) AddSteps(route, corner);
  return route;
}

bool Inspector::Blocked(Vec3 from, Vec3 to) const { return Meets(sheet.place->solids, from, to); }

bool Inspector::Sees(Vec3 post, Vec3 feet, float height) const {
  return !Blocked(post + kUp * kEyeHeight, feet + kUp * height);
}

bool Inspector::Walkable(Vec3 point) const {
  const auto nearest = surface.NearestPoint(point, 1);
  return nearest && Distance(*nearest, point) < kFooting;
}

void Inspector::Require(bool holds, int line, std::string_view fault) {
  if (holds) return;
  std::string message = fmt::format("{}:{}: {}", sheet.name, line, fault);
  // Checks in a loop can fail repeatedly, such as the eight camera directions of one leg; the same
  // message is kept once.
  if (!Contains(faults, message)) faults.push_back(std::move(message));
}

}  // namespace forge
