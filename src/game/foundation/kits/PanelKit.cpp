/*
 * Makes panels on demand from the template paths listed here.
 */
#include "game/foundation/kits/PanelKit.h"

namespace game {
namespace {

const std::map<std::string, std::string> mPanelPathDict{
    {"CoucherPanel", "UI/CoucherPanel"},
    {"LoadingPanel", "UI/LoadingPanel"},
};

}  // namespace

Object& PanelKit::Show(const std::string& name) {
  // A reference into the map, so the panel made below is kept for later calls.
  Ref<Object>& panel = (*mPanelDict)[name];
  if (!panel) panel = Instantiate(Lookup(mPanelPathDict, name, "panel"), *root);
  ShowOnTop(*panel);
  return *panel;
}

}  // namespace game
