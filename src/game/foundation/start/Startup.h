#pragma once

#include "game/foundation/start/VersionUpdatePanel.h"

namespace game {

// The start screen: asks for consent once, has the tables loaded, counts up and changes to the main scene.
class Startup final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void Agree();
  void CheckUpdate();
  void LoadScene(bool isServer);
  Sequence DelayLoadScene(float time);
  Sequence LoadSceneUpdate();
  void ShowPercent(float percent);

  Ref<Image> BgPanel;
  Ref<Text> LoadingPrecent;
  Ref<Image> loadingBar;
  Ref<Text> VersionTxt;
  Ref<VersionUpdatePanel> UpdatePanel;
  Ref<Object> UIPrivecyPanel;
  Ref<Button> AgreeBtn;
  Ref<Button> CancelBtn;
};

}  // namespace game
