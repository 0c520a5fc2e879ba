/*
 * Picks the camera that shows the world on the screen and converts points between world, viewport
 * and pixels. The conversions build on View(), which is worked out afresh on each call from the
 * fields, the object's pose and PixelSize(), so a move or a resize takes effect at once. The
 * screen variants scale by the pixel size and leave the rest to the viewport ones.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Window.h"

namespace engine {
namespace {

// In degrees. The tangent of half the angle would be 0 at 0 and grow without bound towards 180; at
// 170 it is about 11.4.
constexpr float kNarrowestView = 0.1F;
constexpr float kWidestView = 170;
constexpr float kShallowest = 1e-6F;

}  // namespace

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(DepthOfField);

Ref<Camera> Camera::OnScreen() {
  Camera* found = nullptr;
  for (Camera* camera : Enabled()) {
    if (camera->target || camera->background == Background::Keep) continue;
    // With equal orders the one listed later wins.
    if (found == nullptr || camera->order >= found->order) found = camera;
  }
  return found;
}

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicHeight", orthographicHeight);
  fields("nearPlane", nearPlane)("farPlane", farPlane)("order", order)("layers", layers);
  fields("background", background)("backgroundColor", backgroundColor)("studio", studio)("screenMaterial",
                                                                                         screenMaterial);
  fields.Check(nearPlane < farPlane && (orthographic || nearPlane > 0),
               "the near plane must lie between the camera and the far plane");
  fields.Check(orthographicHeight > 0, "orthographicHeight must be above 0");
}

Size Camera::PixelSize() const { return target ? target->Dimensions() : Window::ScreenSize(); }

Viewpoint Camera::View() const {
  const Vec2 size = PixelSize();
  // Half the height in view: 5 for an orthographicHeight of 10, or about 0.577 per metre of depth
  // for 60 degrees.
  const float half = orthographic ? orthographicHeight / 2
                                  : std::tan(glm::radians(std::clamp(fieldOfView, kNarrowestView, kWidestView)) / 2);
  return {Position(), Owner().Rotation(), {half * size.x / size.y, half}, orthographic, nearPlane, farPlane};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Viewpoint view = View();
  const Vec3 local = glm::conjugate(view.rotation) * (point - view.position);
  // Keeps a point level with the eye from a division by zero; the z returned is still the true
  // depth.
  const float depth = std::abs(local.z) < kShallowest ? kShallowest : local.z;
  return {Vec2(local) / view.HalfExtentAt(depth) * 0.5F + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Viewpoint view = View();
  return view.position + view.rotation * Vec3((Vec2(point) * 2.0F - 1.0F) * view.HalfExtentAt(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportRay(Vec2 point) const {
  const Viewpoint view = View();
  // Orthographic rays run straight ahead. In perspective the viewport's centre has a slope of 0
  // and its right edge one of halfExtent.x.
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0F - 1.0F) * view.halfExtent;
  return {ViewportToWorld({point, nearPlane}), view.rotation * Normalized({slope, 1})};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(PixelSize())); }

void DepthOfField::Describe(Fields& fields) {
  fields("focusDistance", focusDistance)("aperture", aperture)("blurAmount", blurAmount);
}

void ScreenMaterial::Describe(Fields& fields) {
  fields("tint", tint)("saturation", saturation)("vignette", vignette)("zoomBlur", zoomBlur);
}

}  // namespace engine
