/*
 * Finds a sound by name, reads its length from the header and keeps one shared clip per name. The
 * samples stay unread here.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/SoundFile.h"
#include "engine/core/Document.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

// Folder by folder, so that an artist's file replaces a forged one of the other format too.
Path FindSound(const std::string& name) {
  const auto ogg = FindAsset("Sounds/" + name + ".ogg");
  const auto wav = FindAsset("Sounds/" + name + ".wav");
  for (const Path& folder : AssetFolders::Get().folders) {
    // A found path counts only in the folder it came from, so the order of folders decides before
    // the format does.
    if (ogg == folder / "Sounds" / (name + ".ogg")) return *ogg;
    if (wav == folder / "Sounds" / (name + ".wav")) return *wav;
  }
  Fail("there is no sound \"{}\"", name);
}

}  // namespace

AudioClipPtr LoadAudioClip(const std::string& name) {
  static PerRun<std::map<std::string, AudioClipPtr>> clips;
  // A load that throws leaves a null entry here, so the next call for that name tries again.
  AudioClipPtr& clip = (*clips)[name];
  if (!clip) {
    const Path file = FindSound(name);
    clip = std::make_shared<AudioClip>(AudioClip{name, file, ReadSound(file, SoundPart::Header).Seconds()});
  }
  return clip;
}

void Read(const Value& value, AudioClipPtr& out) {
  const std::string& name = value.Text();
  try {
    out = LoadAudioClip(name);
  } catch (const EngineError& error) {
    value.Reject(error.what());
  }
}

}  // namespace engine
