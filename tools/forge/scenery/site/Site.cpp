/*
 * Carries shapes from a site's own space into the lot. A site is a frame, a range and a pointer to
 * its lot, so copies are cheap and changing one leaves its parent alone, while all of them build
 * into the same lot. That is why methods that add things can be const. On a backdrop, near pieces,
 * loose things and effects are dropped.
 */
#include "scenery/site/Site.h"

namespace forge {
namespace {

constexpr float kPaintLift = 0.02F, kLooseMass = 150;

}  // namespace

// The step is multiplied on the right, so it is taken along the site's own axes, turned as they
// are.
Site Site::Moved(const Mat4& step) const {
  Site moved = *this;
  moved.frame *= step;
  return moved;
}

// A range that has been narrowed stays: asking a near site for Far leaves it near.
Site Site::Within(Range other) const {
  Site site = *this;
  if (range == Range::Always) site.range = other;
  return site;
}

Quat Site::Rotation() const { return LookRotation(frame[2], frame[1]); }

// The new site lies halfway, with its X axis running from start to end. From (0, 0) to (3, 4) that
// is (1.5, 2), a yaw of about -53 degrees and a length of 5.
Stretch Site::Along(float x0, float z0, float x1, float z1) const {
  const float yaw = glm::degrees(std::atan2(z0 - z1, x1 - x0));
  return {At((x0 + x1) / 2, (z0 + z1) / 2, yaw), std::hypot(x1 - x0, z1 - z0)};
}

void Site::Put(Mesh mesh) const {
  if (lot->backdrop && range == Range::Near) return;
  lot->Pieces(lot->backdrop ? Range::Always : range) += mesh.Transform(frame);
}

// `base` is the middle of the underside. The scale is read from the X axis alone, so the frame
// must be scaled evenly.
void Site::Collider(Vec3 base, Vec3 size) const {
  lot->solids.push_back({ToLot(base + kUp * size.y / 2.0F), size * Length(frame[0]), Rotation()});
}

void Site::Block(Vec3 base, Vec3 size, Paint paint) const {
  Box(base, size, paint);
  Collider(base, size);
}

void Site::Pave(float x0, float z0, float x1, float z1, Paint paint) const {
  const Mat4 back = glm::inverse(frame);
  for (int z = 0; z < kLotCells; ++z) {
    for (int x = 0; x < kLotCells; ++x) {
      // A cell is painted whole if its middle falls inside the rectangle, so a turned site gets
      // stepped edges.
      const Vec3 middle = back * Vec4(Ground::Corner(x, z) + kCellSize / 2, 1);
      if (middle.x > x0 && middle.x < x1 && middle.z > z0 && middle.z < z1) lot->ground.At(x, z) = paint;
    }
  }
}

void Site::Stripe(float x, float z, Vec2 size, Paint paint) const {
  const Vec2 h = size / 2.0F;
  At({x, kPaintLift, z}).Face({{-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}}, paint);
}

void Site::Stain(float radius, Paint paint) const {
  Outline outline = Oval({radius, radius * 0.75F}, 11);
  // Pulling each point in or out by chance makes the edge ragged.
  for (Vec2& point : outline) point *= Roll(0.6F, 1.1F);
  const Vec3 turn(90, Roll(0, 360), 0);
  // The random extra height keeps overlapping stains from sharing a plane, and puts them above
  // stripes, which lie at 0.02.
  Up(kPaintLift + Roll(0.004F, 0.014F)).Add(Polygon(outline).Turn(turn), paint);
}

void Site::Name(std::string_view name, MarkKind kind) const {
  // The half turn makes the mark face the site's -Z.
  const Mark mark{kind, ToLot(kZero), SignedAngle(ToEuler(Rotation()).y + 180)};
  if (!lot->marks.emplace(name, mark).second) Fail("{} has two marks \"{}\"", lot->name, name);
}

void Site::Loose(Vec3 size, void (*build)(Site)) const {
  if (lot->backdrop) return;
  // Built on an empty lot of its own and lowered by half its height, so that the node's origin is
  // the middle of its box collider. Only pieces of Range::Always are taken over, so `build` must
  // not narrow the range.
  Lot bench;
  build(Site(bench).Up(-size.y / 2));
  lot->loose.push_back({
      .name = fmt::format("{}Loose{}", lot->name, lot->loose.size() + 1),
      .parts = {{bench.Pieces(Range::Always).Weld().Gradient(0.7F)}},
      .position = ToLot(kUp * size.y / 2.0F),
      .rotation = Rotation(),
      .extras =
          fmt::format(R"({{"tag":"Metal","MeshRenderer":{{"shadow":"Moving"}},"BoxCollider":{{"size":[{},{},{}]}},)"
                      R"("RigidBody":{{"mass":{},"startAsleep":true}}}})",
                      size.x, size.y, size.z, kLooseMass),
  });
}

void Site::Effect(std::string_view templateName) const {
  if (lot->backdrop) return;
  // A node without parts: the template brings everything but the position.
  lot->loose.push_back({.name = fmt::format("{}Effect{}", lot->name, lot->loose.size() + 1),
                        .position = ToLot(kZero),
                        .extras = fmt::format(R"({{"template":"{}"}})", templateName)});
}

}  // namespace forge
