#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Value;

// A sound file. Its samples are read when it is first heard.
struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float seconds = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// "GoodClick" is Sounds/GoodClick.wav or .ogg. Throws when it is missing or damaged.
AudioClipPtr LoadAudioClip(const std::string& name);

// A field that names a clip.
void Read(const Value& value, AudioClipPtr& out);

}  // namespace engine
