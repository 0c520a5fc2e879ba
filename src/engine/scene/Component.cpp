/*
 * Keeps the register of component classes and scene requirements, and moves components through
 * their life cycle. Builder calls Create on every component of a tree before the first Refresh.
 * SetEnabled and Finish also go through Refresh, which calls OnEnable or OnDisable only when the
 * live state changes. Callbacks run inside Call, so a standard exception is reported and the cycle
 * goes on.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Built on first use, because REGISTER_COMPONENT runs during static initialisation, whose order
// between source files is not fixed.
auto& Makers() {
  static std::map<std::string, ComponentMaker, std::less<>> makers;
  return makers;
}

auto& Requirements() {
  static std::multimap<std::string, std::string, std::less<>> required;
  return required;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentMaker maker) {
  if (!Makers().emplace(name, maker).second) Fail("two components are called {}", name);
  return true;
}

ComponentMaker FindComponentMaker(std::string_view name) {
  const auto entry = Makers().find(name);
  return entry == Makers().end() ? nullptr : entry->second;
}

bool RequireInScene(std::string_view scene, std::initializer_list<std::string_view> components) {
  for (const std::string_view component : components) Requirements().emplace(scene, component);
  return true;
}

// The views point into the strings of the register, so they stay valid only while its entries do.
std::vector<std::string_view> RequiredInScene(std::string_view scene) {
  std::vector<std::string_view> components;
  for (auto [at, end] = Requirements().equal_range(scene); at != end; ++at) components.emplace_back(at->second);
  return components;
}

void Component::SetEnabled(bool on) {
  enabled = on;
  Refresh();
}

void Component::Remove() { World::Get().doomedComponents.emplace_back(this); }

SequenceHandle Component::Run(Sequence sequence) {
  if (!IsActive() || finished) return {};
  // Ended sequences are dropped at each Run, so the list does not grow with every sequence ever
  // run.
  std::erase_if(sequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });
  SequenceRunner& runner = World::Get().sequences;
  // Listed before its first step, which may already deactivate the object.
  SequenceHandle handle = runner.Add(std::move(sequence), [this](const auto& error) { Report(error); });
  sequences.push_back(handle);
  SequenceRunner::Step(handle);
  return handle;
}

void Component::StopSequences() {
  for (const SequenceHandle& handle : sequences) handle.Stop();
  sequences.clear();
}

void Component::Create() {
  Call([this] { OnCreate(); });
  // Set even if OnCreate failed, so such a component can still go live and still gets OnDestroy.
  created = true;
}

void Component::Refresh() {
  const bool now = created && enabled && !finished && IsActive();
  // The new state is stored before any callback. If OnEnable calls SetEnabled(false), the nested
  // Refresh sees live as true and runs OnDisable at once, before OnEnable returns.
  if (std::exchange(live, now) == now) return;
  // awaitingStart keeps a component that goes off and on again before its Start from being listed
  // twice.
  if (live && !started && !std::exchange(awaitingStart, true)) World::Get().starting.emplace_back(this);
  Call([this] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  // Setting the flag first makes Refresh work out "not live", so a live component gets OnDisable
  // before OnDestroy. It also turns a second Finish into a no-op and makes Run refuse new
  // sequences.
  if (std::exchange(finished, true)) return;
  Refresh();
  StopSequences();
  if (created) Call([this] { OnDestroy(); });
}

void Component::Report(const std::exception& error) const {
  Log::Fault("{} (in {} of {})", error.what(), TypeName(typeid(*this)), owner->FullName());
}

}  // namespace engine
