#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// A surface that is dragged to turn a showcase's model. The picture is on its object, or the first one below it.
class Rot final : public Component {
 public:
  void InitRawImage(TexturePtr texture);

  Signal<> StartDragEvent;  // at every movement
  Signal<> EndDragEvent;
  bool Drag = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDrag();
  void OnEndDrag();
};

}  // namespace game
