/*
 * Plays sounds into a loopback mixer and measures the peaks that come out, so no sound device is
 * needed. Source makes an object that plays at once, and Listen passes its state on to the mixer,
 * renders a tenth of a second and moves the world on by one frame. The mixer and the world thus
 * advance together.
 */
#include "engine/audio/Audio.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

// One second of a mono tone.
std::string ToneWav() {
  constexpr std::uint32_t kRate = 8000;
  std::string bytes;
  // Appends the raw bytes of each value, so the type of an argument sets the width of its field:
  // four bytes for int and uint32_t, two for short. The byte order is the machine's, and WAV wants
  // little-endian.
  const auto put = [&](auto... values) { (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...); };
  bytes += "RIFF";
  // Counts what follows this field: 36 bytes of header and 2 * 8000 = 16000 bytes of samples.
  put(36 + 2 * kRate);
  bytes += "WAVEfmt ";
  put(16, short(1), short(1), kRate, 2 * kRate, short(2), short(16));
  bytes += "data";
  put(2 * kRate);
  for (unsigned i = 0; i < kRate; ++i) put(short(12000 * std::sin(float(i) * 0.3F)));
  return bytes;
}

class AudioTest : public WorldTest {
 protected:
  AudioTest() { assets.Write("Sounds/Tone.wav", ToneWav()); }
  void TearDown() override {
    // The objects go while audio still exists, since this class's members are destroyed before the
    // world in the base class.
    for (const auto& root : world.Top().Children()) root->Destroy();
    Frames(1);
    WorldTest::TearDown();
  }

  static Ref<AudioSource> Source(const std::string& fields) {
    return Make(R"({"AudioSource": {"playOnEnable": true, )" + fields + "}}")->Get<AudioSource>();
  }

  // The peaks, left and right, of the next tenth of a second once changes have faded in.
  Vec2 Listen() {
    audio->Update();
    audio->mixer->Render(0.05F);
    Vec2 peak;
    for (const Vec2& frame : audio->mixer->Render(0.05F)) peak = glm::max(peak, glm::abs(frame));
    Frames(1);
    return peak;
  }

  std::optional<Audio> audio{Mixer::OpenLoopback()};
};

TEST_F(AudioTest, WithoutADeviceAClipStillLastsItsLength) {
  audio.emplace();
  const auto source = Source(R"("clip": "Tone")");
  // With frames of 0.1 s, 0.6 s are played, the pause adds nothing, three more frames reach 0.9 s
  // and another two pass the end at 1 s.
  Frames(6);
  source->Pause();
  Frames(20);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Frames(3);
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  Frames(9);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopIsHeardAtItsVolumeUntilItsObjectIsSwitchedOff) {
  const auto source = Source(R"("clip": "Tone", "loop": true)");
  const Vec2 full = Listen();
  EXPECT_GT(full.x, 0.1F);
  EXPECT_NEAR(full.x, full.y, 0.01F);

  source->volume = 0.5F;
  // Twelve rounds of 0.1 s outlast the one-second clip, so the loop must have begun again.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(Listen().x, full.x / 2, 0.01F);
  EXPECT_TRUE(source->IsPlaying());

  source->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(Listen().x, 0.001F);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
  Make(R"({"AudioListener": {}, "position": [100, 0, 0], "rotation": [0, 90, 0]})");
  const auto source = Source(R"("clip": "Tone", "loop": true, "positional": true, "maxDistance": 11)");
  const auto hearAt = [&](float z) {
    source->Owner().SetPosition({100, 0, z});
    return Listen();
  };
  // The listener is turned to face +X, which puts -Z on its right.
  const Vec2 onTheRight = hearAt(-1);
  EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
  // Half is what a straight fall from full volume at 1 to silence at 11 gives: (11 - 6) / (11 -
  // 1).
  EXPECT_NEAR(hearAt(6).x, onTheRight.y / 2, 0.01F);
  EXPECT_LT(hearAt(12).x, 0.001F);
}

TEST_F(AudioTest, PlaysOggVorbis) {
  assets.Write("Sounds/Short.ogg", ReadFile(VARNHOLT_TESTS "/engine/audio/QuarterSecond.ogg"));
  EXPECT_EQ(Source(R"("clip": "Short")")->Clip()->seconds, 0.25F);
  EXPECT_GT(Listen().x, 0.1F);
}

TEST_F(AudioTest, ABadSoundIsNamed) {
  assets.Write("Sounds/Cut.wav", ToneWav().substr(0, 500));
  // Byte 22 is the low byte of the channel count, which becomes 0.
  assets.Write("Sounds/NoChannels.wav", ToneWav().replace(22, 1, 1, '\0'));
  assets.Write("Sounds/Text.wav", "this is not a sound");
  assets.Write("Sounds/Misnamed.ogg", ToneWav());
  for (const std::string name : {"Cut", "NoChannels", "Text", "Misnamed", "Missing"}) {
    EXPECT_NE(ErrorOf([&] { Source(R"("clip": ")" + name + '"'); }).find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace engine
