/*
 * Passes drags on a UI surface to the shared WeaponCamera. OnDrag and OnEndDrag keep the Drag
 * flag, which the camera polls in each Update, and raise the events that stop or start the model's
 * return.
 */
#include "game/menus/showcase/Rot.h"

#include "game/hud/MainUI.h"
#include "game/menus/showcase/WeaponCamera.h"

namespace game {

REGISTER_COMPONENT(Rot);

void Rot::InitRawImage(TexturePtr texture) { Owner().GetInTree<Picture>(Search::All)->texture = std::move(texture); }

void Rot::OnCreate() {
  PointerArea& area = PointerArea::Of(Owner());
  area.onDrag.Connect(this, &Rot::OnDrag);
  area.onDragEnd.Connect(this, &Rot::OnEndDrag);
}

void Rot::OnEnable() {
  // The links last only while this surface is enabled; OnDisable clears them, so enabling it again
  // does not connect the camera twice.
  WeaponCamera& turntable = *MainUI::Ins()->WeaponCamera;
  StartDragEvent.Connect(&turntable, &WeaponCamera::StartDragMethod);
  EndDragEvent.Connect(&turntable, &WeaponCamera::EndDragMethod);
}

void Rot::OnDisable() {
  Drag = false;  // a hidden surface never hears the end of its drag
  StartDragEvent.Clear();
  EndDragEvent.Clear();
}

void Rot::OnDrag() {
  Drag = true;
  StartDragEvent();
}

void Rot::OnEndDrag() {
  Drag = false;
  EndDragEvent();
}

}  // namespace game
