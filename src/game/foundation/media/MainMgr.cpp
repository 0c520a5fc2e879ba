/*
 * Creates the sound and sprite managers from their templates, sound first, on its own object's
 * creation.
 */
#include "game/foundation/media/MainMgr.h"

#include "engine/scene/World.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/media/SpriteMgr.h"

namespace game {

void MainMgr::OnCreate() {
  InstantiateWith<AudioMgr>("Manager/AudioMgr", Owner());
  InstantiateWith<SpriteMgr>("Manager/SpriteMgr", Owner());
}

REGISTER_COMPONENT(MainMgr);

}  // namespace game
