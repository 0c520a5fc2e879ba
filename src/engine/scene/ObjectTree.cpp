/*
 * Keeps the shape of the tree: a parent owns its children through unique pointers, and moving one
 * takes it out of one list and into another. Roots hang below the world's hidden top object, so
 * they have a parent and siblings like the rest. Lookups by name go breadth first, one path part
 * at a time.
 */
#include "engine/scene/World.h"

namespace engine {
namespace {

const Object* Nearest(const Object& top, std::string_view name) {
  std::vector<const Object*> queue{&top};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (int i = 0; i < queue[next]->ChildCount(); ++i) {
      const Object& child = queue[next]->ChildAt(i);
      if (child.name == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

}  // namespace

Object& Object::NewChild(std::string childName) {
  Object& child = *children.emplace_back(new Object);
  child.name = std::move(childName);
  child.parent = this;
  child.active = active;
  if (skeleton) skeleton->Hang(bone);
  return child;
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
  Object& adopter = newParent ? *newParent : World::Get().Top();
  // Adoption by itself or by something below it would make a cycle.
  if (adopter.IsWithin(*this)) Fail("{} cannot become a child of {}", FullName(), adopter.FullName());
  // Copied before the move, since the world place follows from the old parent.
  const Place before = Placed();
  if (skeleton) skeleton->Leave(*this);
  adopter.children.push_back(Detach());
  parent = &adopter;
  if (adopter.skeleton) adopter.skeleton->Hang(adopter.bone);
  MarkStale();
  if (keep == Keep::World) {
    SetPosition(before.position);
    SetRotation(before.rotation);
    const Vec3 above = adopter.Scale();
    // World scale 2 under a parent of scale 4 gives local 0.5. With a 0 on any axis of the parent
    // there is no such quotient, and the local scale stays as it was.
    if (above.x * above.y * above.z != 0) SetLocalScale(before.scale / above);
  }
  RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", FullName(), index);
  return *children[index];
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> all;
  for (const auto& child : children) all.emplace_back(child.get());
  return all;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent->children;
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto self = Detach();
  // The count is taken with the object already out: of three siblings it allows 0 to 2, and moving
  // A in A, B, C to 1 gives B, A, C.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const Object* first = Nearest(*this, path.substr(0, slash));
  // The nearest match for the first part is final: another Row further down is not tried when this
  // one lacks the Label.
  if (first && slash != std::string_view::npos) return first->FindChild(path.substr(slash + 1));
  return const_cast<Object*>(first);
}

Ref<Object> Object::Child(std::string_view path) const {
  if (const Ref<Object> found = FindChild(path)) return found;
  // Named with the files that made the last object that the path reaches, one of which lost the rest.
  const Object* reached = this;
  std::string_view rest = path;
  // For "Row/Panel/Label" with a Row but no Panel below it, the error says that Row has no child
  // "Panel/Label".
  for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
    const Object* next = Nearest(*reached, rest.substr(0, slash));
    if (!next) break;
    reached = next;
    rest = rest.substr(slash + 1);
  }
  Fail("{}", reached->Lacking(fmt::format("child \"{}\"", rest)));
}

void Object::Visit(Search search, const std::function<void(Object&)>& visitor) {
  visitor(*this);
  for (const auto& child : children) {
    // Only the child's own switch is tested, so a search from an inactive object still visits it
    // and its switched-on children.
    if (search == Search::All || child->switchedOn) child->Visit(search, visitor);
  }
}

}  // namespace engine
