#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace engine {

// Every object of the run, and the steps of a frame that belong to them. Needs AssetFolders to outlive it, as well as
// every service that a component uses while it is destroyed.
class World : public Service<World> {
 public:
  World();
  ~World();

  // The parent of all roots. It is no object of the scene: Parent() of a root is empty.
  Object& Top() { return *top; }

  // Replaces, at once, all that is not kept across scenes. Not for use inside a frame.
  void LoadScene(const std::string& name);
  // Prepares the scene and what it lists under "preload" over the coming frames, then changes to it.
  void LoadSceneAsync(const std::string& name);
  float LoadProgress() const { return loading.progress; }  // 0..1; 1 for a frame before the change
  bool IsLoading() const { return !loading.scene.empty(); }
  const std::string& SceneName() const { return sceneName; }

  // A frame, in this order, with the other services' steps between them.
  void BeginFrame(float seconds);
  void StartComponents();
  void UpdateComponents();
  void ResumeSequences();
  void EndFrame();
  // All of the above, for a world without other services.
  void Frame(float seconds);

  Templates templates;
  Signal<> sceneLoading;  // when a scene begins to load over frames, before any of its files is read
  Signal<> sceneLoaded;

 private:
  friend class Component;
  friend class Object;
  friend Ref<Object> NewObject(std::string name, Ref<Object> parent);

  struct Expiry {
    Ref<Object> object;
    Wait wait;
  };
  struct Loading {
    std::string scene;
    std::optional<std::vector<std::string>> preload;
    int framesDone = 0;
    float progress = 0;
  };

  Object& NewChild(Object& parent, std::string name) { return parent.NewChild(std::move(name)); }
  void Start(Component& component);
  void Sweep();
  static void Finish(Object& object);
  void Clear(bool keptToo);
  void ContinueLoading();

  Time time;
  std::unique_ptr<Object> top;
  SequenceRunner sequences;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Expiry> expiries;
  std::string sceneName;
  Loading loading;
};

Ref<Object> NewObject(std::string name, Ref<Object> parent = {});

// A copy of a template ("UI/FailPanel"), named after the last piece of the path. It keeps the template's own local
// place, or takes the given one in the world before any callback runs. Throws, leaving nothing, on a broken template.
Ref<Object> Instantiate(const std::string& path, Ref<Object> parent = {});
Ref<Object> Instantiate(const std::string& path, Vec3 position, Quat rotation, Ref<Object> parent = {});
// The same from a node that is not in a file, such as {"model": "Weapons/1001"}.
Ref<Object> Instantiate(const Document& node, std::string name, Ref<Object> parent = {});

// The same for a template that is there to bring a T: one without it at its root is the error of its file.
template <class T>
Ref<T> InstantiateWith(const std::string& path, Ref<Object> parent = {}) {
  const Ref<Object> made = Instantiate(path, parent);
  if (const Ref<T> found = made->Find<T>()) return found;
  made->Destroy();
  made->FailForLack(TypeName(typeid(T)));
}

template <class T>
std::vector<Ref<T>> FindAllInWorld(Search search = Search::Active) {
  return World::Get().Top().FindAllInTree<T>(search);
}

template <class T>
Ref<T> FindInWorld(Search search = Search::Active) {
  return World::Get().Top().FindInTree<T>(search);
}

}  // namespace engine
