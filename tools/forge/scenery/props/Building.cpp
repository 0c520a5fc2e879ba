/*
 * Assembles a house from a Design: a box of walls with a collider, trim, windows, doors or a shop
 * front, and one of five roof shapes. Building has its front on z = 0, facing -z, and its body
 * reaches back to z = depth, so a caller places the middle of the front edge. Facade walks the
 * bays of one wall and is called for all four by turning the site. Roofing works from the centre
 * of the wall tops instead. Window, Awning and PitchedRoof can also be used on their own.
 */
#include "scenery/props/Buildings.h"

namespace forge {
namespace {

// Hipped and pitched roofs share these, so their edges reach equally far past the walls and look
// equally thick.
constexpr float kOverhang = 0.45F, kRoofThickness = 0.22F;

// A top and a front, which is all that shows of a sill.
void Sill(Site s, Vec3 at, float width, Paint paint) {
  const float x = width / 2, out = -0.16F;
  const Site sill = s.At(at).Near();
  sill.Face({{-x, -0.13F, out}, {x, -0.13F, out}, {x, 0, out}, {-x, 0, out}}, paint);
  sill.Face({{-x, 0, out}, {x, 0, out}, {x, 0, 0}, {-x, 0, 0}}, paint);
}

void Entrance(Site s, const Design& d) {
  const bool wide = d.door == Motif::Roller;
  s.Decal(d.door, {0, 1.3F, -0.05F}, {wide ? 2.7F : 1.3F, 2.6F}, d.door == Motif::OldDoor ? Cut::Arch : Cut::Square);
  // A roller door needs level ground, so the step is left out for it.
  if (!wide) s.Near().Box({0, 0, -0.3F}, {1.8F, 0.16F, 0.6F}, kGrey);
}

void ShopFront(Site s, const Design& d) {
  // Picked once so that the whole front shows one kind of goods; Grocer is listed twice and comes
  // up half the time. The roll for looting happens anew in each bay.
  const Motif display = s.Pick({Motif::Grocer, Motif::Cafe, Motif::Grocer, Motif::Boutique});
  s.Along(0.3F - d.width / 2, -0.06F, d.width / 2 - 0.3F, -0.06F).Bays(2.8F, [&](Site bay, float width) {
    bay.Decal(s.Chance(0.25F) ? Motif::Looted : display, {0, 1.25F, 0}, {width, 2.5F});
  });
  Awning(s.Up(2.75F), d.width - 0.8F, d.awning);
  const float signWidth = std::min(d.width - 1.5F, 4.6F);
  s.Box({0, 2.8F, -0.1F}, {signWidth + 0.1F, signWidth / 4.3F, 0.25F}, kIron);
  // The board is signWidth / 4.3 high, so adding signWidth / 8.6 centres the text on it. The
  // board's face lies at -0.225 and the text at -0.23, just in front.
  s.Sign(d.shop, {0, 2.8F + signWidth / 8.6F, -0.23F}, signWidth);
  s.Light({0, 1.8F, -1.8F}, 5, kLamplight);
}

void Facade(Site s, float width, const Design& d, int fromStorey, bool front) {
  const Stretch wall = s.Along(-width / 2, 0, width / 2, 0);
  // The door takes the middle bay: with five gaps it is number 2, counted from 0. The -1 matches
  // no bay, so back and side walls get no door.
  const int doorBay = front ? wall.Gaps(kStorey) / 2 : -1;
  for (int storey = fromStorey; storey < d.storeys; ++storey) {
    int index = 0;
    wall.Bays(kStorey, [&](Site bay, float) {
      if (storey == 0 && index++ == doorBay) return Entrance(bay, d);
      Window(bay, {0, float(storey) * kStorey + 1.75F, 0}, d.window);
      // Upper windows on the back and sides go without a sill.
      if (front || storey == 0) Sill(bay, {0, float(storey) * kStorey + 0.95F, 0}, 1.6F, d.trim);
    });
  }
}

void FlatRoof(Site top, const Design& d) {
  top.Walls({0, 0, 0}, {d.width, 0.5F, d.depth}, d.wall);
  top.Box({0, 0.35F, 0}, {d.width + 0.4F, 0.25F, d.depth + 0.4F}, d.trim);
  // The capping box ends at 0.6, so the deck lies 0.01 above it and the two surfaces do not
  // coincide.
  top.Up(0.61F).Stripe(0, 0, {d.width - 0.4F, d.depth - 0.4F},
                       kSlate.On(d.width > 14 ? Grain::Concrete : Grain::Plain));
  top.Collider(kZero, {d.width, 0.6F, d.depth});
  const Site cooler = top.At({top.Roll(-0.3F, 0.3F) * d.width, 0.6F, d.depth * 0.2F});
  cooler.Box(kZero, {1.8F, 1.1F, 1.3F}, kSteel);
  cooler.Near().Decal(Motif::Vent, {0, 0.55F, -0.65F}, {1.5F, 0.8F});
}

void HipRoof(Site top, const Design& d) {
  const Vec2 span = Vec2(d.width, d.depth) + 2 * kOverhang;
  // Taking 0.1 off keeps the top from shrinking to nothing. A 10 by 8 house has a span of 10.9 by
  // 8.9 and a run of 4.35, which leaves a ridge of 2.2 by 0.2.
  const float run = std::min(span.x, span.y) / 2 - 0.1F;
  top.Box({0, -0.05F, 0}, {span.x, kRoofThickness, span.y}, d.trim);
  top.Taper({0, 0.17F, 0}, {span.x, run * d.pitch, span.y}, span - 2 * run, d.roofing);
  // The collider is smaller than the roof, 60 per cent of the footprint and half the rise, because
  // the slopes leave the corners empty.
  top.Collider(kZero, {d.width * 0.6F, run * d.pitch * 0.5F, d.depth * 0.6F});
}

// Builds the stepped gable as four stacked blocks in front of the roof. Their widths are about
// 100, 74, 47 and 21 per cent of the house, and together they rise 0.9 above the roof's nominal
// height.
void GableSteps(Site top, const Design& d, float rise) {
  constexpr int kSteps = 4;
  const float step = (rise + 0.9F) / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    const float width = (d.width + 0.02F) * (1 - float(i) / (kSteps - 0.2F));
    const Site tread = top.At({0, float(i) * step, 0.22F - d.depth / 2});
    tread.Walls(kZero, {width, step, 0.5F}, d.wall.grain == Grain::Timbered ? d.wall.Plain() : d.wall);
    tread.Box({0, step, 0}, {width + 0.2F, 0.14F, 0.7F}, d.trim);
  }
}

void Chimney(Site s, float height) {
  s.Walls(kZero, {0.8F, height, 0.8F}, kDarkBrick);
  s.Box({0, height, 0}, {1, 0.2F, 1}, kSlate);
}

void Dormer(Site s, const Design& d) {
  s.Walls({0, 0, 1}, {1.5F, 1.5F, 2}, d.trim);
  s.Taper({0, 1.5F, 1}, {1.9F, 0.6F, 2.4F}, {0, 2.4F}, d.roofing.Plain().Shaded(0.85F));
  s.Decal(s.Chance(0.3F) ? Motif::LeadedLit : Motif::Leaded, {0, 0.85F, 0}, {1, 1.1F});
}

void Roofing(Site s, const Design& d) {
  // The roof helpers expect the middle of the footprint at wall height, not the front edge that
  // Building works from.
  const Site top = s.At({0, d.Height(), d.depth / 2});
  if (d.roof == Roof::Flat) return FlatRoof(top, d);
  const bool gabled = d.roof == Roof::Gable || d.roof == Roof::Stepped;
  // A gable's slope climbs over half the width, the other shapes over half the shorter side. With
  // a width of 8 and a pitch of 1.1 a gable rises 4.4.
  const float rise = (gabled ? d.width : std::min(d.width, d.depth)) / 2 * d.pitch;
  if (d.roof == Roof::Hip) HipRoof(top, d);
  // PitchedRoof runs its ridge along z. The quarter turn lays it along the street, and the two
  // spans swap places to match.
  if (d.roof == Roof::Eaves) PitchedRoof(top.Turned(90), {d.depth, d.width}, rise, d);
  if (d.roof == Roof::Gable) PitchedRoof(top, {d.width, d.depth}, rise, d);
  // The roof is shortened and moved back 0.4 so that its front edge ends at the back of the
  // stepped wall. Both calls hang on this one condition through the comma.
  if (d.roof == Roof::Stepped)
    PitchedRoof(top.At(0, 0.4F), {d.width - 0.9F, d.depth - 1}, rise - 0.4F, d), GableSteps(top, d, rise);
  // An attic window reaches from 0.4 to 2 above the walls, so a lower gable would have no room for
  // it.
  if (gabled && rise > 2.4F) Window(s, {0, d.Height() + 1.2F, -0.04F}, d.window);
  if (d.roof == Roof::Eaves && rise > 2.4F) {
    top.Up(0.5F)
        .Along(-d.width / 2, 0.5F - d.depth / 2, d.width / 2, 0.5F - d.depth / 2)
        .Bays(4.5F, [&](Site at, float) { Dormer(at, d); });
  }
  // Measured from the wall tops, so the chimney ends 0.7 above the nominal ridge.
  if (d.roofing.grain == Grain::Shingles) Chimney(top.At(d.width * 0.2F, d.depth * 0.15F), rise + 0.7F);
}

}  // namespace

// Decides a window's state from a single roll: below 0.24 it takes the motif that follows its
// style, and near the ground 0.84 to 0.9 is broken and anything higher boarded up. This relies on
// the order of Motif, where a style such as Leaded must be followed directly by its lit form. The
// width test compares positions in the same enum, so inserting a motif can change window sizes.
void Window(Site s, Vec3 centre, Motif style) {
  const float luck = s.Roll(0, 1);
  Motif motif = luck < 0.24F ? Motif(int(style) + 1) : style;
  if (luck > 0.84F && centre.y < 2 * kStorey) motif = luck > 0.9F ? Motif::Boarded : Motif::Broken;
  const bool wide = motif >= Motif::Shuttered && motif <= Motif::FactoryLit && style != Motif::Leaded;
  s.Decal(motif, centre, {wide ? 2.0F : 1.3F, 1.6F});
}

void Awning(Site s, float width, Paint cloth) {
  constexpr float kReach = -1.3F, kDrop = -0.5F, kHem = -0.72F;
  bool pale = false;
  s.Near().Along(-width / 2, 0, width / 2, 0).Bays(0.7F, [&](Site strip, float step) {
    // The flag flips before it is read and lives outside the lambda, so the strips alternate along
    // the awning and begin with chalk.
    const Paint paint = (pale = !pale) ? kChalk : cloth;
    const float x = step / 2;
    strip.Face({{-x, kDrop, kReach}, {x, kDrop, kReach}, {x, 0, 0}, {-x, 0, 0}}, paint);
    strip.Face({{-x, kHem, kReach}, {x, kHem, kReach}, {x, kDrop, kReach}, {-x, kDrop, kReach}}, paint);
  });
  const float x = width / 2;
  // One striped face takes the place of the separate strips in the Far set.
  s.Far().Face({{-x, kHem, kReach}, {x, kHem, kReach}, {x, 0, 0}, {-x, 0, 0}}, cloth.On(Grain::Stripes));
  // Lists its corners in the opposite direction to the strips, so it faces down and shows as the
  // shaded underside.
  s.Face({{x, kDrop, kReach}, {-x, kDrop, kReach}, {-x, 0, 0}, {x, 0, 0}}, cloth.Shaded(0.8F));
  s.Face({{-x, kHem, 0}, {-x, kHem, kReach}, {-x, kDrop, kReach}, {-x, 0, 0}}, cloth);
  s.Face({{x, kHem, kReach}, {x, kHem, 0}, {x, 0, 0}, {x, kDrop, kReach}}, cloth);
}

// Draws a roof centred on the site, with its ridge along z and its base at the site's height. Each
// pass makes one gable triangle and one slope with underside and edges; the half turn adds the
// other. From the design it reads just the wall, roofing and trim paints. span.x must be above
// zero, since the slope is divided by half of it.
void PitchedRoof(Site s, Vec2 span, float rise, const Design& d) {
  const float half = span.x / 2, x = half + kOverhang, z = span.y / 2 + kOverhang;
  // Carries the slope on past the wall: with a half width of 5 and a rise of 3 the edge hangs 0.27
  // below the wall tops.
  const float eave = -kOverhang * rise / half, t = kRoofThickness;
  for (const Site& side : {s, s.Turned(180)}) {
    side.Face({{-half, 0, -span.y / 2}, {half, 0, -span.y / 2}, {0, rise, -span.y / 2}}, d.wall);
    side.Face({{x, eave + t, -z}, {x, eave + t, z}, {0, rise + t, z}, {0, rise + t, -z}}, d.roofing);
    side.Face({{x, eave, z}, {x, eave, -z}, {0, rise, -z}, {0, rise, z}}, d.trim.Shaded(0.8F));
    side.Face({{x, eave, -z}, {x, eave, z}, {x, eave + t, z}, {x, eave + t, -z}}, d.trim);
    side.Face({{0, rise, -z}, {x, eave, -z}, {x, eave + t, -z}, {0, rise + t, -z}}, d.trim);
    side.Face({{-x, eave, -z}, {0, rise, -z}, {0, rise + t, -z}, {-x, eave + t, -z}}, d.trim);
  }
  s.Collider(kZero, {span.x * 0.55F, rise * 0.55F, span.y});
}

void Building(Site s, const Design& d) {
  const Vec3 middle(0, 0, d.depth / 2);
  s.Walls(middle, {d.width, d.Height(), d.depth}, d.wall);
  s.Collider(middle, {d.width, d.Height(), d.depth});
  // The plinth stands 0.04 out from each wall so that it does not share a surface with it.
  s.Near().Walls(middle, {d.width + 0.08F, 0.6F, d.depth + 0.08F}, kGranite.Plain().Shaded(0.8F));
  if (d.storeys > 1) s.Near().Box(middle + kUp * 2.9F, {d.width + 0.16F, 0.2F, d.depth + 0.16F}, d.trim);
  for (const float x : {-d.width / 2, d.width / 2}) {
    if (d.wall.grain == Grain::Siding) s.Near().Walls({x, 0, 0}, {0.26F, d.Height(), 0.26F}, d.trim);
  }
  if (!d.shop.empty()) ShopFront(s, d);
  // A shop front already fills the ground storey, so the ordinary facade then starts one storey
  // up.
  Facade(s, d.width, d, d.shop.empty() ? 0 : 1, true);
  Facade(s.At(0, d.depth, 180), d.width, d, 0, false);
  // In a terrace the neighbours cover the lower side walls, so windows start higher: at storey 2
  // for four storeys, and at 1 for two or three.
  const int lowest = d.terraced ? std::max(1, d.storeys - 2) : 0;
  Facade(s.At(d.width / 2, d.depth / 2, -90), d.depth, d, lowest, false);
  Facade(s.At(-d.width / 2, d.depth / 2, 90), d.depth, d, lowest, false);
  Roofing(s, d);
}

}  // namespace forge
