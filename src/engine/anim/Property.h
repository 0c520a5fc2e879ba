#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

// The thing in the scene that a channel names, read and written as four numbers.
class Property {
 public:
  Property() = default;
  // Throws when there is no such thing, unless it is a bone.
  Property(Object& root, const Channel& channel);
  // Whether some object could have it, so that a misspelt one is the error of the file that names it.
  static bool CanAnimate(std::string_view property);

  // None once it has been destroyed; then there is nothing to read or write.
  Object* Owner() const { return kind == Kind::Field && !component ? nullptr : object.Peek(); }
  bool IsQuaternion() const { return kind == Kind::BoneRotation; }
  // Has to be written after the object's position.
  bool IsLookAt() const { return kind == Kind::LookAt; }

  Vec4 Get() const { return part ? Vec4(GetWhole()[*part]) : GetWhole(); }
  void Set(Vec4 value) const;

 private:
  enum class Kind { Position, Rotation, Scale, LookAt, Active, BoneRotation, Field };
  struct Name;

  bool FindField(std::string_view componentName, std::string_view fieldName);
  Vec4 GetWhole() const;
  void SetWhole(Vec4 value) const;

  Kind kind = Kind::Position;
  Ref<Object> object;
  Ref<Component> component;
  FieldPointer field;
  std::optional<int> part;
};

}  // namespace engine
