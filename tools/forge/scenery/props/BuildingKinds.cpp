/*
 * Turns a site, a width and sometimes a sign into a particular kind of house. Most functions roll
 * a Design from short lists of paints, roofs and windows, hand it to Building and then add details
 * in front of z = 0. Garage, Shed and Highrise are simple enough to be put together from boxes
 * directly. The functions at the end cut a stretch into bays and fill each with one house, so the
 * direction of the stretch decides which way the row faces.
 */
#include "scenery/props/Buildings.h"
#include "scenery/props/Nature.h"

namespace forge {
namespace {

Paint Clapboard(Site s) { return s.Pick({kCream, kMint, kSky, kRose, kChalk, kOchre}).On(Grain::Siding); }

void Porch(Site s, float width, Paint roofing) {
  s.Box({0, 0, -1}, {width, 0.3F, 2}, kPlanks);
  s.Box({0, 2.65F, -1}, {width + 0.3F, 0.2F, 2.3F}, kChalk);
  s.Taper({0, 2.85F, -0.9F}, {width + 0.5F, 0.55F, 2.7F}, {width - 1, 0.3F}, roofing);
  for (const float side : {-1.0F, 1.0F}) {
    const float x = side * (width / 2 - 0.15F);
    s.Walls({x, 0.3F, -1.85F}, {0.18F, 2.4F, 0.18F}, kChalk);
    // The rails stop 0.8 from the middle, which leaves 1.6 open in front of the door.
    for (const float y : {0.7F, 1.15F}) s.Near().Rod({x, y, -1.85F}, {side * 0.8F, y, -1.85F}, 0.09F, kChalk);
  }
}

void FlowerBox(Site s) {
  s.Box({0, 0, -0.2F}, {1.4F, 0.22F, 0.3F}, kBark);
  s.Taper({0, 0.22F, -0.2F}, {1.5F, 0.25F, 0.42F}, {1.2F, 0.1F}, s.Pick({kRed, kRose, kLeaf}).On(Grain::Leaves));
}

void Balcony(Site s) {
  s.Box({0, 0, -0.45F}, {2.6F, 0.16F, 0.9F}, kGranite.Plain());
  s.Rod({-1.25F, 1, -0.85F}, {1.25F, 1, -0.85F}, 0.07F, kIron);
  s.Along(-1.25F, -0.85F, 1.25F, -0.85F).Posts(0.42F, [](Site bar) { bar.Rod(kZero, kUp, 0.05F, kIron); });
}

// Fills a stretch with one building per bay. The sign pointer is captured by reference and moves
// on with each bay, so signs follow the row's direction; bays beyond the end of the list take the
// fallback, and surplus signs are dropped. The small random setback keeps the fronts out of one
// flat line.
void Row(Stretch row, float step, Signs signs, void (*build)(Site, float, std::string_view)) {
  const auto* sign = signs.begin();
  row.Bays(step,
           [&](Site s, float width) { build(s.At(0, s.Roll(0, 0.45F)), width, sign == signs.end() ? "" : *sign++); });
}

}  // namespace

void House(Site s, float width) {
  // Kept in a variable so that the porch below gets the same roofing as the house. Gable is listed
  // twice among the four roofs, so half the houses have one.
  const Design design{.width = width,
                      .wall = Clapboard(s),
                      .roof = s.Pick({Roof::Gable, Roof::Eaves, Roof::Gable, Roof::Hip}),
                      .roofing = s.Pick({kSlates, kShakes, kTiles.Shaded(0.8F)}),
                      .window = s.Pick({Motif::Sash, Motif::Shuttered})};
  Building(s, design);
  Porch(s, 4.6F, design.roofing);
  // At a width of 9 the bushes stand 3.5 from the middle, clear of the porch, whose floor ends at
  // 2.3.
  for (const float side : {-1.0F, 1.0F}) Bush(s.At(side * (width / 2 - 1), -0.8F));
}

void Bungalow(Site s, float width) {
  Building(s, {.width = width,
               .storeys = 1,
               .wall = Clapboard(s),
               .roof = Roof::Eaves,
               .roofing = s.Pick({kSlates, kShakes}),
               .pitch = 0.8F});
  Bush(s.At(1 - width / 2, -0.8F));
}

// The signature matches what Bays calls, so a stretch can take this function directly and build a
// whole row. The roof's random thickness sets neighbours apart.
void Garage(Site s, float width) {
  const Paint wall = s.Pick({kBrick, kCream.On(Grain::Brick), kDarkBrick});
  s.Block({0, 0, 3}, {width, 3, 6}, wall);
  s.Box({0, 3, 2.9F}, {width + 0.1F, s.Roll(0.15F, 0.3F), 6.5F}, kSlate);
  s.Decal(Motif::Roller, {0, 1.25F, 0}, {width - 0.9F, 2.5F}, Cut::Square,
          s.Pick({kChalk, kSky, kMint, kOrange, kTeal}));
}

void Store(Site s, float width, std::string_view sign) {
  Building(s, {.width = width,
               .storeys = s.Pick({2, 2, 3}),
               .wall = s.Pick({kBrick, kDarkBrick, kCream.On(Grain::Brick), kMint.On(Grain::Plaster)}),
               .shop = sign,
               .awning = s.Pick({kRed, kGreen, kBlue}),
               .terraced = true});
}

// Builds one house of an old-town terrace. The timbered roll is made first because wall, roof,
// trim and window all depend on it: a timbered house gets a gable, bark trim and leaded windows
// together.
void Townhouse(Site s, float width, std::string_view sign) {
  const bool timbered = s.Chance(0.3F);
  const Design design{
      .width = width,
      .storeys = s.Pick({2, 3, 3, 4}),
      .wall = timbered ? s.Pick({kChalk, kCream}).On(Grain::Timbered)
                       : s.Pick({kOchre, kRose, kCream, kOrange.Shaded(0.92F), kSky, kOchre}).On(Grain::Plaster),
      .roof = timbered ? Roof::Gable : s.Pick({Roof::Stepped, Roof::Eaves, Roof::Gable, Roof::Stepped}),
      .roofing = s.Pick({kTiles, kTiles, kTiles.Shaded(0.8F), kSlates}),
      .pitch = 1.1F,
      .trim = timbered ? kBark : kChalk,
      .window = timbered ? Motif::Leaded : s.Pick({Motif::Shuttered, Motif::Leaded}),
      .door = Motif::OldDoor,
      .shop = sign,
      .awning = s.Pick({kRed, kGreen, kPlum, kTeal}),
      .terraced = true};
  Building(s, design);
  s.Near().Rod({width / 2 - 0.2F, 0, -0.1F}, {width / 2 - 0.2F, design.Height(), -0.1F}, 0.09F, kSlate);
  // The shop's awning and sign take up this part of the front, so balconies and flower boxes go on
  // houses without one. Of those, 0.7 times 0.4, or 28 per cent, get a balcony and the rest flower
  // boxes.
  if (!sign.empty()) return;
  if (!timbered && s.Chance(0.4F)) return Balcony(s.Near().Up(3.1F));
  s.Near().Up(3.6F).Along(-width / 2, 0, width / 2, 0).Bays(kStorey, [](Site bay, float) { FlowerBox(bay); });
}

// Comes in two sorts from one roll: brick with three or four storeys, or corrugated metal with
// two, a gable and a flatter pitch.
void Warehouse(Site s, float width, std::string_view sign) {
  const bool brick = s.Chance(0.5F);
  const Design design{
      .width = width,
      .depth = 9,
      .storeys = brick ? s.Pick({3, 3, 4}) : 2,
      .wall = brick ? s.Pick({kBrick, kDarkBrick}) : s.Pick({kTeal, kRust, kBlue, kSteel}).On(Grain::Corrugated),
      .roof = brick ? s.Pick({Roof::Flat, Roof::Gable}) : Roof::Gable,
      .roofing = s.Pick({kTin, kRust.On(Grain::Corrugated)}),
      .pitch = brick ? 0.6F : 0.35F,
      .trim = kSteel,
      .window = Motif::Factory,
      .door = Motif::Roller,
      .terraced = true};
  Building(s, design);
  s.Box({0, 2.8F, -0.7F}, {width * 0.6F, 0.15F, 1.4F}, kSlate);
  s.Near().Box({0, 2.65F, -0.8F}, {0.7F, 0.15F, 0.3F}, Paint{kLamplight}.Lit());
  s.Light({0, 2.2F, -1.6F}, 5.5F, kLamplight);
  // The sign is not passed on as the design's shop, since Building would then replace the roller
  // door with a shop front and awning.
  if (!sign.empty()) s.Sign(sign, {0, 3.75F, -0.2F}, 6);
}

void Shed(Site s, float width, Paint wall) {
  const Design design{.wall = wall, .roofing = kTin};
  s.Block({0, 0, 2}, {width, 2.6F, 4}, wall);
  // The roof is centred on its site, so it needs z = 2, the middle of the 4-deep block, and y =
  // 2.6, the block's top. A width of 6 gives a rise of 1.8.
  PitchedRoof(s.At({0, 2.6F, 2}), {width, 4}, width * 0.3F, design);
  s.Decal(Motif::OldDoor, {-width / 5, 1.05F, 0}, {1.1F, 2.1F});
  s.Decal(Motif::LeadedLit, {width / 4, 1.6F, 0}, {0.8F, 0.9F});
}

void Barrack(Site s, float width) {
  Building(s, {.width = width,
               .depth = 7,
               .storeys = 1,
               .wall = s.Pick({kOlive, kKhaki}).On(Grain::Siding),
               .roof = Roof::Eaves,
               .roofing = kTin,
               .pitch = 0.55F,
               .trim = kBark,
               .window = Motif::Leaded,
               .door = Motif::SteelDoor});
  s.Pole({width / 4, 4, 3}, 0.15F, 2, kIron);
  s.Light({0, 2.2F, -1.2F}, 4.5F, kLamplight);
}

void Highrise(Site s, float width) {
  const float height = s.Pick({22.0F, 24.0F, 28.0F});
  const Paint wall = s.Pick({kGrey, kCream, kSky, kRose}).Shaded(0.85F);
  // The storeys come from the wall's grain alone, without Building or single windows, which keeps
  // a tower of up to 28 high to three boxes.
  s.Walls({0, 0, 6}, {width, height, 12}, wall.On(Grain::Storeys));
  s.Box({0, height, 6}, {width + 0.6F, 0.8F, 12.6F}, wall);
  s.Box({1, height, 6}, {width / 2, 3.5F, 5}, wall.Shaded(0.8F));
}

void Houses(Stretch row) {
  // Four bays in five get a House. The width leaves at least 2 free in each bay and stops at 9: a
  // bay of 12 gives 9, a bay of 10 gives 8.
  row.Bays(12, [](Site s, float width) { (s.Chance(0.8F) ? House : Bungalow)(s, std::min(width - 2, 9.0F)); });
}

// Unlike detached houses, these rows pass the full bay width on, so neighbours stand wall to wall.
void Stores(Stretch row, Signs signs) { Row(row, 9, signs, Store); }
void Townhouses(Stretch row, Signs signs) { Row(row, 6.6F, signs, Townhouse); }
void Warehouses(Stretch row, Signs signs) { Row(row, 13, signs, Warehouse); }

}  // namespace forge
