#include "engine/scene/Object.h"

#include <typeindex>

#include "engine/scene/World.h"

namespace engine {

Object::~Object() = default;

std::string Object::FullName() const { return Parent() ? parent->FullName() + "/" + name : name; }

void Object::FailForLack(std::string_view component) const {
  const Object* copy = this;
  while (!copy->madeFrom && copy->Parent()) copy = copy->parent;
  if (copy->madeFrom) Fail("{}: {} has no {}", *copy->madeFrom, FullName(), component);
  Fail("{} has no {}", FullName(), component);
}

void Object::SetLayerOfTree(Layer value) {
  Visit(Search::All, [value](Object& object) { object.layer = value; });
}

void Object::SetActive(bool on) {
  switchedOn = on;
  RefreshActive();
}

// All flags change before any callback runs, so that a callback sees the whole tree in its new state.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool now = switchedOn && parent->active;
  if (std::exchange(active, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopSequences();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

void Object::Destroy() {
  if (!std::exchange(doomed, true)) World::Get().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) { World::Get().expiries.push_back({this, Seconds(seconds)}); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept = true;
}

void Object::Attach(std::unique_ptr<Component> component) {
  static std::map<std::type_index, std::size_t> kinds;
  const Component& added = *component;
  component->kind = kinds.try_emplace(typeid(added), kinds.size()).first->second;
  component->owner = this;
  components.push_back(std::move(component));
}

void Object::Awaken(Component& component) {
  component.Create();
  component.Refresh();
}

}  // namespace engine
