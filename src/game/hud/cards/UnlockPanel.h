#pragma once

#include <functional>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class Rot;

// The card for a new weapon, skin or prop.
class UnlockPanel final : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;
  // `ac` runs when the card has closed, and may be empty.
  void InitPanel(const std::string& gunID, const std::string& skinID, Action ac);
  void InitPanel(PropType pt, int propCount, Action ac, int index);
  void ShowProperties(const std::string& skinID);

 private:
  void OnCreate() override;
  void Reset(Ref<Object> background, Action ac);
  void SetTexts(std::string_view titleKey, std::string name, std::string_view closeKey);
  void AddRow(std::string_view key, std::string value);
  void Close();

  Ref<Object> bg1;  // a gift
  Ref<Object> bg2;  // the start of a rocket level
  Ref<Object> bg3;  // a chest's prize
  Ref<Text> titleTxt;
  Ref<Text> nameTxt;
  Ref<Text> descriptionTxt;
  Ref<Rot> rot;
  Ref<Button> closeBtn;
  Ref<Text> closeTxt;
  Ref<Object> skinProperties;
  std::string item;  // the template of a row

  Action endAction;
  bool isWeapon = false;
};

}  // namespace game
