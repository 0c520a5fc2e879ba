/*
 * Fills a title card with three ready-made texts; Init passes them on unchanged, so any
 * translation or formatting has to be done by the caller.
 */
#include "game/hud/results/SectionPanel.h"

namespace game {

REGISTER_COMPONENT(SectionPanel);

void SectionPanel::Describe(Fields& fields) {
  fields("sectionTxt", sectionTxt)("titleTxt", titleTxt)("descriptionTxt", descriptionTxt);
}

void SectionPanel::Init(const std::string& section, const std::string& title, const std::string& description) {
  sectionTxt->Set(section);
  titleTxt->Set(title);
  descriptionTxt->Set(description);
}

}  // namespace game
