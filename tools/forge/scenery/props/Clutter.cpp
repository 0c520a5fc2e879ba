/*
 * Builds the small stuff that lies on the ground, from flat stains and scraps to crates and drums.
 * Many pieces take a random heading, size or height from the site, so that repeats differ. A
 * function that takes nothing but a Site can double as a prop for Scatter, to which Neglect passes
 * a table of them with their densities. Bin and OilDrum instead hand their shape to Loose as a
 * callback.
 */
#include "scenery/props/Clutter.h"

#include "scenery/props/Nature.h"

namespace forge {
namespace {

Site Dropped(Site s) { return s.Turned(s.Roll(0, 360)); }

void DrumShell(Site s, Paint paint) {
  s.Lathe({{0, 0}, {0.3F, 0}, {0.3F, 0.9F}, {0, 0.9F}}, paint);
  for (const float y : {0.27F, 0.6F}) s.Lathe({{0.315F, y}, {0.315F, y + 0.05F}}, paint.Shaded(0.65F));
}

void Scraps(Site s, int count, float spread, Vec2 size, std::initializer_list<Paint> paints) {
  for (int i = 0; i < count; ++i) {
    // A random heading and then a random distance along it: the scraps are centred within a circle
    // of radius spread and crowd towards its middle. The varying lift keeps overlapping ones out
    // of one plane.
    Dropped(s).Near().Up(s.Roll(0.015F, 0.03F)).Stripe(s.Roll(0, spread), 0, size * s.Roll(0.7F, 1.2F), s.Pick(paints));
  }
}

void Stone(Site s) {
  const float size = s.Roll(0.09F, 0.2F);
  s.Near().Blob(kUp * size * 0.2F, Vec3(1.3F, 0.7F, 1) * size, s.Pick({kGrey, kRust, kSlate}), 4);
}

void Suitcase(Site site) {
  const Site s = site.Near();
  const Paint leather = s.Pick({kRust, kNavy, kTeal, kOchre, kPlum});
  s.Up(0.23F).Add(Extrude(Rectangle({0.68F, 0.46F}, 0.05F), 0.2F), leather);
  for (const float x : {-0.18F, 0.18F}) s.Box({x, 0, 0}, {0.05F, 0.47F, 0.22F}, kCream);
  s.Add(Tube({{-0.09F, 0.46F, 0}, {0, 0.54F, 0}, {0.09F, 0.46F, 0}}, 0.02F, 3), kIron);
}

void Grime(Site s) { s.Smudge(s.Roll(1.6F, 2.8F), kSlate); }

}  // namespace

void Fire(Site s) {
  const auto tongue = [&](Vec3 at, float size, std::uint32_t color) {
    Mesh flame = Lathe({{0.12F, 0}, {0.24F, 0.25F}, {0.1F, 0.62F}, {0, 1}}, 4).Turn({0, s.Roll(0, 90), 0});
    const float sway = s.Roll(-0.2F, 0.2F);
    // Bends the flame while it is still one unit tall. The sine is zero at the foot, which stays
    // put, and changes sign near 0.63, so the tip leans the other way.
    flame.Warp([&](Vec3 p) { return p + kRight * (sway * std::sin(p.y * 5)); });
    s.Add(flame.Scale(size).Move(at), Paint{Hex(color)}.Lit());
  };
  tongue({0, 0, 0.03F}, 1.1F, 0xff7a1f);
  tongue({0.17F, 0, 0.05F}, 0.7F, 0xf0501a);
  tongue({-0.17F, 0, 0}, 0.8F, 0xffa52e);
  tongue({0.02F, 0, -0.16F}, 0.58F, 0xffe27a);
  s.Light({0, 0.9F, 0}, 5.5F, kFirelight);
}

void FireDrum(Site s) {
  DrumShell(s, kRust.Shaded(0.75F));
  // The flames start 8 cm below the drum's top at 0.9, which hides their feet.
  Fire(s.Up(0.82F).Scaled(0.8F));
  s.Collider(kZero, {0.55F, 0.9F, 0.55F});
}

void Rubble(Site site) {
  const Site s = Dropped(site);
  s.Blob(kZero, {1.7F, 0.7F, 1.3F}, kGrey.Shaded(0.85F));
  s.Smudge(3.5F, kGravel);
  s.At({0.4F, 0.3F, 0}).Tilted(24, 14).Box(kZero, {1.3F, 0.2F, 1.6F}, kConcrete);
  s.At({-0.8F, 0.1F, 0.3F}).Tilted(-18, 20).Box(kZero, {1.1F, 0.7F, 0.35F}, kBrick);
  s.Near().Rod({-1.3F, 0.1F, -0.9F}, {0.5F, 1.2F, 0.2F}, 0.12F, kBark);
  Scatter(s, Stone, 7, -2.3F, -2, 2.3F, 2);
  s.Collider(kZero, {2.2F, 0.6F, 1.7F});
}

void Litter(Site s) { Scraps(s, 3, 1.2F, {0.24F, 0.32F}, {kChalk.Shaded(0.9F), kCream, kKhaki}); }
void Leaves(Site s) { Scraps(s, 9, 1.5F, {0.13F, 0.19F}, {kAmber, kMaple, kOchre}); }

void Blood(Site s) {
  s.Near().Stain(s.Roll(0.4F, 0.8F), kGore);
  Dropped(s).Near().At(1, 0).Stain(0.22F, kGore);
}

void Puddle(Site s) { s.Near().Stain(s.Roll(0.8F, 1.6F), Paint{Hex(0x66768a)}.Lit(0.1F)); }

void Crack(Site site) {
  Site s = Dropped(site).Near();
  // Four pieces, 0.08, 0.062, 0.044 and 0.026 wide. Each is 0.72 long but the site moves on by
  // 0.7, so the ends overlap where the crack bends.
  for (float width = 0.08F; width > 0.02F; width -= 0.018F) {
    s.Stripe(0, 0.35F, {width, 0.72F}, kIron);
    s = s.At(0, 0.7F, s.Roll(-55, 55));
  }
}

void SkidMarks(Site s) {
  // Walks backwards from the site, turning 7 degrees a step and thinning from 0.22 to 0.07; strips
  // of 1.45 on steps of 1.4 leave no gap.
  for (int step = 0; step < 6; ++step) {
    for (const float x : {-0.75F, 0.75F}) s.Near().Stripe(x, -0.7F, {0.22F - 0.03F * float(step), 1.45F}, kIron);
    s = s.At(0, -1.4F, -7);
  }
}

void RubbishBags(Site s) {
  for (const float x : {-0.4F, 0.25F})
    Dropped(s).Near().Blob({x, 0.25F, 0}, {0.38F, 0.36F, 0.34F}, s.Pick({kIron, kNavy, kGreen.Shaded(0.6F)}), 5);
}

void Dumpster(Site s) {
  const Paint paint = s.Pick({kGreen, kBlue, kTeal});
  s.Taper({0, 0.12F, 0}, {1.8F, 1.05F, 0.95F}, {2, 1.15F}, paint.On(Grain::Corrugated));
  s.Taper({0, 1.17F, 0}, {2.1F, 0.16F, 1.25F}, {1.9F, 0.8F}, kIron);
  s.Near().Box(kZero, {1.5F, 0.12F, 0.7F}, kSoot);
  s.Collider(kZero, {2, 1.3F, 1.1F});
  RubbishBags(s.At(1.6F, 0));
}

void TrafficCone(Site site) {
  const Site s = Dropped(site).Near();
  s.Box(kZero, {0.4F, 0.05F, 0.4F}, kOrange.Shaded(0.8F));
  s.Lathe({{0.15F, 0}, {0.02F, 0.65F}}, kOrange, 6);
  s.Lathe({{0.1F, 0.3F}, {0.072F, 0.44F}}, kChalk, 6);
}

void Tyres(Site s) {
  for (const float y : {0.0F, 0.26F, 0.52F}) {
    s.Near()
        .At({s.Roll(-0.08F, 0.08F), y, 0})
        .Lathe({{0.36F, 0}, {0.44F, 0.13F}, {0.36F, 0.26F}, {0, 0.1F}}, kSoot.Shaded(1.3F), 7);
  }
}

void Crate(Site s, float size, Paint paint) {
  const Site middle = s.Up(size / 2);
  // Turning about the middle puts the same face on four sides and, tilted, on the top; the bottom
  // is not drawn. For a size of 1 the faces lie 0.47 from the middle.
  for (const Site& side : {middle, middle.Turned(90), middle.Turned(180), middle.Turned(270), middle.Tilted(90, 0)}) {
    side.Decal(Motif::Crate, {0, 0, 0.03F - size / 2}, Vec2(size), Cut::Square, paint);
  }
  s.Collider(kZero, Vec3(size));
}

void Crates(Site site) {
  const Site s = site.Turned(site.Roll(-25, 25));
  Crate(s.At(-0.6F, 0), 1.15F, kWood);
  Crate(s.At(0.6F, 0.1F, 12), 1, kWood.Shaded(1.12F));
  Crate(s.At({-0.4F, 1.15F, 0}, -14), 0.8F, kKhaki);
}

void Pallets(Site site) {
  const Site s = Dropped(site);
  for (const float y : {0.0F, 0.17F, 0.34F}) s.At({0, y, 0}, s.Roll(-9, 9)).Box(kZero, {1.3F, 0.12F, 1.1F}, kPlanks);
  s.Taper({0, 0.46F, 0}, {1.1F, 0.5F, 0.9F}, {0.95F, 0.75F}, s.Pick({kCream, kSky, kKhaki}).On(Grain::Sandbags));
  s.Collider(kZero, {1.2F, 0.95F, 1});
}

void Cask(Site s) {
  s.Lathe({{0, 0}, {0.34F, 0}, {0.44F, 0.5F}, {0.34F, 1}, {0, 1}}, kWood.Shaded(0.85F), 7);
  // The belly's radius is 0.38 to 0.392 at these heights, so hoops of 0.405 clear it.
  for (const float y : {0.2F, 0.74F}) s.Near().Lathe({{0.405F, y}, {0.405F, y + 0.06F}}, kIron, 7);
}

void Casks(Site s) {
  for (const Vec2& at :
       {Vec2(-0.85F, 0.42F), Vec2(0, 0.42F), Vec2(0.85F, 0.42F), Vec2(-0.42F, 1.12F), Vec2(0.42F, 1.12F)}) {
    Cask(s.At({at, 0.5F}).Tilted(-90, 0));
  }
  s.Collider(kZero, {2.4F, 1.4F, 1});
}

void Luggage(Site s) {
  // Lifted by half the thickness of the straps, 0.22 / 2, so the case lies on the ground.
  Suitcase(Dropped(s).At({0, 0.11F, 0.2F}).Tilted(90, 0));
  Suitcase(s.At(0.8F, 0.3F, s.Roll(-40, 40)));
  Scraps(s, 2, 1.4F, {0.4F, 0.55F}, {kSky, kRose});
}

void Ladder(Site s, float height, Paint paint) {
  for (const float x : {-0.3F, 0.3F}) s.Rod({x, 0, 0}, {x, height, 0}, 0.07F, paint);
  // Rungs stay below the height: 6 gives eleven, the last at 5.9. At 0.4 or less there are rails
  // without rungs.
  for (float y = 0.4F; y < height; y += 0.55F) s.Near().Rod({-0.3F, y, 0}, {0.3F, y, 0}, 0.05F, paint);
}

void Bin(Site s) {
  // The height given to Loose is the top of the lid; keep the two in step.
  s.Loose({0.55F, 0.95F, 0.55F}, [](Site bin) {
    bin.Lathe({{0, 0}, {0.25F, 0}, {0.3F, 0.8F}}, kSteel.Shaded(0.85F));
    bin.Lathe({{0.33F, 0.78F}, {0.33F, 0.84F}, {0.06F, 0.91F}, {0.06F, 0.95F}, {0, 0.95F}}, kSteel);
  });
}

void OilDrum(Site s) {
  s.Loose({0.56F, 0.9F, 0.56F}, [](Site drum) { DrumShell(drum, kBlue); });
}

void Neglect(Site s, float x0, float z0, float x1, float z1) {
  const float area = (x1 - x0) * (z1 - z0);
  const std::pair<Prop, float> squareMetresEach[] = {{Litter, 36}, {Crack, 55},  {Stone, 45},
                                                     {Grime, 60},  {Blood, 190}, {Puddle, 260}};
  // The area is divided by the share and cut to a whole number: 200 square metres get 5 litters, 3
  // cracks, 4 stones, 3 grimes, 1 blood and no puddle.
  for (const auto& [prop, share] : squareMetresEach) Scatter(s, prop, int(area / share), x0, z0, x1, z1);
}

}  // namespace forge
