/*
 * Builds street furniture, and whatever hangs on a line overhead. Lamps pair a glowing part with a
 * separate Light, because a lit paint and a light are added by different calls. PowerLine,
 * Bunting, FairyLights and Washing all go through Cord, which draws the sagging line and calls
 * back with a site at each place to hang something. Larger props reuse smaller ones: a shelter
 * holds a Bench and Posters, and a Planter a Bush.
 */
#include "scenery/props/Street.h"

#include "scenery/props/Buildings.h"
#include "scenery/props/Clutter.h"
#include "scenery/props/Nature.h"

namespace forge {
namespace {

constexpr Paint kBulb = Paint{Hex(0xffe9b8)}.Lit();

// Hangs a cord, and has `hang` put something on it at every step.
template <class Hang>
void Cord(Stretch line, float height, float step, Hang hang) {
  // Runs from -1 to 1 along the line and sags as a parabola, by 5% of the length in the middle and
  // nothing at the ends. A line of 10 m hangs 0.5 m lower at t 0 and 0.375 at t 0.5.
  const auto point = [&](float t) { return Vec3(t * line.length / 2, height - (1 - t * t) * line.length * 0.05F, 0); };
  const Site s = line.site.Near();
  // Four straight rods stand in for the curve. Steps of 0.5 are exact in a float, so the loop ends
  // cleanly at 1.
  for (float t = -1; t < 1; t += 0.5F) s.Rod(point(t), point(t + 0.5F), 0.035F, kIron);
  const int count = line.Gaps(step);
  // Leaves out both ends. With one gap or none, nothing is hung.
  for (int i = 1; i < count; ++i) {
    // Things hang from the straight rod and not from the curve, which lies lower between the
    // joints. For t -0.25, `before` is -0.5 and the place is halfway along that rod: on 10 m it is
    // 0.4375 below the ends, where the curve would be at 0.469.
    const float t = float(i) / float(count) * 2 - 1, before = std::floor(t * 2) / 2;
    hang(s.At(glm::mix(point(before), point(before + 0.5F), (t - before) * 2)));
  }
}

}  // namespace

void StreetLamp(Site s) {
  s.Lathe({{0.16F, 0}, {0.09F, 0.9F}, {0.06F, 5.6F}}, kSlate, 5);
  s.Rod({0, 5.55F, 0}, {0, 6, -1.3F}, 0.09F, kSlate);
  s.Taper({0, 5.92F, -1.6F}, {0.42F, 0.18F, 0.9F}, {0.2F, 0.6F}, kSlate);
  // The bulb widens from 5.8 m to meet the underside of the head at 5.92. The light is a separate
  // thing, set much lower.
  s.Taper({0, 5.8F, -1.6F}, {0.2F, 0.12F, 0.5F}, {0.36F, 0.75F}, kBulb);
  s.Light({0, 2.2F, -1.8F}, 6, kLamplight);
  s.Collider(kZero, {0.18F, 5.6F, 0.18F});
}

void Lantern(Site s) {
  s.Lathe({{0.18F, 0}, {0.07F, 0.8F}, {0.05F, 3}, {0.16F, 3.15F}}, kIron, 5);
  s.Taper({0, 3.15F, 0}, {0.24F, 0.48F, 0.24F}, Vec2(0.42F), kBulb);
  s.Taper({0, 3.63F, 0}, {0.56F, 0.3F, 0.56F}, Vec2(0), kIron);
  s.Light({0, 2, 0}, 5.5F, kLamplight);
  s.Collider(kZero, {0.16F, 3, 0.16F});
}

void Floodlight(Site s) {
  s.Lathe({{0.24F, 0}, {0.1F, 9}}, kGrey, 5);
  // The panels are placed on `head` and so tilt with it. They lie 3 cm in front of the box.
  const Site head = s.Up(8.8F).Tilted(-20, 0);
  head.Box(kZero, {2.4F, 0.9F, 0.3F}, kIron);
  for (const float x : {-0.78F, 0.0F, 0.78F})
    head.At({x, 0.45F, -0.18F}).Add(Quad({0.62F, 0.66F}), Paint{kFloodlight}.Lit());
  s.Light({0, 2.5F, -4}, 8.5F, kFloodlight);
  s.Collider(kZero, {0.3F, 9, 0.3F});
}

void TrafficLight(Site s) {
  s.Pole(kZero, 0.11F, 5.4F, kSlate);
  s.Rod({0, 5.1F, 0}, {-4.6F, 5.4F, 0}, 0.11F, kSlate);
  s.Box({-4.2F, 4.3F, 0}, {0.45F, 1.2F, 0.35F}, kYellow);
  // From the bottom up. Only the last is lit, so the light stands at red.
  const Paint lamps[] = {kGreen.Shaded(0.5F), kBark, Paint{Hex(0xff4a3a)}.Lit()};
  for (int i = 0; i < 3; ++i)
    s.At({-4.2F, 4.53F + 0.37F * float(i), -0.19F}).Add(Polygon(Oval(Vec2(0.15F), 7)), lamps[i]);
}

void RoadSign(Site site, Motif motif) {
  const Site s = site.Tilted(site.Roll(-4, 4), site.Roll(-6, 6)).Near();
  s.Rod(kZero, {0, 2.6F, 0}, 0.07F, kGrey);
  s.Decal(motif, {0, 2.4F, -0.04F}, Vec2(0.8F), Cut::Round);
  // A second disc, turned round, gives the sign a back.
  s.Turned(180).Decal(Motif::Roller, {0, 2.4F, 0.06F}, Vec2(0.8F), Cut::Round);
}

void Signboard(Site s, std::string_view text, float width, float height) {
  // The board's height follows from its width, 1 m for 4.2. `height` is that of its lower edge,
  // where the posts end.
  const float tall = width / 4.2F;
  for (const float x : {-width * 0.36F, width * 0.36F})
    s.Rod({x, 0, 0.1F}, {x, height, 0.1F}, 0.06F + width * 0.025F, kSlate);
  // The board is 0.2 m deep and centred at z 0.1, so its face is on z 0 with the text.
  s.Box({0, height, 0.1F}, {width + 0.12F, tall, 0.2F}, kIron);
  s.Sign(text, {0, height + tall / 2, 0}, width);
}

void Hydrant(Site site) {
  const Site s = site.Near();
  s.Lathe({{0.18F, 0}, {0.13F, 0.08F}, {0.13F, 0.55F}, {0.18F, 0.58F}, {0, 0.8F}}, kRed, 6);
  s.Box({0, 0.36F, 0}, {0.44F, 0.13F, 0.13F}, kSteel);
}

void Mailbox(Site site) {
  const Site s = site.Near().Tilted(0, site.Roll(-7, 7));
  s.Rod(kZero, kUp, 0.1F, kWood);
  s.Taper(kUp, {0.28F, 0.26F, 0.52F}, {0.16F, 0.52F}, s.Pick({kBlue, kRed, kSteel}));
}

void Bench(Site site) {
  const Site s = site.Near();
  s.Box({0, 0.42F, 0}, {1.8F, 0.07F, 0.5F}, kWood);
  for (const float y : {0.6F, 0.8F}) s.Box({0, y, 0.27F}, {1.8F, 0.14F, 0.05F}, kWood);
  for (const float x : {-0.75F, 0.75F})
    s.At(x, 0).Add(ExtrudeSide({{-0.22F, 0}, {-0.2F, 0.42F}, {0.28F, 0.42F}, {0.33F, 0.92F}, {0.38F, 0}}, 0.07F),
                   kIron);
  s.Collider(kZero, {1.8F, 0.5F, 0.5F});
}

void Bollard(Site s) { s.Near().Lathe({{0.2F, 0}, {0.14F, 0.42F}, {0.25F, 0.55F}, {0, 0.66F}}, kIron, 6); }

void Planter(Site s) {
  s.Taper(kZero, {1.1F, 0.6F, 1.1F}, Vec2(1.3F), kSandstone);
  s.Collider(kZero, {1.2F, 0.6F, 1.2F});
  Bush(s.Up(0.5F).Scaled(0.8F));
}

void BusShelter(Site s) {
  s.Block({0, 0, 0.8F}, {4, 2.4F, 0.1F}, kTeal.On(Grain::Corrugated));
  s.Taper({0, 2.4F, 0}, {4.5F, 0.25F, 2.1F}, {4.1F, 1.2F}, kChalk);
  for (const float x : {-1.95F, 1.95F}) s.Rod({x, 0, -0.8F}, {x, 2.4F, -0.8F}, 0.09F, kTeal);
  // The back wall's face is at z 0.75, and the posters hang on it.
  Posters(s.At(0, 0.75F));
  Bench(s.At(0, 0.3F));
}

void Sawhorse(Site s) {
  s.Box({0, 0.75F, 0}, {2.2F, 0.26F, 0.06F}, kHazard);
  for (const float x : {-0.9F, 0.9F}) {
    for (const float z : {-0.35F, 0.35F}) s.Near().Rod({x, 0, z}, {x, 1.05F, 0}, 0.07F, kChalk);
  }
  s.Near().Box({0.9F, 1.05F, 0}, Vec3(0.15F), kOrange.Lit());
}

void Roadblock(Site s) {
  // Two tapers and a cap stack up to 0.95 m, the height of the collider. Its depth of 0.5 lies
  // between those of the foot and the top.
  s.Taper(kZero, {2.6F, 0.35F, 0.75F}, {2.6F, 0.34F}, kConcrete);
  s.Taper({0, 0.35F, 0}, {2.6F, 0.4F, 0.34F}, {2.6F, 0.27F}, kConcrete);
  s.Box({0, 0.75F, 0}, {2.6F, 0.2F, 0.27F}, kHazard);
  s.Collider(kZero, {2.6F, 0.95F, 0.5F});
}

void Stall(Site s) {
  // Picked before the loop, so that both awnings have the same cloth.
  const Paint cloth = s.Pick({kRed, kGreen, kBlue, kOrange});
  s.Block(kZero, {2.8F, 0.85F, 1.4F}, kPlanks);
  for (const Site& side : {s, s.Turned(180)}) {
    Awning(side.Up(2.85F), 3.4F, cloth);
    for (const float x : {-1.45F, 1.45F}) side.Rod({x, 0, -0.75F}, {x, 2.55F, -0.75F}, 0.08F, kBark);
  }
  for (const float x : {-0.9F, 0.0F, 0.9F}) {
    s.Near().Taper({x, 0.85F, -0.1F}, {0.8F, 0.25F, 1}, {0.45F, 0.5F},
                   s.Pick({kRed, kLime, kOrange, kYellow, kSteel}).On(Grain::Leaves));
  }
}

void Parasol(Site s) {
  s.Rod(kZero, {0, 2.5F, 0}, 0.06F, kChalk);
  s.Add(forge::Lathe({{0, 2.45F}, {1.45F, 2.15F}, {1.45F, 2.28F}, {0, 2.8F}}, 8).Faceted(),
        s.Pick({kRed, kCream, kGreen}));
  s.Near().Lathe({{0.05F, 0.66F}, {0.55F, 0.72F}, {0, 0.76F}}, kChalk, 7);
  // The ranges keep the two chairs at least 70 degrees apart, so they cannot run into each other.
  for (const float yaw : {s.Roll(0, 90), s.Roll(160, 250)}) {
    const Site chair = s.Near().Turned(yaw).At(0, 0.9F);
    chair.Taper(kZero, {0.3F, 0.45F, 0.3F}, Vec2(0.44F), kBark);
    chair.Box({0, 0.45F, 0.2F}, {0.44F, 0.45F, 0.05F}, kBark);
  }
}

void Flagpole(Site s, Motif emblem) {
  s.Lathe({{0.1F, 0}, {0.04F, 8}}, kChalk, 5);
  const Site flag = s.At({0, 7.2F, 0}, 15).Tilted(0, -8);
  flag.Decal(emblem, {0.95F, 0, 0.03F}, {1.9F, 1.3F});
  // After the half turn, x -0.95 falls on the same side of the pole as 0.95 did, so the two faces
  // cover each other.
  flag.Turned(180).Decal(emblem, {-0.95F, 0, 0.03F}, {1.9F, 1.3F});
}

void Posters(Site s) {
  // The sheets are 0.62 m wide and at least 0.8 apart, which leaves them room to hang askew
  // without touching.
  for (const float x : {-0.8F, 0.0F, 0.85F}) {
    const Site sheet = s.Near().At({x, s.Roll(1.35F, 1.7F), -0.01F}).Tilted(0, s.Roll(-7, 7));
    sheet.Decal(s.Pick({Motif::Missing, Motif::Evacuate, Motif::Missing, Motif::Biohazard}), kZero, {0.62F, 0.8F});
  }
}

void PowerLine(Stretch line) {
  constexpr float kSpan = 17;
  line.Posts(kSpan, [](Site s) {
    s.Lathe({{0.17F, 0}, {0.11F, 8.2F}, {0, 8.2F}}, kBark, 5);
    s.Box({0, 7.4F, 0}, {0.12F, 0.14F, 2.2F}, kBark);
    s.Collider(kZero, {0.28F, 8, 0.28F});
  });
  line.Bays(kSpan, [](Site s, float span) {
    // A step as long as the span makes a single gap, so the cord stays bare and the callback has
    // nothing to do. At 7.55 m the wires lie on the crossarm, and over 17 m they sag by 0.85.
    for (const float z : {-0.95F, 0.95F}) Cord({s.At(0, z), span}, 7.55F, span, [](Site) {});
  });
}

void Bunting(Stretch line, float height) {
  Cord(line, height, 0.75F, [](Site s) {
    s.Add(Polygon({{-0.24F, 0}, {0.24F, 0}, {0, -0.55F}}).TwoSided(), s.Pick({kRed, kYellow, kChalk, kTeal}));
  });
}

void FairyLights(Stretch line, float height) {
  Cord(line, height, 1.1F, [](Site s) { s.Taper({0, -0.2F, 0}, Vec3(0.16F), Vec2(0), kBulb); });
}

void Washing(Stretch line, float height) {
  Cord(line, height, 1.1F, [](Site s) {
    const Vec2 size{s.Roll(0.5F, 0.9F), s.Roll(0.6F, 1.1F)};
    // The quad is centred, so lowering it by half its height puts its top edge on the cord.
    s.Up(-size.y / 2).Add(Quad(size).TwoSided(), s.Pick({kChalk, kSky, kRose, kChalk, kYellow}));
  });
}

}  // namespace forge
