/*
 * Wraps OpenAL. Opening a device makes its context current, and the calls here then work on that
 * current context without naming it. A Mixer holds one buffer of samples per clip name, and the
 * voices made from the same clip share it. A Voice owns one OpenAL source, which Audio's sources
 * adjust and poll through it.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Process.h"

namespace engine {
namespace {

// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

ALCdevice* FindSoundCard() {
  const QuietProbing quiet;
  return alcOpenDevice(nullptr);
}

std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
  if (device == nullptr) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, attributes)) {
    // Must come before the Mixer is made, whose constructor already sets state on the current
    // context and whose destructor finds the device through it.
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>();
  }
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

Voice::~Voice() { alDeleteSources(1, &source); }

void Voice::Apply(const VoiceSettings& settings, Vec3 position) const {
  // A sound without a place sits at the origin relative to the listener, so it follows the
  // listener and distance does not fade it.
  const Vec3 place = settings.positional ? Mirrored(position) : kZero;
  alSourcef(source, AL_GAIN, Clamp01(settings.volume));
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  alSourcei(source, AL_SOURCE_RELATIVE, settings.positional ? AL_FALSE : AL_TRUE);
  // Left to itself, OpenAL Soft places mono sounds only. Forcing it on gives stereo clips a place
  // as well.
  alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, settings.positional ? AL_TRUE : AL_FALSE);
  alSource3f(source, AL_POSITION, place.x, place.y, place.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
  alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
}

void Voice::Start(float fromSeconds) const {
  alSourcef(source, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(source);
}

bool Voice::HasEnded() const {
  // Stays as it is if the query fails, so a broken source counts as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

std::unique_ptr<Mixer> Mixer::OpenSoundCard() {
  // A dozen shots and a blast at once would clip.
  constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  auto mixer = Open(FindSoundCard(), kAttributes);
  if (!mixer) Log::Info("no sound card: playing silently");
  return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  // Render relies on this format: one stereo frame of floats fills one Vec2.
  constexpr ALCint kAttributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

// With distances 1 and 50, a sound is at half volume at 25.5.
Mixer::Mixer() { alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED); }

Mixer::~Mixer() {
  // OpenAL refuses to delete a buffer that a source still uses, so the voices must be gone by now.
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  // A context must not be current when it is destroyed, and the device can be asked of it only
  // before that.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

std::unique_ptr<Voice> Mixer::NewVoice(const AudioClip& clip) {
  // Comes before the source is generated, so that a file that fails to read leaves no source
  // behind.
  const ALuint buffer = BufferOf(clip);
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return nullptr;
  alSourcei(source, AL_BUFFER, ALint(buffer));
  return std::make_unique<Voice>(source);
}

void Mixer::PlaceListener(Vec3 position, Quat rotation) {
  const Vec3 place = Mirrored(position);
  const Vec3 forward = Mirrored(rotation * kForward);
  const Vec3 up = Mirrored(rotation * kUp);
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, place.x, place.y, place.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

std::vector<Vec2> Mixer::Render(float seconds) {
  std::vector<Vec2> frames(size_t(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), frames.data(), ALCsizei(frames.size()));
  return frames;
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
  if (const auto known = buffers.find(clip.name); known != buffers.end()) return known->second;
  // Read before the map gets its entry, so that a failure does not leave a buffer of 0 under this
  // name.
  const Sound sound = ReadSound(clip.file, SoundPart::Samples);
  ALuint& buffer = buffers[clip.name];
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
               ALsizei(sound.samples.size() * sizeof(std::int16_t)), sound.rate);
  return buffer;
}

}  // namespace engine
