#pragma once

#include "kit/Shapes.h"
#include "scenery/site/Lot.h"

namespace forge {

enum class Cut { Square, Round, Arch };
struct Stretch;

// A spot and a heading on a lot, and the means to build there. Things stand on their `base`, the middle of their
// underside, and show their front towards -Z: with yaw 0 they face the player, with kFromLeft a street on their right.
class Site {
 public:
  explicit Site(Lot& lot) : lot(&lot) {}

  Site At(float x, float z, float yaw = 0) const { return At({x, 0, z}, yaw); }
  Site At(Vec3 offset, float yaw = 0) const { return Moved(Compose(offset, Euler(0, yaw, 0), kOne)); }
  Site Up(float height) const { return At(kUp * height); }
  Site Turned(float yaw) const { return At(kZero, yaw); }
  Site Tilted(float pitch, float roll) const { return Moved(Compose(kZero, Euler(pitch, 0, roll), kOne)); }
  Site Scaled(float factor) const { return Moved(Compose(kZero, kNoRotation, Vec3(factor))); }
  // What is built on it is drawn only from nearby, or only from afar.
  Site Near() const { return Within(Range::Near); }
  Site Far() const { return Within(Range::Far); }
  // What is built along it faces the right-hand side of the way from the first point to the second.
  Stretch Along(float x0, float z0, float x1, float z1) const;

  bool Snowy() const { return lot->snowy; }
  float Roll(float from, float to) const { return lot->dice.Range(from, to); }
  bool Chance(float probability) const { return lot->dice.Chance(probability); }
  template <class T>
  T Pick(std::initializer_list<T> choices) const {
    return lot->dice.Pick(choices);
  }

  // Shapes. Only those that say so stop a shot or a zombie.
  void Add(Mesh mesh, Paint paint, float shadeBelow = 1) const;
  // Flat and convex; the corners run anticlockwise from the lower left as the viewer sees them.
  void Face(const std::vector<Vec3>& corners, Paint paint) const;
  void Box(Vec3 base, Vec3 size, Paint paint) const { Taper(base, size, {size.x, size.z}, paint); }
  void Taper(Vec3 base, Vec3 size, Vec2 top, Paint paint) const;
  void Walls(Vec3 base, Vec3 size, Paint paint) const;
  void Lathe(const std::vector<Vec2>& profile, Paint paint, int sides = 8) const;
  void Pole(Vec3 base, float radius, float height, Paint paint, int sides = 5) const;
  void Rod(Vec3 from, Vec3 to, float thickness, Paint paint) const;
  void Blob(Vec3 centre, Vec3 radii, Paint paint, int sides = 7) const;
  void Collider(Vec3 base, Vec3 size) const;
  // A box with its collider.
  void Block(Vec3 base, Vec3 size, Paint paint) const;

  // Pictures, just in front of the plane through `centre` that faces -Z.
  void Decal(Motif motif, Vec3 centre, Vec2 size, Cut cut = Cut::Square, Paint tint = {}) const;
  void Sign(std::string_view text, Vec3 centre, float width) const;
  void Panel(Tile tile, const std::array<Vec3, 4>& corners) const;

  // On the ground.
  void Pave(float x0, float z0, float x1, float z1, Paint paint) const;
  void Stripe(float x, float z, Vec2 size, Paint paint) const;
  void Stain(float radius, Paint paint) const;
  void Smudge(float radius, Paint paint) const { lot->smudges.push_back({ToLot(kZero), radius, paint.color}); }
  void Light(Vec3 at, float radius, Color color) const { lot->lights.push_back({ToLot(at), radius, color}); }

  // Names this spot for the level sheets. Whoever enters here faces the site's front.
  void Name(std::string_view name, MarkKind kind = MarkKind::Spot) const;
  // A metal thing of that size which shots and blasts send flying.
  void Loose(Vec3 size, void (*build)(Site)) const;
  void Effect(std::string_view templateName) const;

 private:
  Site Moved(const Mat4& step) const;
  Site Within(Range other) const;
  Vec3 ToLot(Vec3 point) const { return frame * Vec4(point, 1); }
  Quat Rotation() const;
  void Put(Mesh mesh) const;
  void Picture(Tile tile, Vec3 centre, Vec2 size, Cut cut, Color tint) const;

  Lot* lot;
  Mat4 frame{1};
  Range range = Range::Always;
};

inline constexpr float kFromLeft = -90, kFromRight = 90;

// A straight line whose site is at its middle, with +X along it.
struct Stretch {
  // Builds at both ends and at even steps between.
  template <class Build>
  void Posts(float step, Build build) const {
    const int gaps = Gaps(step);
    for (int i = 0; i <= gaps; ++i) build(site.At(length * (float(i) / float(gaps) - 0.5F), 0));
  }
  // Builds in the middle of each of the even pieces, and tells their width.
  template <class Build>
  void Bays(float step, Build build) const {
    const int gaps = Gaps(step);
    const float width = length / float(gaps);
    for (int i = 0; i < gaps; ++i) build(site.At(width * (float(i) + 0.5F) - length / 2, 0), width);
  }
  int Gaps(float step) const { return std::max(1, int(std::lround(length / step))); }

  Site site;
  float length;
};

}  // namespace forge
