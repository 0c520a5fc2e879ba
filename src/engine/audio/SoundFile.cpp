/*
 * Decodes a sound file into interleaved 16-bit samples, or just its channels, rate and length when
 * the header is enough. ReadSound picks the reader by extension, and both readers run Validate
 * before they allocate samples. Errors inside speak of "it"; ReadSound catches them and adds the
 * file's path.
 */
#include "engine/audio/SoundFile.h"

#include <cstring>
#include <fstream>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/Error.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 192000;
constexpr size_t kLongestSeconds = 1200;
constexpr std::uint16_t kWavPlain = 1;
constexpr std::uint16_t kWavExtensible = 0xFFFE;

struct WavChunk {
  char tag[4];
  std::uint32_t size;

  bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }
};

// Mirrors the 16 bytes at the head of the chunk, in the file's little-endian order. The longer
// extensible form has more fields, which the jump to the next chunk passes over.
struct WavFormat {
  std::uint16_t encoding, channels;
  std::uint32_t rate, bytesPerSecond;
  std::uint16_t bytesPerFrame, bits;
};

template <class T>
T Take(std::istream& stream) {
  T value{};
  if (!stream.read(reinterpret_cast<char*>(&value), sizeof value)) Fail("the file ends early");
  return value;
}

void Validate(const Sound& sound) {
  if (sound.channels != 1 && sound.channels != 2) Fail("it has {} channels, not 1 or 2", sound.channels);
  if (sound.rate < kLowestRate || sound.rate > kHighestRate) Fail("it has a sample rate of {}", sound.rate);
  // The rate is known to be positive by here, so the product is sound. At 48000 the limit is
  // 57,600,000 frames.
  if (sound.frames == 0 || sound.frames > kLongestSeconds * sound.rate) Fail("it is empty or far too long");
}

// Leaves the stream at the first sample, and returns how many bytes of them there are.
size_t FindWavSamples(std::istream& stream, WavFormat& format) {
  if (!Take<WavChunk>(stream).Is("RIFF")) Fail("it is no WAV file");
  // These four bytes hold the form type; the chunks start behind them.
  stream.ignore(4);
  while (true) {
    const auto chunk = Take<WavChunk>(stream);
    if (chunk.Is("data")) return chunk.size;
    // Worked out before the format is read, which moves the stream. Chunks are padded to an even
    // length, so one of 5 bytes takes up 6.
    const auto next = stream.tellg() + std::streamoff(chunk.size) + std::streamoff(chunk.size % 2);
    if (chunk.Is("fmt ")) format = Take<WavFormat>(stream);
    stream.seekg(next);
  }
}

Sound ReadWav(const fs::path& file, SoundPart part) {
  std::ifstream stream(file, std::ios::binary);
  // Stays zero if the samples come before a format chunk, and the encoding test below then refuses
  // the file.
  WavFormat format{};
  const size_t size = FindWavSamples(stream, format);
  const size_t width = format.bits / 8;
  if ((format.encoding != kWavPlain && format.encoding != kWavExtensible) || (width != 2 && width != 3)) {
    Fail("its samples are not whole numbers of 16 or 24 bits");
  }
  // Tested before the buffer is allocated, so that a false size in the header cannot ask for more
  // memory than the file has bytes.
  if (size_t(stream.tellg()) + size > fs::file_size(file)) Fail("the file ends early");

  Sound sound{.channels = format.channels, .rate = int(format.rate)};
  // The max keeps a count of 0 channels from dividing by zero until Validate refuses it. 600 bytes
  // of 16-bit stereo make 150 frames.
  sound.frames = size / width / std::max(sound.channels, 1);
  Validate(sound);
  if (part == SoundPart::Header) return sound;

  std::vector<char> bytes(size);
  stream.read(bytes.data(), std::streamsize(size));
  sound.samples.resize(sound.frames * sound.channels);
  // Keeps the upper two bytes of a sample. At 24 bits, sample 1 lies in bytes 3 to 5, and bytes 4
  // and 5 are copied.
  for (size_t i = 0; i < sound.samples.size(); ++i) std::memcpy(&sound.samples[i], &bytes[(i + 1) * width - 2], 2);
  return sound;
}

Sound ReadOgg(const fs::path& file, SoundPart part) {
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> ogg(
      stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close);
  if (!ogg) Fail("it is no Ogg Vorbis file");
  const stb_vorbis_info info = stb_vorbis_get_info(ogg.get());
  Sound sound{info.channels, int(info.sample_rate), stb_vorbis_stream_length_in_samples(ogg.get())};
  Validate(sound);
  if (part == SoundPart::Header) return sound;

  sound.samples.resize(sound.frames * sound.channels);
  // The last argument counts single samples over both channels, not frames.
  stb_vorbis_get_samples_short_interleaved(ogg.get(), sound.channels, sound.samples.data(), int(sound.samples.size()));
  return sound;
}

}  // namespace

Sound ReadSound(const fs::path& file, SoundPart part) {
  try {
    return file.extension() == ".ogg" ? ReadOgg(file, part) : ReadWav(file, part);
  } catch (const EngineError& error) {
    Fail("cannot read the sound {}: {}", file.string(), error.what());
  }
}

}  // namespace engine
