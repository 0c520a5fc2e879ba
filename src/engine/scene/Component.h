#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Object.h"

// In a component's source file, inside its namespace: lets templates use it under its class name.
#define REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = engine::RegisterComponent(#Type, engine::MakeComponent<Type>)

namespace engine {

// Behaviour attached to an object. An error in one of its callbacks is reported, and ends that callback only.
class Component : public Entity {
 public:
  // The fields that a template sets. It is also asked when an animation looks for a field, so it has no side effects.
  virtual void Describe(Fields& /*fields*/) {}
  // An event of a clip that plays on this object.
  virtual void OnClipEvent(std::string_view /*name*/) {}

  Object& Owner() const { return *owner; }
  std::size_t Kind() const { return kind; }  // a small number for its class

  // Shorthands for the owner's.
  const std::string& Name() const { return owner->name; }
  Vec3 Position() const { return owner->Position(); }
  void SetActive(bool on) const { owner->SetActive(on); }
  bool IsActive() const { return owner->IsActive(); }
  template <class T>
  Ref<T> Get() const {
    return owner->Get<T>();
  }
  template <class T>
  Ref<T> Find() const {
    return owner->Find<T>();
  }

  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  bool IsLive() const { return live; }  // between OnEnable and OnDisable
  // Takes this component alone off its object, at the end of the frame.
  void Remove();

  // Runs the first step now. The sequence ends when the object is deactivated or destroyed, and does not start on an
  // inactive one.
  SequenceHandle Run(Sequence sequence);
  void StopSequences();

  // Runs one of this component's callbacks; an error is reported with the object's name. False when it failed.
  template <class F>
  bool Call(F&& callback) const {
    try {
      callback();
      return true;
    } catch (const std::exception& error) {
      Report(error);
      return false;
    }
  }

 private:
  friend class Builder;
  friend class Object;
  friend class World;

  // Once, inside the call that made it and also on an inactive object, when the whole tree has its fields.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void Update() { updates = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void Create();
  void Refresh();
  void Finish();
  void Report(const std::exception& error) const;

  Object* owner = nullptr;
  std::size_t kind = 0;
  std::vector<SequenceHandle> sequences;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool awaitingStart = false;
  bool started = false;
  bool updates = true;  // cleared by the empty Update above, which takes the component off the frame's list
  bool finished = false;
};

using ComponentMaker = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}
bool RegisterComponent(std::string_view name, ComponentMaker maker);
ComponentMaker FindComponentMaker(std::string_view name);

// Components that a scene must hold somewhere, for code that reaches them without asking whether they are there. A
// scene file that lacks one is reported before anything of it runs.
bool RequireInScene(std::string_view scene, std::initializer_list<std::string_view> components);
std::vector<std::string_view> RequiredInScene(std::string_view scene);

// The object that a field of the template being built names: "." for its own, else the nearest of that name or path.
Object& ResolveReference(const Value& value);

// The error of a field that names an object without the component that it wants, which names what made the object.
[[noreturn]] void RejectLacking(const Value& value, const Object& object, std::string_view component);

// A note of the component node that leaves out a reference field, for the error of the reference's use; 0, noting
// nothing, outside the reading of a template's copy.
std::uint32_t NoteLeftOut(const Value& node, std::string_view field);

template <class T>
void LeftOut(const Value& node, std::string_view name, Ref<T>& field) {
  if (!field) field = Ref<T>::Noted(NoteLeftOut(node, name));
}

template <class T>
void Read(const Value& value, Ref<T>& out) {
  Object& object = ResolveReference(value);
  if constexpr (std::is_same_v<T, Object>) {
    out = object;
  } else {
    out = object.Find<T>();
    if (!out) RejectLacking(value, object, TypeName(typeid(T)));
  }
}

}  // namespace engine
