#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Skeleton.h"

namespace engine {

class Component;
class Document;
class Value;

enum class Search { Active, All };
// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

// Told whenever an object that it watches may have moved in the world, by itself or with one above it, so that it
// need not look at the object when it has not.
class PlaceWatcher {
 public:
  virtual void PlaceChanged() = 0;

 protected:
  PlaceWatcher() = default;
  PlaceWatcher(const PlaceWatcher&) = delete;
  PlaceWatcher& operator=(const PlaceWatcher&) = delete;
  ~PlaceWatcher() = default;

 private:
  friend class Object;
  PlaceWatcher* nextWatcher = nullptr;  // of the same object
};

// A dynamic_cast that remembers its answer for each class, as the interface searches thousands of components a frame.
template <class T, class Base>
T* CastComponent(Base& component) {
  if constexpr (std::is_same_v<T, Base>) return &component;
  static std::vector<std::optional<bool>> fits;
  const std::size_t kind = component.Kind();
  if (kind >= fits.size()) fits.resize(kind + 1);
  if (!fits[kind]) fits[kind] = dynamic_cast<T*>(std::addressof(component)) != nullptr;
  return *fits[kind] ? static_cast<T*>(&component) : nullptr;
}

// A node of the scene: a name, a place in space, components and children. Made by NewObject or Instantiate.
class Object final : public Entity {
  // First, and side by side, so that placing an object and marking those below it touch as few cache lines as they
  // can: every frame poses hundreds of bones.
  Object* parent = nullptr;      // the world's hidden top object for a root
  Skeleton* skeleton = nullptr;  // which then holds its place, in slot `bone`
  mutable PlaceWatcher* watchers = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  mutable std::uint32_t revision = 0;
  mutable bool stale = true;  // then so is everything below
  bool switchedOn = true;
  bool active = true;
  bool doomed = false;
  int bone = -1;
  Place local;
  mutable Place world;

 public:
  ~Object() override;

  std::string name;
  std::string tag;
  Layer layer;
  int startOrder = 0;  // components with a higher one start later in their pass

  std::string FullName() const;  // "MainScene/Canvas/Title"
  // Names the file that this object's copy of a template or scene came from, if it came from one.
  [[noreturn]] void FailForLack(std::string_view component) const;
  // The places of the nodes that made this object, for an error about what it lacks; empty for one that no file made.
  std::string MadeBy() const;
  // "A/B has no Image", with what made it.
  std::string Lacking(std::string_view what) const;
  // Where a value of this object's node was written, as "Templates/UI/MenuUI.json: MenuUI/Sprites" for
  // "/MenuUI/Sprites", so that a lookup in a list that a file gave names the file. Searched for: only for errors.
  std::string Where(std::string_view pointer) const;
  void SetLayerOfTree(Layer value);

  // An object counts as active only while it and all above it are switched on.
  void SetActive(bool on);
  bool IsActive() const { return active; }
  bool IsSwitchedOn() const { return switchedOn; }

  // Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
  void KeepAcrossScenes();

  Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
  // Becomes the last child; a root when the parent is empty.
  void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
  bool IsWithin(const Object& ancestor) const;  // also when it is that object
  int ChildCount() const { return int(children.size()); }
  Object& ChildAt(int index) const;
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }  // the last sibling is drawn on top
  // The nearest descendant of that name, active or not; in "Row/Label" each name is looked for below the one before.
  Ref<Object> FindChild(std::string_view path) const;
  Ref<Object> Child(std::string_view path) const;  // throws when there is none
  // This object, then all below it in tree order. The visitor must leave the tree's shape alone.
  void Visit(Search search, const std::function<void(Object&)>& visitor);

  Vec3 LocalPosition() const { return Local().position; }
  Quat LocalRotation() const { return Local().rotation; }
  Vec3 LocalEuler() const { return ToEuler(Local().rotation); }
  Vec3 LocalScale() const { return Local().scale; }
  void SetLocalPosition(Vec3 position) { SetLocal(position, Local().rotation, Local().scale); }
  void SetLocalRotation(Quat rotation) { SetLocal(Local().position, rotation, Local().scale); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocal(Local().position, Local().rotation, scale); }
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    if (skeleton) return skeleton->SetLocal(bone, {position, rotation, scale});
    local = {position, rotation, scale};
    if (!stale) MarkStale();
  }
  // The skeleton that holds this object's place, if one does, and its slot there.
  const Skeleton* HeldBy() const { return skeleton; }
  int SlotInSkeleton() const { return bone; }

  Vec3 Position() const { return Placed().position; }
  Quat Rotation() const { return Placed().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return Placed().scale; }
  Mat4 Matrix() const { return Compose(Position(), Rotation(), Scale()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position) { SetLocalPosition(parent->ToLocal(position)); }
  void SetRotation(Quat rotation) { SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * rotation)); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void LookAt(Vec3 point);  // does nothing from the point itself
  Vec3 ToWorld(Vec3 localPoint) const { return Position() + Rotation() * (Scale() * localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Differs from an earlier answer if the object, or one above it, may have moved since.
  std::uint32_t Revision() const;
  // Until it is unwatched, which it must be before the object goes.
  void Watch(PlaceWatcher& watcher) const;
  void Unwatch(PlaceWatcher& watcher) const;

  // `setUp` sets the fields of the new component before its creation callback.
  template <class T>
  Ref<T> Add(const std::function<void(T&)>& setUp = nullptr) {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    if (setUp) setUp(added);
    Awaken(added);
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The Find functions give an empty handle where Get throws.
  template <class T>
  Ref<T> Find() const {
    for (const auto& component : components) {
      if (T* found = CastComponent<T>(*component)) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> Get() const {
    const Ref<T> found = Find<T>();
    if (!found) FailForLack(TypeName(typeid(T)));
    return found;
  }

  // On this object and below, in tree order. Inactive children are skipped unless asked for.
  template <class T>
  std::vector<Ref<T>> FindAllInTree(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    Visit(search, [&](Object& object) {
      for (const auto& component : object.components) {
        if (T* found = CastComponent<T>(*component)) all.emplace_back(found);
      }
    });
    return all;
  }

  template <class T>
  Ref<T> FindInTree(Search search = Search::Active) {
    const auto all = FindAllInTree<T>(search);
    return all.empty() ? Ref<T>() : all.front();
  }

  template <class T>
  Ref<T> GetInTree(Search search = Search::Active) {
    const Ref<T> found = FindInTree<T>(search);
    if (!found) FailForLack(TypeName(typeid(T)) + ", nor has anything below it");
    return found;
  }

  // On this object or above.
  template <class T>
  Ref<T> FindUpwards() const {
    const Ref<T> found = Find<T>();
    return found || !parent ? found : parent->FindUpwards<T>();
  }

 private:
  friend class World;
  friend class Builder;
  friend class Skeleton;

  Object() = default;

  Object& NewChild(std::string childName);
  std::unique_ptr<Object> Detach();
  void Attach(std::unique_ptr<Component> component);
  static void Awaken(Component& component);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  const Place& Local() const { return skeleton ? skeleton->Local(bone) : local; }
  const Place& Placed() const {
    if (skeleton) return skeleton->World(bone);
    if (stale) Locate();
    return world;
  }
  void Locate() const;
  void MarkStale();
  // Of an object that a skeleton holds: tells what hangs below it and is not held there.
  void MarkHangers() const;

  const Object* CopyRoot() const;  // the root of the copy of a file that holds this object, if any

  const Document* madeFrom = nullptr;  // on the root of a copy of a template or scene: its resolved file
  std::vector<std::unique_ptr<Component>> components;
  bool kept = false;
};

// The node of `top`'s resolved tree, `topNode`, that made `object` below it: found by the names on the way down, so
// only for reporting an error.
std::optional<Value> NodeOf(const Object& object, const Object& top, const Value& topNode);

}  // namespace engine
