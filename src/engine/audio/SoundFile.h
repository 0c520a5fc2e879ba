#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Sound {
  int channels = 1;  // 1 or 2
  int rate = 0;      // frames a second
  size_t frames = 0;
  std::vector<std::int16_t> samples;  // interleaved

  float Seconds() const { return float(frames) / float(rate); }
};

enum class SoundPart { Header, Samples };

// Reads Ogg Vorbis, or WAV with whole-number samples of 16 or 24 bits; throws for anything else.
Sound ReadSound(const std::filesystem::path& file, SoundPart part);

}  // namespace engine
