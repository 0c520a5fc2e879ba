#pragma once

namespace engine {

// Sets up what holds for the whole process: how the heap grows, and which signals are only errors of a call.
void PrepareProcess();

}  // namespace engine
