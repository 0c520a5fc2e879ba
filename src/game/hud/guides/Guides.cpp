/*
 * Drives the hints that teach looking around and shooting. One panel swaps its text and pictures
 * between two steps, a finger image follows the pointer, and another panel times an unbroken drag.
 * The last two poll `DragEvent::Pressing` each frame rather than handle pointer events themselves.
 */
#include "game/hud/guides/Guides.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/controls/DragEvent.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kDragToClose = 1;  // seconds

}  // namespace

REGISTER_COMPONENT(FirstGuidePanel);
REGISTER_COMPONENT(Finger);
REGISTER_COMPONENT(GuideShoot);
REGISTER_COMPONENT(GuidePanel);

void FirstGuidePanel::Describe(Fields& fields) {
  fields("tipsDescriptionTxt", tipsDescriptionTxt)("leftObject", leftObject)("rightObject", rightObject);
}

void FirstGuidePanel::SetState(bool left) {
  tipsDescriptionTxt->Set(MainText(left ? "FirstGuideLeft" : "FirstGuideRight"));
  if (left) leftObject->SetActive(true);
  rightObject->SetActive(!left);
}

void FirstGuidePanel::Dismiss(float seconds) {
  Get<ClipPlayer>()->Play("Dismiss");
  Owner().DestroyAfter(seconds);
}

void Finger::Update() {
  if (GameMgr::Ins()->model.CurLevel != 1) return Owner().Destroy();
  const bool shown = *DragEvent::Pressing && *CameraSetting::isFire;
  Get<Image>()->SetEnabled(shown);
  if (shown) Owner().SetLocalPosition(Vec3(MainUI::Ins()->GetMousePosition(), 0));
}

void GuidePanel::OnEnable() {
  close = false;
  timer = 0;
}

void GuidePanel::Update() {
  if (close) return;
  // Letting go starts the count again, so two drags of 0.6 seconds do not add up to the one second
  // needed. Once `close` is set it stays set until the panel is next enabled.
  timer = *DragEvent::Pressing ? timer + Time::Delta() : 0;
  close = timer > kDragToClose;
}

}  // namespace game
