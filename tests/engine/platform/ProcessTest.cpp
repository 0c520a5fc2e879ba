#include "engine/platform/Process.h"

#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kilobytes of the library's code that are mapped into this process.
int ResidentCode(std::string_view library) {
  std::ifstream smaps("/proc/self/smaps");
  int kilobytes = 0;
  bool code = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's first line has its range before the first colon, its fields have their name.
    if (line.find(' ') < line.find(':'))
      code = line.find(" r-xp ") != std::string::npos && line.find(library) != std::string::npos;
    if (code && line.starts_with("Rss:")) kilobytes += std::stoi(line.substr(4));
  }
  return kilobytes;
}

TEST(ProcessTest, ReleasedCodeLeavesMemoryAndStillRuns) {
  volatile double cube = 27;
  ASSERT_DOUBLE_EQ(std::cbrt(cube), 3);
  ASSERT_GT(ResidentCode("libm.so"), 0);

  ReleaseMappedCode("libm.so");
  EXPECT_EQ(ResidentCode("libm.so"), 0);
  EXPECT_DOUBLE_EQ(std::cbrt(cube), 3);
  EXPECT_GT(ResidentCode("libm.so"), 0);
}

}  // namespace
}  // namespace engine
