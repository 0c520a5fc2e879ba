#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Material.h"

namespace engine {

struct EffectLook {
  TexturePtr texture;                // none: plain colour
  Blend blend = Blend::Transparent;  // or Additive
  bool lit = false;                  // dims and tints with the weather: smoke, blood, rain

  bool operator==(const EffectLook&) const = default;
};

// A rectangle that faces the camera, unless `axis` or `normal` says otherwise.
struct Billboard {
  Vec3 position;
  Vec2 size{1, 1};  // width and height in metres
  float roll = 0;   // degrees
  Color color;
  Vec3 axis;            // if not zero, the height lies along it: sparks, rain
  Vec3 normal;          // if not zero, it lies flat on a surface with this normal: stains, rings
  Vec4 uv{0, 0, 1, 1};  // left, top, right, bottom
};

// A ribbon runs through its points and turns its face to the camera. The texture's v goes across.
struct RibbonPoint {
  Vec3 position;
  float width = 1;
  Color color;
  float u = 0;
};

// What one camera sees of particles, trails and lines, as triangles in world space.
class EffectBatch {
 public:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
  };

  // The triangles of one call, which are sorted as a whole.
  struct Run {
    EffectLook look;
    int first = 0;
    int count = 0;
    float distance = 0;
  };

  void Begin(Vec3 eyePosition, Quat eyeRotation);
  Vec3 Eye() const { return eye; }
  // Sorted by `place`, or else by the first billboard. Calls with the same place keep their order.
  void Add(const EffectLook& look, std::span<const Billboard> billboards, std::optional<Vec3> place = {});
  void Add(const EffectLook& look, std::span<const RibbonPoint> ribbon);

  const std::vector<Corner>& Corners() const { return corners; }
  // From far to near, with neighbours that look alike joined into one. It puts the corners in that order too.
  const std::vector<Run>& SortedRuns();

 private:
  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  void EndRun(const EffectLook& look, Vec3 place);
  std::pair<Vec3, Vec3> Axes(const Billboard& billboard) const;

  Vec3 eye;
  Vec3 right = kRight;
  Vec3 up = kUp;
  std::vector<Corner> corners;
  std::vector<Run> runs;
};

}  // namespace engine
