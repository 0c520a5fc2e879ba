// Small components for scenes and templates. No code refers to them.

#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Singleton.h"

namespace game {

// Destroys its object as soon as it is switched off.
class SaveMe final : public Component {
  void OnDisable() override { Owner().Destroy(); }
};

// A named colour that an artist notes on an object.
class SetColor final : public Component {
 public:
  void Describe(Fields& fields) override { fields("ColorName", ColorName)("ColorValue", ColorValue); }

 private:
  std::string ColorName = "BloodColor1";
  Color ColorValue{0, 1, 0, 1};
};

// A notice whose button lets time run again.
class ChangeModelPanel final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("Txt1", Txt1)("Txt2", Txt2)("Txt3", Txt3).Required("EnterBtn", EnterBtn);
  }

 private:
  void Start() override { EnterBtn->onClick.Connect(this, &ChangeModelPanel::Enter); }

  void Enter() {
    Time::Get().scale = 1;
    Owner().Destroy();
  }

  Ref<Text> Txt1;
  Ref<Text> Txt2;
  Ref<Text> Txt3;
  Ref<Button> EnterBtn;
};

// These two only mark their objects.
class AIMTransparent final : public Component {};
class FacebookShare final : public Singleton<FacebookShare> {};

REGISTER_COMPONENT(SaveMe);
REGISTER_COMPONENT(SetColor);
REGISTER_COMPONENT(ChangeModelPanel);
REGISTER_COMPONENT(AIMTransparent);
REGISTER_COMPONENT(FacebookShare);

}  // namespace game
