/*
 * Builds what runs along a Stretch, which is a site at the middle of a line and the line's length.
 * Posts calls back at points along the line and Bays for the pieces between them, passing the
 * width of each piece. What needs no dividing, such as bars and colliders, is put on `line.site`
 * in one piece. Road combines Kerb and Dashes, and Parking fills its bays with cars.
 */
#include "scenery/props/Street.h"
#include "scenery/props/Vehicles.h"

// Fences, walls and what is drawn or laid along the ground.
namespace forge {
namespace {

// The site is the middle of the line, so a bar runs half the length to either side.
void Bar(Stretch line, float height, float thickness, Paint paint) {
  line.site.Rod({-line.length / 2, height, 0}, {line.length / 2, height, 0}, thickness, paint);
}

Stretch Near(Stretch line) { return {line.site.Near(), line.length}; }

}  // namespace

void PicketFence(Stretch line) {
  Near(line).Posts(0.33F, [](Site s) {
    // Leaves out about one picket in seventeen. The collider below spans the whole line, so a gap
    // in the pickets is no way through.
    if (s.Chance(0.06F)) return;
    s.Tilted(0, s.Roll(-3, 3))
        .Add(Polygon({{-0.08F, 0}, {0.08F, 0}, {0.08F, 0.88F}, {-0.02F, 1}, {-0.08F, 0.88F}}).TwoSided(), kChalk);
  });
  line.Posts(2.6F, [](Site s) { s.Near().Box(kZero, {0.14F, 1.1F, 0.14F}, kChalk); });
  for (const float y : {0.3F, 0.7F}) Bar(line, y, 0.08F, kChalk);
  line.site.Collider(kZero, {line.length, 0.75F, 0.15F});
}

void BoardFence(Stretch line) {
  line.Bays(2, [](Site s, float width) {
    // Panels differ in height, lean and shade, while the collider keeps a plain 2 m.
    s.Tilted(s.Roll(-2, 2), 0).Box(kZero, {width, s.Roll(1.95F, 2.15F), 0.08F}, kPlanks.Shaded(s.Roll(0.8F, 1.05F)));
  });
  line.site.Collider(kZero, {line.length, 2, 0.15F});
}

void Railing(Stretch line, Paint paint) {
  Near(line).Posts(1.5F, [&](Site s) { s.Rod(kZero, kUp * 0.95F, 0.07F, paint); });
  for (const float y : {0.5F, 0.95F}) Bar(line, y, 0.06F, paint);
  line.site.Collider(kZero, {line.length, 0.5F, 0.1F});
}

void WireFence(Stretch line) {
  line.Posts(3, [](Site s) {
    s.Rod(kZero, {0, 2.3F, 0}, 0.09F, kGrey);
    s.Near().Rod({0, 2.3F, 0}, {0, 2.7F, -0.35F}, 0.07F, kGrey);
  });
  Near(line).Bays(1.5F, [](Site s, float width) {
    // Two wires per bay, corner to corner, cross in the middle.
    for (const float side : {-0.5F, 0.5F}) s.Rod({side * width, 0.1F, 0}, {-side * width, 2.25F, 0}, 0.03F, kSlate);
  });
  for (const float y : {0.45F, 1.2F, 2.25F}) Bar(line, y, 0.04F, kSlate);
  // The posts end in arms that reach 0.35 m forward and 0.4 m up. At z -0.33 such an arm is 2.68 m
  // high, so this wire rests on it. Move both together.
  Bar({line.site.Near().At(0, -0.33F), line.length}, 2.68F, 0.04F, kSlate);
  line.site.Block(kZero, {line.length, 0.5F, 0.2F}, kConcrete.Plain());
}

// The piers are wider than the wall and rise 0.25 m above it. With a height of 3, their caps go
// from 3.25 to a point at 3.55. The collider follows the wall and not the piers.
void Wall(Stretch line, float height, Paint paint) {
  line.site.Walls(kZero, {line.length, height, 0.45F}, paint);
  line.site.Box({0, height, 0}, {line.length, 0.12F, 0.6F}, kConcrete.Plain());
  line.Posts(6, [&](Site s) {
    s.Walls(kZero, {0.7F, height + 0.25F, 0.7F}, paint.Shaded(0.9F));
    s.Taper({0, height + 0.25F, 0}, {0.9F, 0.3F, 0.9F}, Vec2(0), kConcrete.Plain());
  });
  line.site.Collider(kZero, {line.length, height + 0.1F, 0.5F});
}

void Kerb(Stretch line) {
  Near(line).Bays(4, [](Site s, float width) {
    // Each stone is 2 cm short at both ends, which leaves a joint of 4 cm. The top is 0.24 m deep
    // and so just spans the two sloping faces, whose upper edges are at z -0.12 and 0.12.
    const float x = width / 2 - 0.02F;
    const Paint stone = kConcrete.Plain().Shaded(s.Roll(0.98F, 1.1F));
    for (const Site& side : {s, s.Turned(180)})
      side.Face({{-x, 0, -0.17F}, {x, 0, -0.17F}, {x, 0.12F, -0.12F}, {-x, 0.12F, -0.12F}}, stone);
    s.Up(0.1F).Stripe(0, 0, {2 * x, 0.24F}, stone);
  });
}

void Dashes(Stretch line, Paint paint) {
  // Half of each bay is painted, so a dash is as long as the gap after it.
  line.Bays(4.5F, [&](Site s, float width) { s.Stripe(0, 0, {width / 2, 0.16F}, paint.Shaded(0.88F)); });
}

void Line(Stretch line, Paint paint, float width) {
  // Here the paint fills the whole bay, so the pieces join into an unbroken line.
  line.Bays(5, [&](Site s, float length) { s.Stripe(0, 0, {length, width}, paint.Shaded(0.88F)); });
}

void Zebra(Stretch line) {
  line.Bays(1.1F, [](Site s, float) { s.Stripe(0, 0, {0.55F, 2.8F}, kChalk.Shaded(s.Roll(0.75F, 0.9F))); });
}

// `taken` is the chance, from 0 to 1, that a bay holds a car. Stripes and bays use the same step
// of 2.8 m, which keeps the cars between the stripes.
void Parking(Stretch line, float taken) {
  line.Posts(2.8F, [](Site s) { s.Stripe(0, 2.4F, {0.12F, 4.8F}, kChalk.Shaded(0.85F)); });
  line.Bays(2.8F, [&](Site s, float) {
    if (s.Chance(taken)) AnyCar(s.At(0, 2.4F, s.Pick({0.0F, 180.0F})));
  });
}

void Rails(Stretch line, bool sleepers) {
  for (const float z : {-0.8F, 0.8F})
    line.site.Box({0, 0, z}, {line.length, sleepers ? 0.16F : 0.04F, 0.1F}, kSteel.Shaded(0.8F));
  if (sleepers) Near(line).Posts(0.9F, [](Site s) { s.Up(0.03F).Stripe(0, 0, {0.32F, 2.4F}, kBark); });
}

void Road(Stretch line, float width) {
  const float x = line.length / 2, z = width / 2;
  // The pavement covers the roadway too. A width of 8 paves z -6 to 6, then puts asphalt on -4 to
  // 4, with the kerbs on that edge.
  line.site.Pave(-x, -z - 2, x, z + 2, kPavement);
  line.site.Pave(-x, -z, x, z, kAsphalt);
  for (const float side : {-z, z}) Kerb({line.site.At(0, side), line.length});
  Dashes(line, kYellow);
}

}  // namespace forge
