/*
 * Gathers the trigger contacts of a whole object tree into one signal, so a listener needs only
 * one connection.
 */
#include "game/level/obstacles/Relays.h"

#include "engine/physics/Collider.h"

namespace game {

REGISTER_COMPONENT(OnCollsionEvent);
REGISTER_COMPONENT(TaskInfoEvent);

void OnCollsionEvent::OnCreate() {
  for (const Ref<Collider>& collider : Owner().FindAllInTree<Collider>(Search::All)) {
    collider->triggerEntered.Connect(this, [this](const Contact& contact) { EnterEvent(*contact.other); });
  }
}

}  // namespace game
