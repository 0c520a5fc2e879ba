/*
 * Sets up the models once and finds them by the exact type they were registered as.
 */
#include "engine/framework/Architecture.h"

#include <utility>

namespace engine {

void Architecture::InitOnce() {
  // Set before Init runs, so a call made during the set-up returns at once instead of registering
  // everything twice.
  if (std::exchange(initialised, true)) return;
  Init();
  for (const auto& [type, model] : models) model->OnInit();
}

ArchitectureModel& Architecture::ModelOf(const std::type_info& type) const {
  for (const auto& [registered, model] : models) {
    if (registered == type) return *model;
  }
  Fail("no model is registered as {}", TypeName(type));
}

}  // namespace engine
