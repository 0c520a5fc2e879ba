/*
 * Shows one weapon model at a time, drops it into place and turns it with the pointer. InitGun
 * hides the models of all three lists and then picks one by type and index. SetSkin and Update
 * work on that pick and do nothing while there is none.
 */
#include "game/menus/showcase/ArsenalScene.h"

#include "engine/framework/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/player/Player.h"
#include "game/foundation/texts/Texts.h"

namespace game {
namespace {

constexpr Vec3 kDropFrom{3.7F, 2, -1.5F};
constexpr Vec3 kRestPlace{3.7F, 0.5F, -1.5F};
constexpr float kDropSeconds = 0.5F;

}  // namespace

REGISTER_COMPONENT(ArsenalScene);

void ArsenalScene::Describe(Fields& fields) {
  fields("Snipers", Snipers)("Rifles", Rifles)("Pistols", Pistols)("RotSpeed", RotSpeed);
}

std::string ArsenalScene::InitGun(GunType gt, int index) {
  for (const auto* models : {&Snipers, &Rifles, &Pistols}) {
    for (const Ref<Object>& model : *models) model->SetActive(false);
  }
  // The last drop must end first; if the same model is picked again, two tweens would fight over
  // its position.
  twn.Stop();
  resultObj = ModelOf(gt, index);
  GunID = resultObj ? resultObj->name : "";
  if (!resultObj) return "";

  resultObj->SetActive(true);
  SetAngles(0, 0);
  resultObj->SetLocalPosition(kDropFrom);
  twn = TweenLocalPosition(*resultObj, kRestPlace, kDropSeconds);
  return MainText("GunName" + GunID);
}

Ref<Object> ArsenalScene::ModelOf(GunType gt, int index) const {
  // Without this check, the choice below would treat any other gun type as a pistol.
  if (gt != GunType::Sniper && gt != GunType::Rifle && gt != GunType::Pistol) return {};
  const auto& models = gt == GunType::Sniper ? Snipers : gt == GunType::Rifle ? Rifles : Pistols;
  // An index outside the list gives an empty reference, which InitGun turns into an empty name.
  return index >= 0 && index < std::ssize(models) ? models[index] : Ref<Object>();
}

void ArsenalScene::SetSkin(const TexturePtr& tex) {
  if (!resultObj) return;
  for (const auto& renderer : resultObj->FindAllInTree<MeshRenderer>()) renderer->SetTexture(tex);
  // The stand also works where there is no player; if there is one, its weapon is updated too.
  if (const auto player = Player::Ins()) player->SetSkin();
}

void ArsenalScene::Update() {
  if (!resultObj) return;
  const Vec2 turn = Input::MouseAxes() * RotSpeed;
  SetAngles(Vertical - turn.y, Horizontal - turn.x);
  Delay = true;
}

}  // namespace game
