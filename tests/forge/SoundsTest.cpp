/*
 * Measures the sound files themselves: peak, loudness, a quiet end and a smooth join where a sound
 * repeats. The fixture lists the files, and their names decide which count as music and which as
 * loops.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/SoundFile.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr double kFullScale = 32768;

class SoundsTest : public testing::Test {
 protected:
  static Sound Load(const std::string& name) {
    return ReadSound(FindAsset("Sounds/" + name + ".wav").value(), SoundPart::Samples);
  }

  static bool IsMusic(std::string_view name) { return name.starts_with("Music"); }

  static bool Loops(std::string_view name) {
    return IsMusic(name) || name.starts_with("ZombieGroan") || name == "Helicopter" || name == "Rain" ||
           name == "ElectricField";
  }

  // Decibels below full scale, over the sound's first `seconds`.
  static double Level(const Sound& sound, float seconds) {
    // Samples of the channels are interleaved, so a stereo second holds twice the rate. A sound
    // shorter than `seconds` is measured whole.
    const size_t count = std::min(sound.samples.size(), size_t(seconds * float(sound.rate * sound.channels)));
    double energy = 0;
    for (size_t i = 0; i < count; ++i) energy += std::pow(sound.samples[i] / kFullScale, 2);
    // Halving the amplitude takes off about 6 decibels. Pure silence gives minus infinity and so
    // fails a lower bound.
    return 10 * std::log10(energy / double(count));
  }

  // How abruptly the wave jumps just before a frame of the endlessly repeated sound.
  static int Jerk(const Sound& sound, int channel, int frame) {
    const int frames = int(sound.frames);
    const auto at = [&](int i) { return sound.samples[size_t((i + frames) % frames) * sound.channels + channel]; };
    // The third difference: an even ramp such as 0, 10, 20, 30 gives 0, while a step 0, 0, 100,
    // 100 gives 200.
    return std::abs(at(frame - 2) - 3 * at(frame - 1) + 3 * at(frame) - at(frame + 1));
  }

  AssetFolders folders;
  // Declared after the folders, so they exist when the files are listed.
  std::vector<std::string> names = ListAssets("Sounds", ".wav");
};

TEST_F(SoundsTest, EachIsAudibleAndUnclippedAndEndsQuietlyUnlessItLoops) {
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const Sound sound = Load(name);
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    EXPECT_LT(std::max<int>(-lowest, highest), 0.95 * kFullScale) << name;
    EXPECT_GT(Level(sound, sound.Seconds()), -42) << name;
    EXPECT_TRUE(Loops(name) || std::abs(sound.samples.back()) < 0.002 * kFullScale) << name;
  }
}

TEST_F(SoundsTest, LoopsJoinAsSmoothlyAsTheyRun) {
  constexpr int kNeighbours = 32;
  for (const std::string& name : names) {
    if (!Loops(name)) continue;
    const Sound sound = Load(name);
    for (int channel = 0; channel < sound.channels; ++channel) {
      // Starting at 1 keeps the limit above zero where the wave is flat.
      int usual = 1;
      // Jerk reads from two frames before to one after, so at 1 and -1 it would still span the
      // join. From 2 on it sees just the sound's own course.
      for (int i = 2; i <= kNeighbours; ++i)
        usual = std::max({usual, Jerk(sound, channel, i), Jerk(sound, channel, -i)});
      EXPECT_LE(Jerk(sound, channel, 0), 1.5 * usual) << name;
    }
  }
}

TEST_F(SoundsTest, MusicStaysWellUnderTheLightestGun) {
  // The first 0.2 seconds hold the shot; a longer stretch would average in its fading tail.
  const double gun = Level(Load("冲锋枪2"), 0.2F);
  for (const std::string& name : names) {
    if (!IsMusic(name)) continue;
    const Sound music = Load(name);
    EXPECT_LT(Level(music, music.Seconds()), gun - 6) << name;
  }
}

}  // namespace
}  // namespace engine
