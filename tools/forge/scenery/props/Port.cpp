/*
 * Builds the harbour: containers, cranes, tanks, pipes and what lies along the quay. Container and
 * Banded are the private pieces. Containers stacks the first, and ContainerRow sets such stacks
 * along a line; Smokestack and Lighthouse get their stripes from the second. JibCrane and Gantry
 * stand on Lattice legs. Heights are given as plain numbers that have to agree from part to part,
 * so that a deck meets its posts or a cabin its beams.
 */
#include "scenery/props/Port.h"

#include "scenery/props/Clutter.h"
#include "scenery/props/Landmarks.h"
#include "scenery/props/Street.h"

namespace forge {
namespace {

void Container(Site s) {
  const Paint paint = s.Pick({kRed, kBlue, kTeal, kOrange, kRust, kYellow, kGreen, kSteel}).Shaded(s.Roll(0.9F, 1.05F));
  s.Box(kZero, kContainer, paint.On(Grain::Corrugated));
  s.Near().Walls({0, kContainer.y - 0.14F, 0}, {kContainer.x + 0.05F, 0.14F, kContainer.z + 0.05F}, paint.Shaded(0.7F));
  // Vec2 of a Vec3 drops z, so the decal takes the width and height of the container's end.
  s.Decal(Motif::ContainerEnd, {0, kContainer.y / 2, -kContainer.z / 2}, Vec2(kContainer), Cut::Square, paint);
  // Three in ten go on to get the name, on both long sides, each sign turned to face outwards.
  if (s.Chance(0.7F)) return;
  for (const float side : {-1.0F, 1.0F})
    s.Near().At(side * kContainer.x / 2, 0, -side * 90).Sign("NORDLINE", {0, 1.5F, 0}, 3.6F);
}

// Splits a cone into equal bands that start with kChalk at the foot. The lighthouse's 14 m in 5
// bands give 2.8 m each, and the second narrows from 2.94 to 2.68. An odd number ends in kChalk as
// well.
void Banded(Site s, Vec2 radii, float height, int bands, int sides) {
  for (int band = 0; band < bands; ++band) {
    const float low = float(band) / float(bands), high = float(band + 1) / float(bands);
    s.Lathe({{glm::mix(radii.x, radii.y, low), height * low}, {glm::mix(radii.x, radii.y, high), height * high}},
            band % 2 == 0 ? kChalk : kRed, sides);
  }
  s.Collider(kZero, {radii.x * 1.6F, height, radii.x * 1.6F});
}

}  // namespace

void Containers(Site s, int stacked) {
  for (int i = 0; i < stacked; ++i) Container(s.At({0, float(i) * kContainer.y, s.Roll(-0.12F, 0.12F)}));
  // One collider covers the stack, 7.8 m high for three. It ignores the small shifts along Z.
  s.Collider(kZero, kContainer * Vec3(1, stacked, 1));
}

void ContainerRow(Stretch line, int highest) {
  // The cast drops the fraction: with `highest` 3, a roll of 0.9 gives one container, 1.7 two and
  // 2.9 three. Starting at 0.3 makes single ones rarer. A centre 3 m back puts the near end of a 6
  // m container on the line or up to 0.5 m behind it.
  line.Bays(2.65F,
            [&](Site s, float) { Containers(s.At(0, 3 + s.Roll(0, 0.5F)), 1 + int(s.Roll(0.3F, float(highest)))); });
}

void QuayCrane(Site s, Paint paint) {
  for (const float x : {-6.0F, 6.0F}) {
    for (const float z : {-4.0F, 4.0F})
      s.Block({x, 0, z}, {0.9F, 15, 0.9F}, paint), s.Box({x, 0, z}, {1.2F, 1.2F, 2.4F}, kHazard);
    s.Box({x, 7, 0}, {0.7F, 0.8F, 8}, paint);
    s.Rod({x, 7.5F, -4}, {x, 14.5F, 4}, 0.4F, paint);
    // The two boom beams lie at x -1.5 and 1.5 and run from z -9 to 23. The stays below drop from
    // the apex at 24 m to points within that length.
    s.Box({x / 4, 15, 7}, {0.7F, 1.2F, 32}, paint);
    s.Rod({x, 15, 4}, {0, 24, 2}, 0.45F, paint);
  }
  for (const float z : {-4.0F, 4.0F}) s.Box({0, 14, z}, {12.8F, 1.1F, 0.95F}, paint);
  for (const float z : {-8.5F, 13.0F, 22.0F}) s.Rod({0, 24, 2}, {0, 16, z}, 0.14F, kChalk);
  // The cabin sits on the beams, whose top is at 15 + 1.2.
  s.Box({0, 16.2F, -6}, {5, 2.8F, 5}, kChalk.On(Grain::Corrugated));
  s.Sign("PIER 9", {0, 14.55F, -4.5F}, 4.6F);
  s.Box({0, 24, 2}, Vec3(0.4F), kRed.Lit());
}

void JibCrane(Site s) {
  Lattice(s, 2.4F, 1.3F, 8, kTeal);
  // All that follows is built on `top`, so cabin, jib and hook swing together by the rolled angle.
  const Site top = s.At({0, 8, 0}, s.Roll(50, 110));
  top.Box({0, 0, 0.6F}, {3, 2.8F, 4.6F}, kYellow);
  top.Decal(Motif::FactoryLit, {0, 1.7F, -1.7F}, {2.4F, 1.3F});
  for (const float x : {-0.9F, 0.9F}) top.Rod({x, 0.5F, -1.7F}, {0, 10, -12}, 0.3F, kYellow);
  top.Rod({0, 2.8F, 2}, {0, 6, 1}, 0.25F, kYellow);
  top.Rod({0, 6, 1}, {0, 10, -12}, 0.08F, kIron);
  // The hoist rope has to start where the jib and its stay end, at (0, 10, -12).
  top.Rod({0, 10, -12}, {0, 1, -12}, 0.07F, kIron);
  top.Taper({0, 0.3F, -12}, {0.2F, 0.8F, 0.2F}, Vec2(0.6F), kRed);
}

void Gantry(Site s, float span, float height, Paint paint) {
  for (const float x : {-span / 2, span / 2}) Lattice(s.At(x, 0), 0.7F, 0.5F, height, paint);
  for (const float y : {height, height + 1.2F}) s.Box({0, y, 0}, {span + 1.4F, 0.22F, 0.9F}, paint);
  s.Up(height).Along(-span / 2, 0, span / 2, 0).Bays(2.4F, [&](Site bay, float width) {
    // Each bay gets two rods that meet at its top middle, and in a row they form the zigzag
    // between the beams.
    for (const float side : {-0.5F, 0.5F}) bay.Rod({side * width, 0.1F, 0}, {0, 1.3F, 0}, 0.12F, paint);
  });
}

void StorageTank(Site s, float radius, float height) {
  s.Lathe({{radius, 0}, {radius, height}}, kChalk.Shaded(0.85F).On(Grain::Concrete), 14);
  s.Lathe({{radius + 0.1F, height}, {0, height + radius * 0.22F}}, kSteel, 14);
  s.Lathe({{radius + 0.12F, height - 1.6F}, {radius + 0.12F, height - 0.7F}},
          s.Pick({kRed, kTeal, kOrange}).On(Grain::Plaster), 14);
  s.Decal(Motif::Warning, {0, height * 0.5F, -radius}, Vec2(1.6F), Cut::Round);
  Ladder(s.Turned(40).At(0, -radius - 0.15F), height, kYellow);
  // Three squares 30 degrees apart stand in for the round tank. Their corners reach 1.03 of its
  // radius.
  for (const float yaw : {0.0F, 30.0F, 60.0F}) s.Turned(yaw).Collider(kZero, {radius * 1.45F, height, radius * 1.45F});
}

// The top 6 m are banded and the rest is brick, so `height` must be more than 6. At 20, the brick
// ends at 14 and each of the 4 bands is 1.5 m.
void Smokestack(Site s, float height) {
  s.Lathe({{1.6F, 0}, {1.1F, height - 6}}, kDarkBrick);
  Banded(s.Up(height - 6), {1.15F, 0.95F}, 6, 4, 8);
  s.Collider(kZero, {2.6F, height - 6, 2.6F});
}

void PipeBridge(Stretch line) {
  const Site start = line.site.At({-line.length / 2, 4.3F, 0});
  const std::pair<float, Paint> pipes[] = {{0.5F, kYellow}, {1.1F, kSteel}, {1.7F, kRed}};
  // A pole grows upwards, so tilting it by -90 lays it along +X. That is why the pipes start from
  // the left end and not from the middle. At 4.3 m, with a radius of 0.26, they clear the deck's
  // top at 4.
  for (const auto& [z, paint] : pipes) start.At(0, z).Tilted(0, -90).Pole(kZero, 0.26F, line.length, paint, 6);
  line.site.Block({0, 3.8F, 1}, {line.length, 0.2F, 2}, kSlate);
  line.Posts(9, [](Site s) { s.Block({0, 0, 1}, {0.35F, 3.8F, 0.8F}, kSlate); });
}

void Lighthouse(Site s) {
  s.Lathe({{4.2F, 0}, {3.9F, 1.6F}, {0, 1.6F}}, kGranite, 12);
  Banded(s, {3.2F, 1.9F}, 14, 5, 12);
  s.Lathe({{1.9F, 13.5F}, {2.9F, 14.1F}, {2.9F, 14.9F}, {2.8F, 14.3F}, {0, 14.3F}}, kIron, 12);
  s.Lathe({{1.4F, 14.3F}, {1.4F, 16.6F}}, Paint{Hex(0xfff2b8)}.Lit());
  s.Lathe({{0, 16.6F}, {1.9F, 16.6F}, {0.3F, 18}, {0, 19}}, kRed);
  // The tower narrows by 1.3 m over 14, or 0.093 per metre, and z follows this. At 4.2 m the wall
  // is at 2.81 and the window at 2.89.
  for (const float y : {4.2F, 9.8F}) s.Decal(Motif::LeadedLit, {0, y, y * 0.093F - 3.28F}, {0.8F, 1.3F}, Cut::Arch);
}

void LoadingDock(Site s, float width, std::string_view name) {
  constexpr float kHeight = 1.2F;
  s.Block(kZero, {width, kHeight, 4}, kConcrete);
  s.Walls({0, kHeight - 0.25F, 0}, {width + 0.06F, 0.24F, 4.06F}, kHazard);
  // The mark uses the same height as the block, so it stays on the floor if kHeight changes.
  s.Up(kHeight).Name(name, MarkKind::Deck);
}

void Lifebuoy(Site s) {
  s.Near().Box(kZero, {0.12F, 1.8F, 0.12F}, kChalk);
  s.Near().Decal(Motif::Lifebuoy, {0, 1.35F, -0.06F}, Vec2(0.75F), Cut::Round);
}

void Buoy(Site site) {
  // Floats at kWaterLevel instead of the site's own height, with its foot 0.2 m under.
  const Site s = site.Up(kWaterLevel).Tilted(6, 4);
  s.Lathe({{0.7F, -0.2F}, {0.8F, 0.4F}, {0.3F, 0.6F}, {0.1F, 2.2F}}, s.Pick({kRed, kGreen}), 6);
  s.Box({0, 2.2F, 0}, Vec3(0.3F), kYellow.Lit());
}

void CableReel(Site site) {
  // Tilting by 90 lays the axle flat. The centre is at 0.9 m, so the flanges of 0.92 just reach
  // the ground.
  const Site s = site.At({0, 0.9F, 0}, site.Roll(0, 180)).Tilted(90, 0);
  s.Lathe({{0.6F, -0.45F}, {0.6F, 0.45F}}, kSoot.Shaded(1.5F));
  for (const float y : {-0.55F, 0.45F}) s.Lathe({{0, y}, {0.92F, y}, {0.92F, y + 0.1F}, {0, y + 0.1F}}, kWood, 10);
  // Added to `site`, since on `s` the box would be tilted along with the reel.
  site.Collider(kZero, {1.2F, 1.6F, 1.2F});
}

void FishBoxes(Site s) {
  // Three boxes in a stack and one beside it. The step of 0.32 m leaves 1 cm above a box of 0.31.
  for (const Vec3& at : {Vec3(0), Vec3(0.95F, 0, 0.2F), Vec3(0.05F, 0.32F, 0), Vec3(0, 0.64F, 0.05F)}) {
    s.Near()
        .At(at, s.Roll(-14, 14))
        .Taper(kZero, {0.75F, 0.31F, 0.5F}, {0.85F, 0.6F}, s.Pick({kBlue, kOrange, kChalk}));
  }
}

// The shore is at a fixed z of 40, which lets the water of neighbouring lots meet in a straight
// line.
void Sea(Site s) { s.Pave(-kLotSize, 40, kLotSize, kLotSize, kWater); }

void QuayEdge(Stretch line) {
  line.site.Box({0, 0, 0.2F}, {line.length, 0.14F, 0.45F}, kConcrete.Plain());
  Line({line.site.At(0, 1.5F), line.length}, kYellow);
  line.Bays(6, [](Site s, float) {
    Bollard(s.At(0, 0.8F));
    // A fender post for each bollard, 2 m along from it and in front of the quay, rising from the
    // water.
    s.Pole({2, kWaterLevel, -0.2F}, 0.2F, 2, kBark);
  });
}

}  // namespace forge
