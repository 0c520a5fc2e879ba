/*
 * Reads an emitter from its fields and turns down values that the particle code could not work
 * with.
 */
#include "engine/fx/Emitter.h"

#include "engine/core/Fields.h"
#include "engine/fx/Look.h"

namespace engine {
namespace {

constexpr float kMostParticles = 5000;

}  // namespace

void Read(const Value& value, Interval& out) {
  const auto bounds = ReadAs<Vec2>(value);
  // Equal bounds pass and make a fixed value.
  if (bounds.x > bounds.y) value.Reject("the lower bound comes first");
  out = {bounds.x, bounds.y};
}

void Emitter::Describe(Fields& fields) {
  DescribeLook(fields, look);
  // A strip of 256 by 64 has 4 frames. A picture taller than wide divides to 0, which is raised to
  // 1.
  if (look.texture) frames = std::max(1, look.texture->Dimensions().x / look.texture->Dimensions().y);
  fields("flipbook", flipbook)("facing", facing)("local", local)("followsEye", followsEye)("towardsEye", towardsEye);
  fields("delay", delay)("burst", burst)("rate", rate)("linger", linger);
  fields("offset", offset)("box", box)("direction", direction)("radius", radius)("speed", speed);
  // Read apart from the other intervals, since a lone 30 means from 0 to 30 degrees here.
  if (const auto angle = fields.Take("spread"))
    spread = angle->IsList() ? ReadAs<Interval>(*angle) : Interval{0, ReadAs<float>(*angle)};
  fields("gravity", gravity)("drag", drag)("wander", wander);
  fields("life", life)("size", size)("aspect", aspect)("stretch", stretch)("roll", roll)("spin", spin);
  fields("grow", grow)("color", color);
  // The age is divided by the life when a particle is shown.
  fields.Check(life.low > 0, "a particle has to live for some time");
  // The most alive at once: a burst of 100 and 200 a second living up to 2 seconds make 500.
  fields.Check(float(burst) + rate * life.high <= kMostParticles, "that makes too many particles");
}

}  // namespace engine
