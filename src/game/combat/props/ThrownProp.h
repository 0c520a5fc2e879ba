#pragma once

#include "game/combat/props/PropBase.h"

namespace engine {
class LineRenderer;
struct Contact;
}  // namespace engine

namespace game {

// Shows an arc to the crosshair while it is held, and flies along it when it is thrown.
class ThrownProp : public PropBase {
 public:
  void Describe(Fields& fields) override;
  void Fire() override;

 protected:
  struct Kind {
    PropType type;
    float farthestSeconds;  // what the longest aimed throw adds to the shortest flight
    float flownShare;       // of the arc, after which it lands
  };

  explicit ThrownProp(Kind kind) : kind(kind) {}

  // `struck`: it has touched something on the way, and stands where it did.
  virtual void Land(bool struck) = 0;

  Vec3 _targetPoint;

 private:
  void Update() override;

  void AimAt(Vec3 target, float farthestSeconds);
  void HelpQuickThrow();
  Sequence Fly();
  void OnContact(const Contact& contact);

  const Kind kind;
  float maxParabolaHeight = 10;  // metres, reached by the longest throw
  Ref<LineRenderer> lineRenderer;
  Ref<Object> trail;  // shown in flight
  float _parabolaHeight = 0;
  float _durationTime = 0;
  SequenceHandle flight;
};

}  // namespace game
