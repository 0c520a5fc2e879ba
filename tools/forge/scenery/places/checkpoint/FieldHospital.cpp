/*
 * Arranges four medical tents on either side of a track, with a boardwalk leading to a round hut
 * at the back and woods on three sides.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {

void FieldHospital(Site s) {
  Ruts(s.Along(-3, 0, 3, 44));
  s.Pave(-2, 26, 2, 42, kPlanks);
  Tent(s.At(-6.5F, 16, -65), Motif::RedCross);
  Tent(s.At(-6, 27, -70), Motif::RedCross);
  Tent(s.At(8, 20, 65), Motif::RedCross);
  Tent(s.At(9, 32, 70), Motif::RedCross);
  RoundHut(s.At(1, 43), 12, 12, Motif::SteelDoor);
  s.Sign("FIELD HOSPITAL", {1, 3.3F, 42.9F}, 5);
  Flagpole(s.At(-6, 39), Motif::RedCross);
  Ambulance(s.At(-10, 39, -50));
  Each(s, Cot, {{4.2F, 12}, {5.6F, 13.4F}, {-4.2F, 21.5F}, {5, 26.5F}});
  Each(s, Supplies, {{-5.4F, 11}, {6.6F, 38}});
  Each(s, OilDrum, {{4.8F, 16}, {-4, 32}});
  Generator(s.At(5.6F, 28.6F, 70));
  FireDrum(s.At(-3.6F, 13.6F));
  // The string runs between the positions of the second and third tents, so its ends must follow
  // if either tent is moved.
  FairyLights(s.Along(-6, 27, 8, 20), 3.9F);
  Floodlight(s.At(9.5F, 41, 30));
  Forest(s, -22, 6, -20, 56);
  Forest(s, 22, 6, 22, 56);
  Forest(s, -18, 57, 20, 58);
  Wilds(s, -6, 6, 7, 26);
  Scatter(s, Litter, 12, -3, 8, 4, 36);
  Scatter(s, Blood, 6, -3, 9, 4, 38);
  Burrow(s.At(3.8F, 35), "pit");
  Burrow(s.At(-3, 36), "grave");
  Lair(s.At(-9.6F, 33), "ward");
  Lair(s.At(13, 38), "morgue");
}

}  // namespace forge
