/*
 * Writes each event as one line of JSON with its parameters and the wall clock's time, under
 * Guarded because both dumping and appending can throw.
 */
#include "engine/platform/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WallClock.h"

namespace engine {

void LocalAnalytics::Record(const std::string& event, const Parameters& parameters) {
  Guarded([&] {
    const nlohmann::json line{{"event", event}, {"parameters", parameters}, {"time", FormatDateTime(WallClock::Now())}};
    DataFolder::Append(kFile, line.dump() + '\n');
  });
}

}  // namespace engine
