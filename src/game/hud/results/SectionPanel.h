#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

// The chapter's title card, over a level's intro.
class SectionPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const std::string& section, const std::string& title, const std::string& description);

 private:
  Ref<Text> sectionTxt;
  Ref<Text> titleTxt;
  Ref<Text> descriptionTxt;
};

}  // namespace game
