/*
 * Turns a sports pitch into an abandoned aid camp. The striped lawn, chalk lines and goal are
 * drawn first, then the stands, sheds and floodlights around them, and then tents, cots and litter
 * on the grass. The named spots at the end are plain coordinates, so they do not follow a prop
 * that is moved.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Ballpark(Site s) {
  // Five bands start at z = 12, 20, 28, 36 and 44, each 4 deep, which leaves 4 between neighbours
  // for the mown look.
  for (float z = 12; z < 52; z += 8) s.Pave(-18, z, 18, z + 4, kLawn.Shaded(1.12F));
  s.Pave(-22, 6, -18, 54, kRust.On(Grain::Dirt));
  s.Pave(18, 6, 22, 54, kRust.On(Grain::Dirt));
  for (const float z : {12.0F, 32.0F, 52.0F}) Line(s.Along(-16, z, 16, z), kChalk, 0.25F);
  for (const float x : {-16.0F, 16.0F}) Line(s.Along(x, 12, x, 52), kChalk, 0.25F);
  // The profile goes from radius 5 to 4.75 at one height, which makes a flat ring as wide as the
  // 0.25 chalk lines.
  s.At({0, 0.02F, 32}).Lathe({{5, 0}, {4.75F, 0}}, kChalk, 20);
  for (const float x : {-3.5F, 3.5F}) s.Rod({x, 0, 52}, {x, 2.5F, 52}, 0.15F, kChalk);
  s.Rod({-3.5F, 2.5F, 52}, {3.5F, 2.5F, 52}, 0.15F, kChalk);
  Platform(s.At(0, 0.5F), {4, 4}, 4.5F, kBlue);
  s.At({0, 4.5F, 1.6F}).Name("commentary");
  Bleachers(s.At(-22.5F, 36, kFromLeft), 24);
  Bleachers(s.At(22.5F, 36, kFromRight), 24);
  Signboard(s.At(0, 57), "HOME 3 : 2 GUEST", 12, 4.5F);
  Shed(s.At(-11, 55), 6, kBlue.On(Grain::Siding));
  Shed(s.At(12, 55), 6, kYellow.On(Grain::Siding));
  for (const float x : {-20.0F, 20.0F}) {
    Floodlight(s.At(x, 52, x * 2));
    Floodlight(s.At(x, 21, x * 4.5F));
  }
  Each(s, Tree, {{-27, 55}, {-19, 58}, {20, 58}, {27, 54}, {-26, 12}, {26, 14}, {-5, 60}});
  Tent(s.At(-12, 27, -30), Motif::RedCross);
  Tent(s.At(13, 32, 35), Motif::RedCross);
  Ambulance(s.At(8, 23, 60));
  Each(s, Cot, {{-7, 26}, {-7.5F, 22.5F}, {9, 31}});
  Each(s, Luggage, {{-3, 24}, {4, 36}, {-5, 41}});
  Each(s, Supplies, {{-9, 20}, {10, 42}});
  Each(s, OilDrum, {{5, 26.5F}, {-8.5F, 38}});
  Scatter(s, Litter, 22, -15, 16, 15, 50);
  Scatter(s, Blood, 8, -12, 20, 12, 50);
  Scatter(s, Tuft, 60, -15, 14, 15, 40);
  Burrow(s.At(-6, 48), "wing");
  Burrow(s.At(5, 46), "penalty");
  Lair(s.At(-9.6F, 60), "changing");
  Lair(s.At(10.6F, 60), "kiosk");
}

}  // namespace forge
