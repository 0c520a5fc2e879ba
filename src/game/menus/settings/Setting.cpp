/*
 * Ties the panel's switches to flags in SettingInfo and its sliders to stored preferences. A click
 * flips the flag, redraws the switch and then runs that setting's own step, if it has one. Saving
 * happens at different moments: quality and sensitivity as they change, the other three switches
 * in OnDisable, and resolution in Close.
 */
#include "game/menus/settings/Setting.h"

#include "game/combat/camera/CameraSetting.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/hud/MainUI.h"
#include "game/level/zombies/ZombieMgr.h"
#include "game/store/UserData.h"

namespace game {
namespace {

constexpr float kFirstSensitivity = 0.3F;
constexpr int kFirstResolution = 75;

void ShowSwitch(Button& button, bool on) { button.Get<Image>()->sprite = GetSprite(on ? "switchOn" : "switchOff"); }

// The panel belongs to the lobby, so the rig's music, which is a level's, must not start here.
void ApplyMusic(bool on) {
  if (!on) CameraSetting::Ins()->EnableAudio(false);
  MainUI::Ins()->MainAudioEnable(on);
}

void ApplySensitivity(float value) {
  CameraSetting::Ins()->SpeedFactor = value;
  // SetSensitivity is given no value, so SpeedFactor has to be set first.
  CameraSetting::Ins()->SetSensitivity();
  PlayerPrefsData::SetFloat("Sensitivity", value);
}

}  // namespace

REGISTER_COMPONENT(Setting);

void Setting::Describe(Fields& fields) {
  fields("VicrationBtn", VicrationBtn)("MusicBtn", MusicBtn)("AudioBtn", AudioBtn)("QualityBtn", QualityBtn);
  fields("BackBtn", BackBtn)("SensitivitySlider", SensitivitySlider)("ResolutionSlider", ResolutionSlider);
}

void Setting::Start() {
  // This switch has no step of its own: its flag changes at once and is stored when the panel is
  // disabled.
  Bind(VicrationBtn, &SettingInfo::HasVicration, nullptr);
  Bind(MusicBtn, &SettingInfo::HasMusic, &ApplyMusic);
  Bind(AudioBtn, &SettingInfo::HasAudio, [](bool on) { ZombieMgr::Ins()->EnableAudio(on); });
  Bind(QualityBtn, &SettingInfo::HightQuatily, [](bool on) { PlayerPrefsData::SetInt("Quatily", on); });
  BackBtn->onClick.Connect(this, &Setting::Close);
  // The stored value is loaded before the handler is connected, so loading it cannot run
  // ApplySensitivity.
  SensitivitySlider->Set(PlayerPrefsData::GetFloat("Sensitivity", kFirstSensitivity));
  SensitivitySlider->onChange.Connect(this, &ApplySensitivity);
  ResolutionSlider->Set(float(PlayerPrefsData::GetInt("Resolution", kFirstResolution)));
}

void Setting::Bind(Ref<Button> button, bool SettingInfo::*value, void (*apply)(bool)) {
  ShowSwitch(*button, SettingInfo::Current().*value);
  button->onClick.Connect(this, [=] {
    PlaySound("菜单Click 2");
    // The flag is looked up at each click through the member pointer, so the handler keeps no
    // reference into the settings.
    bool& on = SettingInfo::Current().*value;
    on = !on;
    ShowSwitch(*button, on);
    if (apply) apply(on);
  });
}

void Setting::OnEnable() {
  ShowSwitch(*QualityBtn, SettingInfo::Current().HightQuatily);
  // Close brings the user data back with ShowALL, so the two calls must stay paired.
  MainUI::Ins()->userData->HideData();
  PlaySound("菜单Click 2");
}

void Setting::OnDisable() {
  const SettingInfo& settings = SettingInfo::Current();
  PlayerPrefsData::SetInt("Vicration", settings.HasVicration);
  PlayerPrefsData::SetInt("Music", settings.HasMusic);
  PlayerPrefsData::SetInt("Audio", settings.HasAudio);
  // The panel can also be disabled while the scene is being torn down, when MainUI or its canvas
  // may be gone.
  if (MainUI::Ins() && MainUI::Ins()->OtherCanvas) MainUI::Ins()->OtherCanvas->SetActive(true);
}

void Setting::Close() {
  // The fraction is cut off, so 74.9 is stored as 74. Only this path saves the slider; disabling
  // the panel in another way keeps the old value.
  PlayerPrefsData::SetInt("Resolution", int(ResolutionSlider->Current()));
  SetActive(false);
  MainUI::Ins()->userData->ShowALL();
  PlaySound("菜单Click 2");
}

}  // namespace game
