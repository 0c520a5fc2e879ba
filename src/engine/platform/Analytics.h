#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"

namespace engine {

class Analytics : public Service<Analytics> {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~Analytics() = default;

  // Never throws: what the game does next must not depend on it.
  virtual void Record(const std::string& event, const Parameters& parameters) = 0;
};

// Appends a line of JSON to a file in the data folder. Nothing leaves the device.
class LocalAnalytics final : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";

  void Record(const std::string& event, const Parameters& parameters) override;
};

}  // namespace engine
