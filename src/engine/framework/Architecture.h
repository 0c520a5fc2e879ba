#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"

namespace engine {

class Architecture;

// State that many components share. A model's interface derives from this.
class ArchitectureModel : public Lifetime {
 public:
  virtual ~ArchitectureModel() = default;

 private:
  friend class Architecture;

  // When all models are registered, in the order of their registration.
  virtual void OnInit() {}
};

// A named change of the models.
template <class Result = void>
class Command {
 public:
  virtual ~Command() = default;
  virtual Result OnExecute(Architecture& architecture) = 0;
};

// Holds the models, runs the commands and carries the typed events.
class Architecture {
 public:
  virtual ~Architecture() = default;

  template <class Interface>
  Interface& GetModel() const {
    return static_cast<Interface&>(ModelOf(typeid(Interface)));
  }

  template <class Result>
  Result ExecuteCommand(Command<Result>&& command) {
    return command.OnExecute(*this);
  }

  // Listen with `Event<E>().Connect(this, …)`.
  template <class E>
  Signal<const E&>& Event() {
    std::shared_ptr<void>& signal = events[typeid(E)];
    if (!signal) signal = std::make_shared<Signal<const E&>>();
    return *static_cast<Signal<const E&>*>(signal.get());
  }

  template <class E>
  void SendEvent(const E& event = {}) {
    Event<E>()(event);
  }

 protected:
  template <class Interface>
  void RegisterModel(std::unique_ptr<Interface> model) {
    models.emplace_back(typeid(Interface), std::move(model));
  }

  void InitOnce();

 private:
  // Registers the models.
  virtual void Init() = 0;
  ArchitectureModel& ModelOf(const std::type_info& type) const;

  std::vector<std::pair<std::type_index, std::unique_ptr<ArchitectureModel>>> models;
  std::map<std::type_index, std::shared_ptr<void>> events;
  bool initialised = false;
};

// Base of a game's architecture object, which is made on first use and lasts for the run.
template <class Game>
class ArchitectureOf : public Architecture {
 public:
  static Game& Instance() {
    static PerRun<Game> instance;
    instance->InitOnce();
    return *instance;
  }
};

}  // namespace engine
