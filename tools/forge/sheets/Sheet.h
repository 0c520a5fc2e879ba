#pragma once

#include "engine/core/Error.h"
#include "survey/Survey.h"

// A level as its sheet describes it, with every position in the world. docs/levels.md explains the lines.
namespace forge {

// In the order of the game's own enumerations.
NAMED_ENUM(Gun, sniper, rifle, rocket = 3, heavy);
NAMED_ENUM(Pace, shamble, walk, jog, sprint);
NAMED_ENUM(Pose, wandering, lying, feeding, standing);
NAMED_ENUM(Breed, ordinary = 10001, helmeted = 20001, fast, exploding, big, butcher = 30001, colonel);
NAMED_ENUM(Person, Civilian1, Civilian2, Civilian3, AllyPistol, AllyRifle);
NAMED_ENUM(Star, unhurt, heads, blasts, holds);

// What one line of a sheet puts somewhere.
struct Placed {
  int line = 0;
  Mark at;
};

// Zombies that enter at one spot, or that are there from the start in a pose.
struct Group : Placed {
  bool IsBoss() const { return breed >= Breed::butcher; }
  float LastEntry() const { return after + float((count - 1) * every); }

  std::optional<Pose> pose;
  Breed breed = Breed::ordinary;
  int count = 1;
  int every = 3;  // seconds
  float after = 0;
  std::vector<Pace> paces;
};

struct Leg : Placed {
  float after = 0;
  float speed = 2;
};

struct Wave {
  std::vector<Leg> walk;
  std::vector<Group> groups;
};

struct Bystander : Placed {
  bool Armed() const { return person >= Person::AllyPistol; }

  Person person = Person::Civilian1;
  bool runs = false, pants = false;
  std::vector<Leg> walk;
};

struct DefendLine : Placed {
  int limit = 0;
};

struct Sheet {
  // Fails with the sheet's name and line.
  static Sheet Parse(std::string_view text, std::string name, const Survey& survey);
  template <class... Args>
  [[noreturn]] void Reject(int line, fmt::format_string<Args...> reason, Args&&... args) const {
    Fail("{}:{}: {}", name, line, fmt::format(reason, std::forward<Args>(args)...));
  }

  Vec3 CameraAngles() const;
  Vec3 CameraPosition() const;
  // The camera's way through the intro, which ends where play begins.
  std::vector<Vec3> FlightPath() const;
  int ZombieCount() const;
  bool HasBoss() const;

  std::string name;
  const Place* place = nullptr;
  Gun gun = Gun::rifle;
  int weather = 0;
  int gold = 0, diamonds = 0;
  int starsNeeded = 0;
  bool hidden = false;
  std::map<Star, int> stars;
  Placed post;
  Vec3 facing;
  std::vector<Placed> flight;
  Vec3 sight;  // what the flight looks at first
  std::optional<DefendLine> defend;
  std::vector<Placed> barrels, barriers;
  std::vector<Bystander> people;
  std::vector<Wave> waves;
};

}  // namespace forge
