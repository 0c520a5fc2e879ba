/*
 * Fills a gravel yard with five parallel tracks, rolling stock and a signal gantry, between
 * warehouse rows on both sides.
 */
#include "scenery/places/harbour/Harbour.h"

namespace forge {

void RailYard(Site s) {
  s.Pave(-16, -2, 16, 60, kGravel);
  for (const float x : {-11.0F, -5.5F, 0.0F, 5.5F, 11.0F}) Rails(s.Along(x, 8, x, 64), true);
  Platform(s.At(3, 2), {4, 4}, 6.5F, kSlate);
  // Its y matches the platform height of 6.5 and must change with it.
  s.At({3, 6.5F, 3.2F}).Name("gantry");
  Locomotive(s.At(-5.5F, 31));
  Boxcar(s.At(-5.5F, 41.2F), kRust);
  Boxcar(s.At(-11, 24), kGreen);
  Boxcar(s.At(-11, 50), kBlue);
  Boxcar(s.At(11, 40), kTeal);
  Boxcar(s.At(7, 58, 62), kOchre);
  Gantry(s.At(0, 47), 30, 8, kSlate);
  // Signals stand 3 to the right of the first four tracks, so -11 gives -8 and 5.5 gives 8.5. The
  // lamps at negative x are red and the other two mint.
  for (const float x : {-8.0F, -2.5F, 3.0F, 8.5F}) {
    s.Box({x, 9.3F, 46.5F}, {0.7F, 1.4F, 0.3F}, kSoot);
    s.Box({x, 10, 46.3F}, Vec3(0.4F), (x < 0 ? kRed : kMint).Lit());
  }
  Warehouses(s.Along(-19, 10, -19, 60), {"", "NORDLINE"});
  Warehouses(s.Along(19, 60, 19, 10), {"", "COLD STORE"});
  Smokestack(s.At(-16, 62), 24);
  Each(s, CableReel, {{8, 21}, {-2.8F, 50}});
  Each(s, FireDrum, {{2.8F, 38}, {-8.2F, 19}});
  Each(s, OilDrum, {{8.2F, 46}, {-2.7F, 26}});
  Scatter(s, Tuft, 70, -14, 16, 14, 50);
  Neglect(s, -4, 18, 9, 52);
  Burrow(s.At(2.7F, 49), "ballast");
  Lair(s.At(-5, 47.4F), "goods");
  Lair(s.At(10.6F, 45.8F), "siding");
  Lair(s.At(6.4F, 61.4F), "wreck");
}

}  // namespace forge
