/*
 * Ties the name of a channel to a part of an object's transform, its active switch or a field of a
 * component, and reads and writes any of them as four numbers. The constructor splits the name and
 * finds the target; reading and writing then go by `kind`, where Widen and Narrow convert the
 * fields. A name that ends in one part changes that number and keeps the others.
 */
#include "engine/anim/Property.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

// The index found here is cast to Kind, so the order must match its enumerators.
constexpr std::array<std::string_view, 5> kObjectProperties{"position", "rotation", "scale", "lookAt", "active"};
constexpr std::string_view kPartNames = "xyzwrgba";

Vec4 Widen(std::monostate) { return {}; }
Vec4 Widen(const bool* field) { return Vec4(*field ? 1 : 0); }
Vec4 Widen(const float* field) { return Vec4(*field); }
Vec4 Widen(const Vec2* field) { return {*field, 0, 0}; }
Vec4 Widen(const Vec3* field) { return {*field, 0}; }
Vec4 Widen(const Vec4* field) { return *field; }
Vec4 Widen(const Color* field) { return {field->r, field->g, field->b, field->a}; }

void Narrow(Vec4, std::monostate) {}
// A mixed flag switches halfway: 0.5 already counts as on.
void Narrow(Vec4 value, bool* field) { *field = value.x >= 0.5F; }
void Narrow(Vec4 value, float* field) { *field = value.x; }
void Narrow(Vec4 value, Color* field) { *field = {value.r, value.g, value.b, value.a}; }
template <int N>
void Narrow(Vec4 value, glm::vec<N, float>* field) {
  *field = glm::vec<N, float>(value);
}

// Of the two ways to write a rotation, the one that lets a lid pitch past the vertical.
Vec3 PlainAngles(Quat rotation) {
  const auto signedAngles = [](Vec3 a) { return Vec3(SignedAngle(a.x), SignedAngle(a.y), SignedAngle(a.z)); };
  const Vec3 angles = signedAngles(ToEuler(rotation));
  const bool upsideDown = std::abs(angles.y) > 90 && std::abs(angles.z) > 90;
  // Angles of (80, 180, 180) turn into (100, 0, 0), the same rotation as a plain pitch.
  return upsideDown ? signedAngles({180 - angles.x, angles.y + 180, angles.z + 180}) : angles;
}

}  // namespace

// "position", or "Component.field", either of which may end in one part such as ".x".
struct Property::Name {
  explicit Name(std::string_view property) : names(Split(property, '.')) {
    const auto letter = names.back().size() == 1 ? kPartNames.find(names.back()) : std::string_view::npos;
    if (names.size() > 1 && letter != std::string_view::npos) {
      // Colour letters share the numbers of the axes: "g" stands at 5 and gives 1, as "y" does.
      part = int(letter % 4);
      names.pop_back();
    }
    const auto found = std::ranges::find(kObjectProperties, names[0]);
    // Tested after the part is taken off, so "position.x" is the object's own, but
    // "Panel.position" is left to be a component's field.
    if (names.size() == 1 && found != kObjectProperties.end()) own = Kind(found - kObjectProperties.begin());
  }

  std::vector<std::string> names;
  std::optional<int> part;
  std::optional<Kind> own;
};

Property::Property(Object& root, const Channel& channel) : object(root) {
  if (!channel.path.empty()) object = channel.bone ? root.FindChild(channel.path) : root.Child(channel.path);
  const Name name(channel.property);
  part = name.part;
  if (name.own) {
    kind = *name.own;
    // Bones are mixed as quaternions, other objects as angles.
    if (channel.bone && kind == Kind::Rotation) kind = Kind::BoneRotation;
  } else if (name.names.size() != 2 || !FindField(name.names[0], name.names[1])) {
    Fail("{}", object->Lacking(fmt::format("\"{}\" to animate", channel.property)));
  }
}

bool Property::CanAnimate(std::string_view property) {
  if (property.empty()) return false;
  const Name name(property);
  if (name.own) return true;
  if (name.names.size() != 2) return false;
  // A component that this program does not know, as the game's in the engine's own tests, is left to the binding.
  const ComponentMaker make = FindComponentMaker(name.names[0]);
  // No object is at hand, so the field is looked for in a component made just for this.
  return !make || !std::holds_alternative<std::monostate>(Fields::Locate(*make(), name.names[1]));
}

// The first component of the type decides, even if it lacks the field. `field` points into that
// component and is of use only while it lives.
bool Property::FindField(std::string_view componentName, std::string_view fieldName) {
  for (const auto& candidate : object->Components()) {
    if (TypeName(typeid(*candidate)) != componentName) continue;
    kind = Kind::Field;
    component = candidate.get();
    field = Fields::Locate(*candidate, fieldName);
    return !std::holds_alternative<std::monostate>(field);
  }
  return false;
}

void Property::Set(Vec4 value) const {
  if (!part) return SetWhole(value);
  // Reads the whole value first: setting "position.y" to 3 at (1, 2, 5) writes (1, 3, 5).
  Vec4 whole = GetWhole();
  whole[*part] = value.x;
  SetWhole(whole);
}

Vec4 Property::GetWhole() const {
  const Quat rotation = object->LocalRotation();
  switch (kind) {
    case Kind::Position:
      return {object->LocalPosition(), 0};
    case Kind::Rotation:
      return {PlainAngles(rotation), 0};
    case Kind::Scale:
      return {object->LocalScale(), 0};
    case Kind::LookAt:
      // Reading gives a point straight ahead, so that writing it back keeps the object facing the
      // same way.
      return {object->Position() + object->Forward(), 0};
    case Kind::Active:
      return Vec4(object->IsSwitchedOn() ? 1 : 0);
    case Kind::BoneRotation:
      // The order x, y, z, w must agree with SetWhole and with Pose::Posed, which build the
      // quaternion from it.
      return {rotation.x, rotation.y, rotation.z, rotation.w};
    case Kind::Field:
      break;
  }
  return std::visit([](auto pointer) { return Widen(pointer); }, field);
}

void Property::SetWhole(Vec4 value) const {
  switch (kind) {
    case Kind::Position:
      return object->SetLocalPosition(value);
    case Kind::Rotation:
      return object->SetLocalEuler(value);
    case Kind::Scale:
      return object->SetLocalScale(value);
    case Kind::LookAt:
      return object->LookAt(value);
    case Kind::Active:
      return object->SetActive(value.x >= 0.5F);
    case Kind::BoneRotation:
      return object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Kind::Field:
      return std::visit([=](auto pointer) { Narrow(value, pointer); }, field);
  }
}

}  // namespace engine
