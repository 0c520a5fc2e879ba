#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct SettingInfo;

// The settings panel. Its switches work at once and are saved when it closes.
class Setting final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Ref<Button> button, bool SettingInfo::*value, void (*apply)(bool));
  void Close();

  Ref<Button> VicrationBtn;
  Ref<Button> MusicBtn;
  Ref<Button> AudioBtn;
  Ref<Button> QualityBtn;
  Ref<Button> BackBtn;
  Ref<Slider> SensitivitySlider;
  Ref<Slider> ResolutionSlider;
};

}  // namespace game
