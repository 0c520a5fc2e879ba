#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// Offers a newer version in the app store. Loading waits while it shows.
class VersionUpdatePanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialized(bool isForceUpdate);

 private:
  void Start() override;

  Ref<Button> closeBtn;
  Ref<Button> updateBtn;
  Ref<Text> FoundaVersionTxt;
  Ref<Text> FoundaNoteTxt;
  Ref<Text> UpdateTxt;
};

}  // namespace game
