#pragma once

#include <functional>

namespace engine {

// Calls `job` with 0 .. count - 1 on all cores, this one included, and passes on the first exception once all have
// ended. A nested call stays on its thread.
void ParallelFor(int count, const std::function<void(int index)>& job);

}  // namespace engine
