#pragma once

#include <deque>
#include <map>

#include "engine/scene/Templates.h"
#include "game/foundation/Singleton.h"

namespace game {

// Reuses short-lived objects, and copies templates. A pool and its objects bear the name of their template.
class PoolManager final : public Singleton<PoolManager> {
 public:
  void Describe(Fields& fields) override;

  void CreatePool(const std::string& name, const std::string& templatePath);
  // Active and without a parent, for the caller to place. Empty, with a logged error, when there is no such pool.
  Ref<Object> Get(const std::string& name);
  // Makes the pool from the template on first use.
  Ref<Object> Get(const std::string& folder, const std::string& name);

  // Returning an object that is already back, or gone, does nothing.
  void Save(const std::string& pool, Ref<Object> object);
  void Save(Ref<Object> object);
  // An earlier return cancels this one, so that the object's next user does not lose it.
  void Save(Ref<Object> object, float delay);

  Ref<Object> Clone(const std::string& folder, const std::string& name, Ref<Object> parent = {});
  Ref<Object> Clone(const std::string& folder, const std::string& name, Vec3 position, Quat rotation,
                    Ref<Object> parent = {});

 private:
  struct ObjectPool {
    std::string templatePath;
    std::deque<Ref<Object>> pool;
  };

  void OnBecameInstance() override { InitPool(); }
  void InitPool();
  ObjectPool* FindPool(const std::string& name);

  std::map<std::string, TemplateName> initialPools;  // name → template
  std::map<std::string, ObjectPool> poolDic;
};

}  // namespace game
