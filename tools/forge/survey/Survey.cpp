/*
 * Saves the survey of the town as JSON, reads it back, and tests points and rays against its
 * turned boxes. Pack and UnpackPlace mirror each other and read marks and solids by position, so a
 * change to one needs the same change in the other. Contains and Meet turn the query into the
 * box's own frame, where its sides lie along the axes.
 */
#include "survey/Survey.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace forge {
namespace {

using Data = nlohmann::json;

Data Pack(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Unpack(const Data& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

Data Pack(const Place& place) {
  // Typed explicitly, so that a place without marks or solids gives {} and [] rather than null.
  Data marks = Data::object(), solids = Data::array();
  // The kind is stored as a number, so reordering MarkKind changes the meaning of saved files.
  for (const auto& [name, mark] : place.marks) marks[name] = {int(mark.kind), Pack(mark.position), mark.yaw};
  for (const Solid& box : place.solids)
    solids.push_back({Pack(box.centre), Pack(box.size), Pack(ToEuler(box.rotation))});
  return {{"district", place.district}, {"origin", Pack(place.origin)}, {"marks", marks}, {"solids", solids}};
}

Place UnpackPlace(const Data& data) {
  Place place{data.at("district"), Unpack(data.at("origin"))};
  for (const auto& [name, mark] : data.at("marks").items())
    place.marks[name] = {mark.at(0), Unpack(mark.at(1)), mark.at(2)};
  for (const Data& box : data.at("solids")) {
    place.solids.push_back({Unpack(box.at(0)), Unpack(box.at(1)), Euler(Unpack(box.at(2)))});
  }
  return place;
}

}  // namespace

bool Solid::Contains(Vec3 point) const {
  // For a unit quaternion the conjugate is the inverse. Points on the surface count as inside.
  return glm::all(glm::lessThanEqual(glm::abs(glm::conjugate(rotation) * (point - centre)), size / 2.0F));
}

std::optional<float> Solid::Meet(const Ray& ray) const {
  const Quat back = glm::conjugate(rotation);
  const Vec3 origin = back * (ray.origin - centre), direction = back * ray.direction;
  // Starting at 0 gives 0 from inside and rules out a box behind the ray, whose `leave` is
  // negative.
  float enter = 0, leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // Along one axis, a box of size 2 seen from -5 in direction 1 gives 4 and 6. A zero direction
    // gives infinities: of opposite sign between the two sides, which limits nothing, of equal
    // sign outside them, which is a miss.
    const float a = (-size[axis] / 2 - origin[axis]) / direction[axis];
    const float b = (size[axis] / 2 - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Survey Survey::Read(const Path& file) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
  // below.
  const Data data = Data::parse(ReadFile(file), nullptr, false);
  if (!data.is_object()) Fail("{}: not a survey of the town", file.string());
  Survey survey;
  for (const auto& [name, place] : data.items()) survey.places[name] = UnpackPlace(place);
  return survey;
}

void Survey::Write(const Path& file) const {
  Data data;
  for (const auto& [name, place] : places) data[name] = Pack(place);
  WriteFile(file, data.dump());
}

}  // namespace forge
