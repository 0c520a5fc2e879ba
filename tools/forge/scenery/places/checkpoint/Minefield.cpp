/*
 * Spreads craters, traps and wrecks over open ground behind a line of sandbags, overlooked by a
 * platform at the front.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void Minefield(Site s) {
  Platform(s.At(4, 2), {4, 4}, 6.5F, kBark);
  // The height repeats the platform's 6.5; change both together.
  s.At({4, 6.5F, 3.2F}).Name("tower");
  Sandbags(s.Along(-16, 17, -4, 17));
  Sandbags(s.Along(4, 17, 16, 17));
  RazorWire(s.Along(-20, 27, -5, 25));
  RazorWire(s.Along(5, 25, 20, 28));
  Ruts(s.Along(0, 12, -3, 56));
  Tank(s.At(-10, 38, 50));
  // The fire and the effect share the tank's x and z, so they must move with it.
  Fire(s.At({-10, 2.3F, 38}));
  s.At({-10, 2, 38}).Effect("Effects/BurningWreck");
  Transporter(s.At({14, -1, 50}, 60).Tilted(-4, 9));
  Each(s, Crater, {{6, 33}, {-5, 47}, {-14, 31}, {3, 22}, {14, 36}, {-16, 48}});
  Each(s, TankTrap, {{-6, 31}, {3.6F, 39}, {9, 29}, {-13, 22}, {12, 22}, {-8, 52}, {18, 32}, {-18, 38}});
  Each(s, DeadTree, {{-19, 43}, {20, 40}, {-12, 54}});
  Each(s, Rock, {{-22, 33}, {23, 30}, {-7, 42}});
  Each(s, OilDrum, {{-5, 20}, {7, 37}});
  Signboard(s.At(7, 24), "DANGER MINES", 3.4F, 1.2F);
  Forest(s, -28, 60, 28, 61);
  Forest(s, -27, 14, -26, 56);
  Forest(s, 28, 12, 28, 40);
  Wilds(s, -18, 18, 18, 52);
  Burrow(s.At(1.5F, 50), "far");
  Burrow(s.At(-13, 45), "tank");
  Burrow(s.At(7, 41), "wing");
  Lair(s.At(-6, 63), "forest");
}

}  // namespace forge
