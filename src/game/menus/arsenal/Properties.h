#pragma once

#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct PropInfo;

// One property of a weapon or prop, as the player reads it.
struct PropertyLine {
  std::string name;
  std::string value;
  std::string gain;  // of the next level
  float grey = 0;    // the weapon's top level as a share of the best of its class
  float yellow = 0;  // the present level as a share of the top one
};

PropertyLine WeaponProperty(const std::string& gunId, GunPropertiesType property);
// Without a next level there are no gains.
std::vector<PropertyLine> PropProperties(const PropInfo& row, const PropInfo* next);

// A weapon's two-tone bar.
class GunProperties final : public Component {
 public:
  void Describe(Fields& fields) override { fields("contentRectTransform", contentRectTransform); }
  void Init(float grayPrecent, float yellowPrecent);

 private:
  Ref<UiRect> contentRectTransform;
};

// Shows a line, and is hidden while that is empty. A prop's row has no bar.
class PropertyRow final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(const PropertyLine& line);

 private:
  Ref<Text> nameTxt;
  Ref<Text> curValueTxt;
  Ref<Text> nextValueTxt;
  Ref<GunProperties> bar;
};

// Fills the rows below `group` in their order, and hides those that are left over.
void ShowProperties(Object& group, const std::vector<PropertyLine>& lines);

}  // namespace game
