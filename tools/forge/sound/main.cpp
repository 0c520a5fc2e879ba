/*
 * Renders the catalogue's music and effects into 16-bit WAV files in the Sounds folder. RecordAll
 * gathers one job for each piece or effect and runs them through ParallelFor; a job seeds the
 * random numbers from its name, makes its waves, levels them in Master and encodes them. Seeding
 * comes before making, so a recipe's random draws follow from its name and not from its place in
 * the list.
 */
#include <cmath>

#include "kit/Forge.h"
#include "sound/Catalogue.h"
#include "sound/Song.h"

namespace forge {
namespace {

constexpr double kEffectWindow = 0.2;
constexpr double kMusicWindow = 3;
constexpr double kMusicDecibels = -26;
constexpr double kKnee = 0.5;
constexpr double kCeiling = 0.8;
constexpr double kInaudible = 0.0006;

// Samples up to the knee pass unchanged; beyond it tanh bends them towards the ceiling, with no
// kink at the join. 0.7 has an excess of 0.2 and becomes 0.5 + 0.3 * tanh(0.667), about 0.675.
double Limit(double sample) {
  constexpr double kRoom = kCeiling - kKnee;
  const double excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

Wave Level(const Wave& wave, double decibels, double window) {
  // -20 decibels asks for a loudness of 0.1. The limiter works after this gain, so strong peaks
  // can leave the result a little below that.
  const double gain = std::pow(10, decibels / 20) / wave.Loudness(window);
  return wave.Map([=](double sample, double) { return Limit(sample * gain); });
}

// A silent tail would keep one of the game's sources busy.
Wave Trim(Wave wave) {
  while (std::abs(wave.samples.back()) < kInaudible) wave.samples.pop_back();
  return wave.Fade(0.0002, 0.01);
}

Wave Master(const Effect& effect) {
  // A loop is not trimmed or faded, since changing its ends would be heard at the seam.
  if (effect.loops) return Level(effect.make(), effect.decibels, kEffectWindow);
  // Trimming follows levelling because kInaudible is compared with the final samples.
  return Trim(Level(effect.make().HighPass(32), effect.decibels, kEffectWindow));
}

std::vector<Wave> Master(const Piece& piece) {
  std::vector<Wave> channels = piece.play();
  for (Wave& channel : channels) channel = Level(channel, kMusicDecibels, kMusicWindow);
  return channels;
}

std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += char(value >> 8 * i);
  return text;
}

std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

std::string EncodeWav(const std::vector<Wave>& channels) {
  std::string data;
  for (size_t i = 0; i < channels[0].samples.size(); ++i) {
    // Channels are interleaved and need at least as many samples as the first. A negative sample
    // wraps in size_t, and its two low bytes are the two's complement that WAV expects: -1 gives
    // FF FF.
    for (const Wave& channel : channels) data += LittleEndian(size_t(std::lround(channel.samples[i] * 32767)), 2);
  }
  const size_t frameBytes = 2 * channels.size();
  const std::string format = LittleEndian(1, 2) + LittleEndian(channels.size(), 2) + LittleEndian(kRate, 4) +
                             LittleEndian(kRate * frameBytes, 4) + LittleEndian(frameBytes, 2) + LittleEndian(16, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

unsigned SeedOf(std::string_view name) {
  unsigned seed = 0;
  // The cast gives names outside ASCII the same seed whether or not char is signed.
  for (const char letter : name) seed = seed * 31 + static_cast<unsigned char>(letter);
  return seed;
}

void RecordAll(const Path& folder) {
  std::vector<std::pair<std::string, std::function<std::vector<Wave>()>>> jobs;
  for (const auto family : {BattleMusic, MenuMusic}) {
    // Captured by value, as the list that family() returns is gone before the jobs run.
    for (const Piece& piece : family()) jobs.emplace_back(piece.name, [piece] { return Master(piece); });
  }
  for (const auto family : {Signals, Voices, Ambiences, Impacts, Weapons}) {
    for (const Effect& effect : family())
      jobs.emplace_back(effect.name, [effect] { return std::vector{Master(effect)}; });
  }
  ParallelFor(int(jobs.size()), [&](int index) {
    const auto& [name, record] = jobs[size_t(index)];
    Reseed(SeedOf(name));
    WriteFile(folder / "Sounds" / (name + ".wav"), EncodeWav(record()));
  });
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::RecordAll); }
