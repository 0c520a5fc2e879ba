#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The hints of the first level: look around, then fire.
class FirstGuidePanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetState(bool left);
  // Its pictures fade at once; the words stay for so long.
  void Dismiss(float seconds);

 private:
  Ref<Text> tipsDescriptionTxt;
  Ref<Object> leftObject;
  Ref<Object> rightObject;
};

// Follows the player's drag on the first level.
class Finger final : public Component {
  void Update() override;
};

// The hint on how to shoot.
class GuideShoot final : public Component {
 public:
  void Describe(Fields& fields) override { fields("contentTxt", contentTxt); }
  void SetContent(std::string content) { contentTxt->Set(std::move(content)); }

 private:
  Ref<Text> contentTxt;
};

// Notes when the player has dragged for a while without letting go.
class GuidePanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("ShootUI", ShootUI); }
  void ShowShootUI() { ShootUI->SetActive(true); }

  bool close = false;

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Object> ShootUI;
  float timer = 0;
};

}  // namespace game
