/*
 * Turns a gun with the mouse and fires bullets at whatever lies in the middle of the camera's
 * view. Update casts one ray a frame, and its hit point serves both to aim the head and to direct
 * the shot.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/foundation/Types.h"

namespace game {

// A turret for trying out bullets: the mouse turns it and Space fires.
class GmmeTest final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("gunBody", gunBody).Required("gunHead", gunHead).Required("firePoint", firePoint);
    fields.Required("bullet", bullet).Required("mainCamera", mainCamera);
    fields("cameraPoint", cameraPoint)("fireRote", fireRote)("lookatSight", lookatSight);
  }

 private:
  static constexpr float kRange = 1000;
  static constexpr float kPush = 80;  // N s
  static constexpr float kBulletSeconds = 5;

  void Update() override {
    if (Input::PointerHeld()) Turn(Input::MouseAxes());
    const RayHit hit = Physics::Raycast(mainCamera->ViewportRay({0.5F, 0.5F}), kRange);
    if (!lookatSight) gunHead->SetLocalRotation(kNoRotation);
    if (lookatSight && hit) gunHead->LookAt(hit.point);
    if (!Input::KeyHeld(Keyboard::Space)) return;
    // Time counts only while Space is held, and what has gathered stays when it is let go.
    timer += Time::Delta();
    if (timer <= fireRote) return;
    // Subtracting keeps the surplus: 0.25 s against an interval of 0.2 leaves 0.05 for the next
    // shot. One frame fires once at most.
    timer -= fireRote;
    // With nothing in range the interval is used up without a shot.
    if (hit) FireAt(hit.point);
  }

  void Turn(Vec2 motion) {
    // Moving the mouse up lowers the X angle, hence the minus.
    gunHeadX -= motion.y;
    gunHeadY += motion.x;
    gunBody->SetLocalEuler({gunHeadX, gunHeadY, 0});
  }

  void FireAt(Vec3 point) const {
    const Ref<Object> shot = Instantiate(bullet, firePoint->Position(), firePoint->Rotation());
    shot->Get<RigidBody>()->AddImpulse(Direction(firePoint->Position(), point) * kPush);
    shot->DestroyAfter(kBulletSeconds);
  }

  Ref<Object> gunBody;
  Ref<Object> gunHead;
  Ref<Object> firePoint;
  std::string bullet;  // a template
  Ref<Object> cameraPoint;
  Ref<Camera> mainCamera;
  float fireRote = 0.2F;  // seconds between shots
  bool lookatSight = true;
  float timer = 0;
  float gunHeadX = 0;
  float gunHeadY = 0;
};

REGISTER_COMPONENT(GmmeTest);

}  // namespace game
