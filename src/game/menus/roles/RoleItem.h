#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct RoleInfo;

// A character's head in the list of the character page.
class RoleItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Initialized(const RoleInfo& info);
  void InitHeadIcon();
  void PitchOn() { pitchOnObject->SetActive(true); }
  void PitchOff() { pitchOnObject->SetActive(false); }
  void Use() { useObject->SetActive(true); }
  void UnUse() { useObject->SetActive(false); }

  const RoleInfo& Info() const { return *roleInfo; }
  // Its chapter has been reached.
  bool IsOpen() const;

 private:
  void OnEnable() override;

  Ref<Image> iconImg;
  Ref<Object> useObject;
  Ref<Object> pitchOnObject;
  const RoleInfo* roleInfo = nullptr;  // the tables outlive the scene
};

class RoleProperty final : public Component {
 public:
  void Describe(Fields& fields) override { fields("nameTxt", nameTxt)("valueTxt", valueTxt); }
  void Initialized(const std::string& name, const std::string& value);

 private:
  Ref<Text> nameTxt;
  Ref<Text> valueTxt;
};

}  // namespace game
