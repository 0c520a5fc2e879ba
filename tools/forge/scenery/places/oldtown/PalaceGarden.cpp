/*
 * Lays out a formal garden with crossing earth paths and a fountain, in front of a palace made of
 * a centre block and two wings. Most planting is mirrored about the central path.
 */
#include "scenery/places/oldtown/OldTown.h"

namespace forge {

void PalaceGarden(Site s) {
  s.Pave(-30, 0, 30, 60, kLawn);
  s.Pave(-4, 0, 4, 50, kEarth.Shaded(1.2F));
  s.Pave(-28, 28, 28, 36, kEarth.Shaded(1.2F));
  s.Pave(-30, 44, 30, 60, kFlagstones);
  Design wing{.width = 15,
              .wall = kOchre.On(Grain::Plaster),
              .roof = Roof::Eaves,
              .roofing = kSlates,
              .window = Motif::Leaded,
              .door = Motif::OldDoor};
  Building(s.At(-14, 52), wing);
  Building(s.At(14, 52), wing);
  // The same Design is altered for the centre block, so both wings have to be built first. The
  // widths meet exactly: a wing reaches from 6.5 to 21.5, and the centre from -6.5 to 6.5.
  wing.storeys = 3;
  wing.width = 13;
  Building(s.At(0, 51), wing);
  Portico(s.At(0, 51), 9);
  for (const float side : {-1.0F, 1.0F}) {
    RoundTower(s.At(side * 24, 54), 2.6F, 9);
    for (const float z : {18.0F, 26.5F, 37.5F}) Hedge(s.Along(side * 5.5F, z, side * 20, z), 0.8F);
    // These short sides join the hedges at z = 18 and 26.5 into an enclosure around the flower
    // bed.
    for (const float x : {5.5F, 20.0F}) Hedge(s.Along(side * x, 18.5F, side * x, 26), 0.8F);
    s.Box({side * 12.7F, 0, 22.2F}, {10, 0.25F, 4}, (side < 0 ? kRed : kAmber).On(Grain::Leaves));
    s.Box({side * 14, 0, 40.5F}, {10, 0.25F, 2.4F}, kRose.On(Grain::Leaves));
    s.Along(side * 23, 14, side * 23, 26).Posts(6, Cypress);
    Statue(s.At(side * 6.6F, 41));
    Lantern(s.At(side * 4.4F, 28));
    Tree(s.At(side * 28, 41));
    Bench(s.At(side * 12, 35.6F));
  }
  Fountain(s.At(0, 32));
  Each(s, Bin, {{-9, 45}, {10, 35}});
  Neglect(s, -20, 44, 20, 49);
  Scatter(s, Blood, 8, -18, 29, 18, 35);
  Scatter(s, Leaves, 14, -18, 28, 18, 36);
  Burrow(s.At(-19, 32), "west");
  Burrow(s.At(19, 32), "east");
  Manhole(s.At(0, 45.5F), "steps");
  Lair(s.At(-28, 56), "stables");
}

}  // namespace forge
