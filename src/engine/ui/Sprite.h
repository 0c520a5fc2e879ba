#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Document.h"

namespace engine {

// A picture of Sprites/, or none. Cheap to copy; its pixels are not read until it is drawn. In JSON it is its name.
class Sprite {
 public:
  Sprite() = default;

  static Sprite Find(const std::string& name);  // none when there is no such sprite
  static Sprite Load(const std::string& name);  // throws instead

  explicit operator bool() const { return details != nullptr; }
  bool operator==(const Sprite& other) const { return Name() == other.Name(); }

  const std::string& Name() const { return Get().name; }
  Size PixelSize() const { return Get().pixelSize; }
  Vec2 NaturalSize() const { return Vec2(PixelSize()) / Get().pixelsPerUnit; }
  // Left, bottom, right and top, in canvas units: what keeps its size when the sprite is stretched.
  Vec4 Border() const { return Get().border; }
  Texture Decode() const;  // safe on any thread

 private:
  struct Details {
    std::string name;
    Size pixelSize;
    float pixelsPerUnit = 1;
    Vec4 border;
  };

  static Sprite FromFiles(const std::string& name);
  const Details& Get() const;

  std::shared_ptr<const Details> details;
};

// The empty name gives none.
void Read(const Value& value, Sprite& out);

}  // namespace engine
