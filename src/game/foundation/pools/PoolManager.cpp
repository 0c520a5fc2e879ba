/*
 * Deals out objects from named queues and takes them back. Get hands out the oldest parked object,
 * or a new copy when none is usable, and Save switches an object off and parks it under the
 * manager. The Pooled component on the object carries its state between these calls: whether it is
 * parked, and the handle of a delayed return.
 */
#include "game/foundation/pools/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/framework/Scheduler.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// On each object that a pool has dealt with.
struct Pooled final : Component {
  // Added on first need, so objects that were not made by a pool can be saved too.
  static Pooled& Of(Object& object) { return *(object.Find<Pooled>() ? object.Get<Pooled>() : object.Add<Pooled>()); }

  bool parked = false;
  ActionHandle pendingReturn;
};

// The pools that the game asks for by their name alone, so that the scene has to give them.
constexpr std::array kNamedPools{"SniperBullet", "Bullet", "ArmamentBullet", "BulletShell", "Lifebar", "Arrows",
                                 "ArrowsAIM",    "Hit",    "Blood",          "HeadShot"};

std::string PathOf(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

REGISTER_COMPONENT(PoolManager);

void PoolManager::Describe(Fields& fields) {
  fields("pools", initialPools);
  for (const char* name : kNamedPools)
    fields.Check(initialPools.contains(name), fmt::format("pools: there is no \"{}\", which the game uses", name));
}

void PoolManager::InitPool() {
  for (const auto& [name, templatePath] : initialPools) CreatePool(name, templatePath);
}

void PoolManager::CreatePool(const std::string& name, const std::string& templatePath) {
  if (!Templates::Exists(templatePath)) return Log::Error("预制体为null:{}", name);
  // For a name already taken, emplace changes nothing, and the first template and its parked
  // objects stay.
  if (!poolDic.emplace(name, ObjectPool{templatePath}).second) Log::Info("对象池已经存在:{}", name);
}

PoolManager::ObjectPool* PoolManager::FindPool(const std::string& name) {
  const auto entry = poolDic.find(name);
  // Adding other pools does not move an entry of a std::map, so the pointer stays valid.
  if (entry != poolDic.end()) return &entry->second;
  Log::Error("找不到对象池：{}", name);
  return nullptr;
}

Ref<Object> PoolManager::Get(const std::string& name) {
  ObjectPool* source = FindPool(name);
  if (!source) return {};
  while (!source->pool.empty()) {
    const Ref<Object> object = source->pool.front();
    source->pool.pop_front();
    // A parked object may have been destroyed meanwhile; it is dropped and the next one tried.
    if (!object || object->IsDoomed()) continue;
    // Without this the next Save would take the object for one already back and ignore it.
    Pooled::Of(*object).parked = false;
    object->SetParent(nullptr, Keep::Local);
    object->SetActive(true);
    return object;
  }
  const Ref<Object> copy = Instantiate(source->templatePath);
  // Save without a pool name looks the pool up by the object's name, so the copy must bear it.
  copy->name = name;
  return copy;
}

Ref<Object> PoolManager::Get(const std::string& folder, const std::string& name) {
  // Pools are keyed by name alone, so the folder matters only when the pool is made.
  if (!poolDic.contains(name)) CreatePool(name, PathOf(folder, name));
  return Get(name);
}

void PoolManager::Save(const std::string& pool, Ref<Object> object) {
  ObjectPool* home = FindPool(pool);
  if (!home || !object) return;
  Pooled& state = Pooled::Of(*object);
  // Sets the mark and tests its old value in one step, so a second return cannot queue the object
  // twice for two users.
  if (std::exchange(state.parked, true)) return;
  state.pendingReturn.Stop();
  object->SetActive(false);
  object->SetParent(Owner(), Keep::Local);
  home->pool.push_back(object);
}

void PoolManager::Save(Ref<Object> object) {
  if (object) Save(object->name, object);
}

void PoolManager::Save(Ref<Object> object, float delay) {
  if (!object) return;
  Pooled& state = Pooled::Of(*object);
  if (state.parked) return;
  state.pendingReturn.Stop();
  // A new delay replaces the one before: a return due in 5 seconds, asked again with 2, comes
  // after 2.
  state.pendingReturn = Scheduler::Delay(this, delay, [this, object] { Save(object); });
}

Ref<Object> PoolManager::Clone(const std::string& folder, const std::string& name, Ref<Object> parent) {
  return Instantiate(PathOf(folder, name), parent);
}

Ref<Object> PoolManager::Clone(const std::string& folder, const std::string& name, Vec3 position, Quat rotation,
                               Ref<Object> parent) {
  return Instantiate(PathOf(folder, name), position, rotation, parent);
}

}  // namespace game
