/*
 * Builds masonry from walls, decals and roofs whose measures derive from the size asked for. Tower
 * and Nave take a site at their front and move to their middle before they build, while RoundTower
 * is built around its site. Archway makes a single opening and Arcade repeats it along a line.
 * Windows and doors are decals on solid walls; only Archway leaves a real opening.
 */
#include "scenery/props/Entrances.h"
#include "scenery/props/Landmarks.h"

// Towers, churches, arches and town walls.
namespace forge {

void Tower(Site site, const TowerDesign& d) {
  // From here on the middle of the tower is the origin, so that turning it reaches all four sides.
  // The front is then at `front`.
  const Site s = site.At(0, d.width / 2);
  const float front = -d.width / 2;
  s.Walls(kZero, {d.width, d.height, d.width}, d.wall);
  s.Collider(kZero, {d.width, d.height, d.width});
  for (const float y : {4.0F, d.height - 4.4F, d.height - 0.3F})
    s.Box({0, y, 0}, {d.width + 0.5F, 0.35F, d.width + 0.5F}, kChalk.Shaded(0.9F));
  s.Taper({0, d.height, 0}, {d.width + 0.7F, 1.2F, d.width + 0.7F}, Vec2(d.width * 0.65F), d.roofing);
  s.Taper({0, d.height + 1.2F, 0}, {d.width * 0.65F, d.spire, d.width * 0.65F}, Vec2(0), d.roofing);
  // The rod starts 1.2 m below the tip of the spire and shows 1.4 m above it. By default the tip
  // is at 25.2 and the rod runs from 24 to 26.6.
  s.Rod({0, d.height + d.spire, 0}, {0, d.height + d.spire + 2.6F, 0}, 0.12F, kGold);
  s.Decal(Motif::OldDoor, {0, 1.6F, front}, {2.2F, 3.2F}, Cut::Arch);
  for (float yaw = 0; yaw < 360; yaw += 90) {
    const Site side = s.Turned(yaw);
    side.Decal(d.face, {0, d.height - 2.2F, front}, Vec2(3), Cut::Round);
    // Windows start at 6 m and stop short of the band under the clock. A height of 15 gives one,
    // since 10 is not below 10; a height of 20 gives three, at 6, 10 and 14.
    for (float y = 6; y < d.height - 5; y += 4) side.Decal(Motif::LeadedLit, {0, y, front}, {0.9F, 2}, Cut::Arch);
  }
}

void RoundTower(Site s, float radius, float height) {
  s.Lathe(
      {{radius + 0.4F, 0}, {radius, 3}, {radius, height - 2.6F}, {radius + 0.5F, height - 2}, {radius + 0.5F, height}},
      kSandstone, 10);
  s.Lathe({{radius + 0.5F, height}, {radius + 1, height - 0.1F}}, kBark, 10);
  s.Lathe({{radius + 1, height - 0.1F}, {0, height + radius * 2}}, kTiles, 10);
  for (float y = 4.5F; y < height - 3; y += 3)
    s.Decal(Motif::LeadedLit, {0, y, -radius * 0.96F}, {0.6F, 1.3F}, Cut::Arch);
  // One box stands in for the round: its sides lie inside the wall and its corners a little
  // outside.
  s.Collider(kZero, {radius * 1.7F, height, radius * 1.7F});
}

void Nave(Site s, Vec3 size, Paint wall, Paint roofing) {
  const Site middle = s.At(0, size.z / 2);
  middle.Walls(kZero, size, wall);
  middle.Collider(kZero, size);
  PitchedRoof(middle.Up(size.y), {size.x, size.z}, size.x * 0.55F, {.wall = wall, .roofing = roofing});
  // The centre is at half the decal's own height, 0.24 of 0.48, which puts the foot on the ground
  // at any `size.y`. The door does the same with 0.21 of 0.42, and lies 3 cm further out so that
  // it shows in front of the doorway.
  s.Decal(Motif::Doorway, {0, size.y * 0.24F, 0}, Vec2(0.36F, 0.48F) * size.y, Cut::Arch);
  s.Decal(Motif::OldDoor, {0, size.y * 0.21F, -0.03F}, Vec2(0.29F, 0.42F) * size.y, Cut::Arch);
  s.Decal(Motif::Stained, {0, size.y * 0.82F, 0}, Vec2(size.x * 0.42F), Cut::Round);
  s.Light({0, 2.5F, -2.5F}, 8, kLamplight);
  for (const float yaw : {90.0F, -90.0F}) {
    // After a quarter turn the nave's length lies along X and its side wall is half its width to
    // the front, hence the swap of x and z.
    const Stretch flank = middle.Turned(yaw).Along(-size.z / 2, -size.x / 2, size.z / 2, -size.x / 2);
    flank.Bays(3.6F, [&](Site bay, float) {
      bay.Decal(Motif::Stained, {0, size.y * 0.55F, 0}, {1.4F, size.y * 0.55F}, Cut::Arch);
    });
    // The same step as the windows, so the piers stand between them. They are centred on the wall
    // and show half their depth, 0.9 m at the foot and 0.15 at the top.
    flank.Posts(3.6F, [&](Site pier) {
      pier.Taper(kZero, {0.7F, size.y * 0.85F, 1.8F}, {0.7F, 0.3F}, wall.Shaded(0.92F));
    });
  }
}

void Archway(Site s, Vec3 size, Vec2 opening, Paint wall) {
  const float pier = (size.x - opening.x) / 2, half = opening.x / 2, haunch = half * 0.8F;
  for (const float side : {-1.0F, 1.0F}) {
    s.Block({side * (half + pier / 2), 0, size.z / 2}, {pier, opening.y, size.z}, wall);
    // Fills the corner between pier and lintel. Its points run down the pier, then back up along
    // the curve to the crown.
    const Outline corner{{side * half, 0},
                         {side * half, -haunch},
                         {side * half * 0.75F, -haunch * 0.42F},
                         {side * half * 0.4F, -haunch * 0.1F},
                         {0, 0}};
    s.At({0, opening.y, size.z / 2}).Add(Extrude(corner, size.z), wall.Plain().Shaded(0.85F));
  }
  s.Block({0, opening.y, size.z / 2}, {size.x, size.y - opening.y, size.z}, wall);
}

void Arcade(Stretch line, Paint wall) {
  line.Bays(3.6F, [&](Site s, float width) {
    Archway(s, {width, kLedgeHeight - 0.2F, 0.6F}, {width - 0.8F, 3.2F}, wall);
  });
  // The arches are 3.8 m high and the roof adds 0.2, so its top is at kLedgeHeight.
  line.site.Block({0, kLedgeHeight - 0.2F, 1.4F}, {line.length + 0.3F, 0.2F, 3.2F}, kTiles);
}

void Battlement(Stretch line, float height) {
  line.site.Block({0, 0, 1}, {line.length, height, 2}, kSandstone.Shaded(0.92F));
  // The merlons stand along the front edge only, and the rest of the 2 m top is left as a walk.
  line.Bays(2, [&](Site s, float) { s.Box({0, height, 0.25F}, {1.1F, 0.9F, 0.5F}, kSandstone); });
}

void Portico(Site s, float width) {
  s.Box({0, 0, -1.6F}, {width + 1, 0.25F, 3.6F}, kGranite);
  // The columns are half a metre in from the ends, so `width` must be more than 1. They rise from
  // the step at 0.25 to the beam at 6.
  s.Along(0.5F - width / 2, -2.4F, width / 2 - 0.5F, -2.4F).Posts(2.6F, [](Site column) {
    column.Lathe({{0.5F, 0.25F}, {0.36F, 0.7F}, {0.3F, 5.6F}, {0.5F, 6}}, kChalk, 7);
    column.Collider(kZero, {0.6F, 6, 0.6F});
  });
  s.Box({0, 6, -1.5F}, {width, 1, 3}, kChalk);
  PitchedRoof(s.At({0, 7, -1.5F}), {width, 3}, width * 0.18F, {.wall = kCream, .roofing = kCopper});
}

}  // namespace forge
