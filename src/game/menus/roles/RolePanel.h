#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

class RoleItem;
class RoleProperty;
class Rot;
struct RoleInfo;

// Where characters are looked over, bought and chosen.
class RolePanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  // At each opening.
  void InitRole();
  // Selects Alice in the next frame.
  Sequence CustomShowRole();
  void ToAlice() { Run(CustomShowRole()); }

  // Raised as the page is left.
  static inline PerRun<Signal<const RoleInfo&>> SwitchRoleAction;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Select(const std::string& id);
  void UpdateProperties(const RoleInfo& role);
  void SetState();
  void Buy();
  void Use();
  void Back();

  Ref<Rot> rot;
  Ref<Object> roleItemParent;
  Ref<Button> backBtn;
  Ref<Text> nameTxt;
  Ref<Text> aboutTxt;
  Ref<Text> sayingTxt;
  Ref<Text> addDesTxt;
  Ref<Button> buyBtn;
  Ref<Button> useBtn;
  Ref<Object> inUse;
  Ref<Text> priceTxt;
  Ref<Text> tipsTxt;
  std::array<Ref<RoleProperty>, 3> roleProperties;

  std::map<std::string, Ref<RoleItem>> roleItemDict;
  Ref<RoleItem> curPitchOnRoleItem;
};

}  // namespace game
