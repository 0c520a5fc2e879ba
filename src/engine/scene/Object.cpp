/*
 * Runs an object's activity, destruction and components, and traces it back to the file node it
 * was copied from. Activity spreads downwards: switching one object recomputes the flags below it,
 * then refreshes the affected components in one pass. Destruction is queued on the world rather
 * than done here. The tracing climbs to the nearest copied root and then follows names down that
 * file's tree, which serves the error texts.
 */
#include "engine/scene/Object.h"

#include <typeindex>

#include "engine/scene/World.h"

namespace engine {

Object::~Object() {
  // The skeleton keeps a raw pointer to this object, which its Clear() would otherwise follow
  // after the object is gone.
  if (skeleton) skeleton->Forget(*this);
}

std::string Object::FullName() const { return Parent() ? parent->FullName() + "/" + name : name; }

std::optional<Value> NodeOf(const Object& object, const Object& top, const Value& topNode) {
  std::vector<const Object*> way;
  for (const Object* step = &object; step != &top; step = step->Parent().Peek()) {
    if (!step) return std::nullopt;
    way.push_back(step);
  }
  Value node = topNode;
  for (auto step = way.rbegin(); step != way.rend(); ++step) {
    const auto children = node.IsObject() ? node.Find("children") : std::nullopt;
    if (!children || !children->IsObject()) return std::nullopt;
    const auto members = children->Members();
    // A text "name" field replaces the member's key: key "Row" with name "Line" matches an object
    // called Line, not Row.
    const auto named = std::ranges::find_if(members, [&](const auto& member) {
      const auto renamed = member.second.IsObject() ? member.second.Find("name") : std::nullopt;
      return renamed && renamed->IsText() ? renamed->Text() == (*step)->name : member.first == (*step)->name;
    });
    if (named == members.end()) return std::nullopt;
    node = named->second;
  }
  return node;
}

const Object* Object::CopyRoot() const {
  const Object* copy = this;
  while (!copy->madeFrom && copy->Parent()) copy = copy->parent;
  return copy->madeFrom ? copy : nullptr;
}

std::string Object::MadeBy() const {
  const Object* copy = CopyRoot();
  if (!copy) return "";
  const auto node = NodeOf(*this, *copy, copy->madeFrom->Root());
  // An object renamed or added since the copy may have no matching node; the file's name then
  // stands in.
  return node ? node->MadeBy() : copy->madeFrom->Name();
}

std::string Object::Where(std::string_view pointer) const {
  const Object* copy = CopyRoot();
  if (const auto node = copy ? NodeOf(*this, *copy, copy->madeFrom->Root()) : std::nullopt) return node->Where(pointer);
  return pointer.empty() ? FullName() : fmt::format("{}: {}", FullName(), pointer.substr(1));
}

std::string Object::Lacking(std::string_view what) const {
  const std::string makers = MadeBy();
  return makers.empty() ? fmt::format("{} has no {}", FullName(), what)
                        : fmt::format("{} has no {}, and is made by {}", FullName(), what, makers);
}

void Object::FailForLack(std::string_view component) const { Fail("{}", Lacking(component)); }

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
  // The flags below depend on this one, so an unchanged flag ends the walk. A child that is itself
  // switched off stays inactive, and its subtree is skipped.
  if (std::exchange(active, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopSequences();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

void Object::Destroy() {
  // The exchange queues an object once, however often it is destroyed.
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
  // Kinds are dense from 0: the first class gets 0, the next new one 1, and a repeated class its
  // old number. CastComponent uses them as vector indices.
  component->kind = kinds.try_emplace(typeid(added), kinds.size()).first->second;
  component->owner = this;
  components.push_back(std::move(component));
}

void Object::Awaken(Component& component) {
  component.Create();
  component.Refresh();
}

}  // namespace engine
