/*
 * Lays out a park with an earth path up the middle, a fenced pond on the left and a bandstand at
 * the far end, with trees and hedges around them.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void Park(Site s) {
  s.Pave(-2, 0, 2, 40, kEarth);
  s.Pave(-8, 34, 12, 52, kEarth);
  s.Pave(-20, 14, -6, 28, kWater);
  // Follows the pond's right bank, from z = 14 to 28, at 0.3 outside the water's edge at x = -6.
  Railing(s.Along(-5.7F, 14, -5.7F, 28), kIron);
  Bandstand(s.At(2, 46));
  s.Along(2.8F, 9, 2.8F, 33).Posts(12, Lantern);
  // Starts 6 further on than the row opposite, half of the 12 spacing, so the lanterns alternate
  // from side to side along the path.
  s.Along(-2.8F, 15, -2.8F, 39).Posts(12, Lantern);
  Bench(s.At(3, 13, kFromRight));
  Bench(s.At(-3.2F, 21, kFromLeft));
  Bench(s.At(3, 27, kFromRight));
  Statue(s.At(8, 23, 30));
  Swing(s.At(-11, 37, -25));
  Hedge(s.Along(6, 31, 15, 29), 2.3F);
  Hedge(s.Along(-16, 44, -6, 45), 2.3F);
  Hedge(s.Along(10, 47, 18, 44), 2.3F);
  Stall(s.At(9, 38, 50));
  Each(s, Tree,
       {{6, 13},
        {13, 19},
        {-9, 9},
        {-8, 31},
        {-19, 34},
        {17, 35},
        {-12, 50},
        {13, 53},
        {-3, 56},
        {22, 24},
        {-24, 20},
        {23, 48},
        {-23, 48},
        {18, 8}});
  Each(s, Pine, {{-18, 56}, {6, 57}, {21, 57}, {26, 36}});
  Each(s, Bush, {{4.6F, 17}, {5, 10}, {-4.4F, 11}, {-4.5F, 30}, {5.5F, 33}, {11, 25}});
  Each(s, Bin, {{2.9F, 15}, {-3, 33}});
  Verge(s, 2.2F, 6, 10, 32);
  Verge(s, -5.5F, 6, -2.2F, 32);
  Scatter(s, Leaves, 12, -2, 7, 2, 36);
  Scatter(s, Blood, 5, -2, 12, 6, 40);
  Burrow(s.At(4.8F, 21), "flowerbed");
  Burrow(s.At(-4, 41), "lawn");
  Lair(s.At(9, 32), "hedge");
  Lair(s.At(-9, 46.4F), "thicket");
  Lair(s.At(13, 47.8F), "gate");
  // The y of 0.9 lifts this spot above the ground at the bandstand, and it is marked as a deck.
  s.At({1, 0.9F, 44.5F}).Name("stage", MarkKind::Deck);
}

}  // namespace forge
