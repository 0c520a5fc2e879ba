/*
 * Draws a character's head lit or gray, depending on whether the highest chapter has reached its
 * unlock chapter, and fills the name and value rows. Initialized must come before IsOpen or Info,
 * which read through roleInfo.
 */
#include "game/menus/roles/RoleItem.h"

#include "game/foundation/catalogues/RoleAssets.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/level/GameMgr.h"

namespace game {

REGISTER_COMPONENT(RoleItem);
REGISTER_COMPONENT(RoleProperty);

void RoleItem::Describe(Fields& fields) {
  fields.Required("iconImg", iconImg).Required("useObject", useObject).Required("pitchOnObject", pitchOnObject);
}

void RoleItem::Initialized(const RoleInfo& info) {
  roleInfo = &info;
  Owner().name = info.id;
  InitHeadIcon();
}

void RoleItem::OnEnable() {
  // The item can be enabled before it has a role; later showings pick up chapters reached since.
  if (roleInfo) InitHeadIcon();
}

void RoleItem::InitHeadIcon() { iconImg->sprite = GetSprite(IsOpen() ? roleInfo->iconLight : roleInfo->iconGray); }

bool RoleItem::IsOpen() const { return GameMgr::Ins()->GetMaxChapter() >= roleInfo->unlockChapter; }

void RoleProperty::Initialized(const std::string& name, const std::string& value) {
  nameTxt->Set(name);
  valueTxt->Set(value);
}

}  // namespace game
