// Components for a developer's trial scenes. No code refers to them.

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/Types.h"

namespace game {

// Names the figure whose footing a trial is about.
class OnNavMeshSurface final : public Component {
 public:
  void Describe(Fields& fields) override { fields("player", player); }

 private:
  Ref<Object> player;
};

// Moves its object with W, A, S and D.
class Test final : public Component {
  void Update() override {
    static constexpr std::pair<Keyboard, Vec3> kVelocities[] = {
        {Keyboard::W, {0, 0, 4}}, {Keyboard::S, {0, 0, -2}}, {Keyboard::A, {-2, 0, 0}}, {Keyboard::D, {2, 0, 0}}};
    for (const auto& [key, velocity] : kVelocities) {
      if (Input::KeyHeld(key)) Owner().SetPosition(Position() + Owner().Rotation() * velocity * Time::Delta());
    }
  }
};

// Logs a number for each kind of contact of its object's particles and collider.
class ParticleTest final : public Component {
  static constexpr int kParticleInTrigger = 0;
  static constexpr int kParticleCollides = 111;
  static constexpr int kTriggerTouched = 333;
  static constexpr float kParticleRadius = 0.05F;

  void Start() override {
    if (const auto collider = Find<Collider>()) {
      collider->triggerEntered.Connect(this, [](const Contact&) { Log::Info("{}", kTriggerTouched); });
    }
  }

  void Update() override {
    const auto particles = Find<ParticleSystem>();
    if (!particles) return;
    std::set<int> contacts;
    for (const Vec3& position : particles->Positions()) {
      for (const auto& other : Physics::OverlapSphere(position, kParticleRadius)) {
        if (&other->Owner() != &Owner()) contacts.insert(other->IsTrigger() ? kParticleInTrigger : kParticleCollides);
      }
    }
    for (const int contact : contacts) Log::Info("{}", contact);
  }
};

REGISTER_COMPONENT(OnNavMeshSurface);
REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(ParticleTest);

}  // namespace game
