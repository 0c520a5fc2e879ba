#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

namespace engine {

// A world with no other service. An engine error that the test has not taken fails it.
class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    log.written.Connect(nullptr, [this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Fault) faults.push_back(line);
    });
  }
  void TearDown() override { EXPECT_EQ(faults, std::vector<std::string>()); }

  static Ref<Object> Make(std::string_view json) { return Instantiate(Document::Parse(json, "test"), "Root"); }
  void Frames(int count, float seconds = 0.1F) {
    while (count-- > 0) world.Frame(seconds);
  }
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

  std::vector<std::string> faults;
  TempFolder assets;
  AssetFolders folders{{assets.path}};
  Log log;
  World world;
};

// The message of the error that the action throws.
template <class F>
std::string ErrorOf(F&& action) {
  try {
    action();
  } catch (const EngineError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace engine
