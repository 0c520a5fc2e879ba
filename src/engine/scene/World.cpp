/*
 * Runs the objects' side of a frame and the change of scenes. New components wait in `starting`,
 * move to `updating` as they are started, and doomed ones stay in their lists until the sweep at
 * the frame's end. A scene loaded over frames is advanced one step by each BeginFrame, until
 * LoadScene clears the old roots and builds the new ones.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Builder.h"

namespace engine {
namespace {

// Loading is paced by frames and not by the clock, so that a run can be repeated.
constexpr int kLoadingFrames = 10;

// Inactive objects count: they may be switched on later.
void CheckRequired(const std::string& scene, const Document& file, Object& root, Templates& templates) {
  std::vector<std::string_view> missing = RequiredInScene(scene);
  root.Visit(Search::All, [&](Object& object) {
    for (const auto& component : object.Components()) {
      const std::string type = TypeName(typeid(*component));
      std::erase(missing, type);
    }
  });
  if (missing.empty()) return;
  // It may be a template that the scene takes in which lost it.
  const std::string takenIn = templates.TemplatesOfScene(scene);
  file.Root().Reject(fmt::format("no object holds a {}, which the game needs{}", missing.front(),
                                 takenIn.empty() ? "" : ", nor does what it takes in: " + takenIn));
}

}  // namespace

World::World() : top(new Object) {}

World::~World() {
  Clear(true);
  sequences.Clear();
  EndRun();
}

void World::BeginFrame(float seconds) {
  time.Advance(seconds);
  // When Guarded returns false the whole load is given up, so a failing step is not tried again
  // every frame.
  if (!loading.scene.empty() && !Guarded([this] { ContinueLoading(); })) loading = {};
}

void World::StartComponents() {
  const auto order = [](const Ref<Component>& component) { return component ? component->Owner().startOrder : 0; };
  while (!starting.empty()) {
    // What these create is started before any of a higher order.
    const int lowest = order(std::ranges::min(starting, {}, order));
    // Only the lowest order is taken in one pass and the rest goes back to `starting`. With orders
    // 0, 5 and 0, both zeros start first, and an object of order 0 that they create still comes
    // before the 5.
    std::vector<Ref<Component>> due;
    for (const auto& component : std::exchange(starting, {}))
      (order(component) == lowest ? due : starting).push_back(component);
    for (const auto& component : due) {
      if (component) Start(*component);
    }
  }
}

void World::Start(Component& component) {
  // A component that is not live leaves the queue here without being marked as started.
  component.awaitingStart = false;
  if (!component.live) return;
  component.started = true;
  updating.emplace_back(component);
  component.Call([&] { component.Start(); });
}

void World::UpdateComponents() {
  StartComponents();
  // Start appends to `updating`, so calling it inside this loop would invalidate the iteration.
  // What an Update creates waits in `starting` for the call at the end.
  for (const auto& entry : updating) {
    if (Component* component = entry.Peek(); component && component->live)
      component->Call([=] { component->Update(); });
  }
  std::erase_if(updating, [](const auto& component) { return !component || !component->updates; });
  StartComponents();
}

void World::ResumeSequences() {
  sequences.Resume();
  StartComponents();
}

void World::EndFrame() {
  StartComponents();
  std::erase_if(expiries, [](const Expiry& expiry) {
    if (expiry.object && expiry.wait.IsOver()) expiry.object->Destroy();
    return !expiry.object;
  });
  // Comes after the expiries, so that what they doom goes in the same frame.
  Sweep();
}

void World::Frame(float seconds) {
  BeginFrame(seconds);
  UpdateComponents();
  ResumeSequences();
  EndFrame();
}

// All callbacks run before anything is freed, so that those of one frame can still use each other.
void World::Sweep() {
  std::vector<Ref<Component>> components;
  std::vector<Ref<Object>> objects;
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    // The list is emptied before its callbacks run, so they can doom more while it is walked. The
    // outer loop goes on until they doom nothing.
    for (const auto& component : std::exchange(doomedComponents, {})) components.emplace_back(component)->Finish();
    for (const auto& object : std::exchange(doomedObjects, {})) Finish(*objects.emplace_back(object));
  }
  for (const auto& component : components) {
    if (component)
      std::erase_if(component->Owner().components, [&](const auto& c) { return c.get() == component.Peek(); });
  }
  for (const auto& object : objects) {
    // An object may already have gone together with a parent detached before it, hence the test.
    if (object) object->Detach();
  }
}

// Parents first, which lets one take a child out of harm's way.
void World::Finish(Object& object) {
  object.SetActive(false);
  // Counts by index and reads the size anew, as a callback may change the list.
  for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
  for (const auto& child : object.Children()) {
    if (child->parent == &object) Finish(*child);
  }
}

void World::Clear(bool keptToo) {
  // Callbacks run by Sweep may create new roots, so passes repeat until one finds nothing to
  // destroy.
  do {
    Sweep();
    for (const auto& root : top->children) {
      if (keptToo || !root->kept) root->Destroy();
    }
  } while (!doomedObjects.empty());
}

void World::LoadScene(const std::string& name) {
  // Resolved before anything is cleared: a scene that cannot be read throws while the old one
  // still stands.
  const Document& scene = templates.Scene(name);
  Clear(false);
  sceneName = name;
  Builder builder(scene, name, {}, &scene);
  try {
    CheckRequired(name, scene, builder.Root(), templates);
  } catch (...) {
    builder.Root().Detach();
    throw;
  }
  // Callbacks wait until the check has passed, so none run for a scene that is refused.
  builder.Awaken();
  sceneLoaded();
}

void World::LoadSceneAsync(const std::string& name) {
  // Replaces any load in progress, and comes before the signal so that its listeners find
  // IsLoading true.
  loading = {.scene = name};
  sceneLoading();
}

void World::ContinueLoading() {
  // Emptying the name first makes IsLoading false by the time sceneLoaded is signalled.
  if (loading.framesDone == kLoadingFrames) return LoadScene(std::exchange(loading.scene, {}));
  if (!loading.preload) loading.preload = templates.PreloadOf(loading.scene);
  const auto& paths = *loading.preload;
  // Spreads the paths over the frames by stride: of 23, the first frame takes 0, 10 and 20, the
  // fourth 3 and 13. Each has its own Guarded, so one broken template does not hold up the others.
  for (std::size_t i = loading.framesDone; i < paths.size(); i += kLoadingFrames)
    Guarded([&] {
      const Document& resolved = templates.Get(paths[i]);
      if (templates.preloaded) templates.preloaded(resolved);
    });
  loading.progress = float(++loading.framesDone) / kLoadingFrames;
}

Ref<Object> NewObject(std::string name, Ref<Object> parent) {
  World& world = World::Get();
  return world.NewChild(parent ? *parent : world.Top(), std::move(name));
}

}  // namespace engine
