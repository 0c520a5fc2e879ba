#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace engine {
class Camera;
class DepthOfField;
}  // namespace engine

namespace game {

// The player's camera: opens and closes the sight, and sets the depth of field.
class CameraView final : public Component {
 public:
  void InitLevel(GunType gt);
  void UpdateZoomRate();
  void OpenAim_Camera();
  void CloseAim_Camera();
  void StopGunZoom() const;
  void PropOpenAim();
  void PropCloseAim();
  // Ends every zoom, for a level that is over.
  void StopZoom();
  // The field of view in which play begins: a level's rocket is aimed from the start.
  float StartingFov() const;
  // After `t` seconds. A later call takes the place of one that is still waiting.
  void EnableCamera(bool enable, float t);

  // These do nothing at low quality.
  void NormalDof();
  void SetFocus(float distance);
  void StartUIDOF(float focus, float aperture, float blurAmount);
  void InitQuatily(int hightQuatily);

  bool isZoom = false;  // from the start of a zoom-in to the start of the zoom-out
  bool hasDOF = false;
  Ref<Camera> mainCamera;

 private:
  void OnCreate() override;

  Sequence ForwardView();
  Sequence BackView();
  Sequence PropForwardView();
  Sequence PropBackView();
  Sequence DelayEnableCamera(bool enable, float t);

  Ref<DepthOfField> depthOfField;
  GunType gunType{};
  float normalFovValue = 40;  // degrees, outside the sight
  float zoomSpeed = 3;        // scope openings a second
  SequenceHandle zoomIn;
  SequenceHandle zoomOut;
  SequenceHandle propZoom;
  SequenceHandle cameraSwitch;
};

}  // namespace game
