/*
 * Fills the update panel with its texts and answers its two buttons. Initialized also starts
 * JsonUtil and decides whether the panel can be closed.
 */
#include "game/foundation/start/VersionUpdatePanel.h"

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/foundation/tables/JsonUtil.h"
#include "game/foundation/texts/Texts.h"

namespace game {

REGISTER_COMPONENT(VersionUpdatePanel);

void VersionUpdatePanel::Describe(Fields& fields) {
  fields("closeBtn", closeBtn)("updateBtn", updateBtn);
  fields("FoundaVersionTxt", FoundaVersionTxt)("FoundaNoteTxt", FoundaNoteTxt)("UpdateTxt", UpdateTxt);
}

void VersionUpdatePanel::Start() {
  // Hiding is enough to go on, since the start screen's count checks whether this panel is active.
  closeBtn->onClick.Connect(this, [this] { SetActive(false); });
  updateBtn->onClick.Connect(
      this, [] { Application::OpenLink(Application::Settings().storePage + Application::Settings().identifier); });
}

void VersionUpdatePanel::Initialized(bool isForceUpdate) {
  FindInWorld<JsonUtil>()->Init(true);
  // A forced update leaves the player only the update button.
  closeBtn->SetActive(!isForceUpdate);
  FoundaVersionTxt->Set(MainText("FoundaVersion"));
  FoundaNoteTxt->Set(MainText("FoundaNote"));
  UpdateTxt->Set(MainText("Update"));
}

}  // namespace game
