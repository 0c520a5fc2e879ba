/*
 * Both buttons end in Close, which raises EvaluateEvent before it destroys the panel; the rating
 * button opens the store page first.
 */
#include "game/hud/results/EvaluatePanel.h"

#include "engine/platform/Application.h"

namespace game {

REGISTER_COMPONENT(EvaluatePanel);

void EvaluatePanel::OnCreate() {
  EvaluateBtn->onClick.Connect(this, &EvaluatePanel::Rate);
  CloseBtn->onClick.Connect(this, &EvaluatePanel::Close);
}

void EvaluatePanel::Rate() {
  Application::OpenLink(Application::Settings().storePage + Application::Settings().identifier);
  Close();
}

void EvaluatePanel::Close() {
  EvaluateEvent();
  Owner().Destroy();
}

}  // namespace game
