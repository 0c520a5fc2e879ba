#pragma once

namespace engine {

class PhysicsSpace;

// Tells each collider that has listeners what it has begun to touch since the last step. The others cost nothing.
void RaiseContacts(PhysicsSpace& space);

}  // namespace engine
