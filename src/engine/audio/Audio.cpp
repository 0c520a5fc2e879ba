/*
 * Keeps a list of the sources to be heard. A source enters it through Started, and Update drops it
 * once its Sound returns false.
 */
#include "engine/audio/Audio.h"

namespace engine {

void Audio::Update() {
  if (!mixer) return;
  const auto listener = std::ranges::find_if(listeners, [](const auto& one) { return one && one->IsLive(); });
  if (listener != listeners.end()) mixer->PlaceListener((*listener)->Position(), (*listener)->Owner().Rotation());

  std::erase_if(sounding, [this](const Ref<AudioSource>& source) {
    if (!source) return true;
    // Cleared first, so that the source counts as listed only if Sound runs through and returns
    // true.
    source->listed = false;
    source->Call([&] { source->listed = source->Sound(*mixer); });
    return !source->listed;
  });
}

void Audio::Started(AudioSource& source) {
  if (mixer && !std::exchange(source.listed, true)) sounding.emplace_back(source);
  started(source);
}

void Audio::Prefer(AudioListener& listener) {
  // Takes out the listener's old entry too, so that it stands once, at the front.
  std::erase_if(listeners, [&](const auto& other) { return !other || other.Peek() == &listener; });
  listeners.emplace(listeners.begin(), listener);
}

}  // namespace engine
