/*
 * Builds a residential street that runs into a cross street, with fenced front gardens, a school
 * bus and wrecks on the road.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {

void MapleStreet(Site s) {
  Road(s.Along(0, -2, 0, 38), 8);
  s.Pave(-30, 38, 30, 48, kPavement);
  s.Pave(-32, 40, 32, 46, kAsphalt);
  // The cross street's asphalt starts at z = 40, inside pavement that starts at 38. This patch,
  // from 36 to 42, carries the road surface through that strip of pavement.
  s.Pave(-4, 36, 4, 42, kAsphalt);
  Zebra(s.Along(-3.6F, 37, 3.6F, 37));
  Houses(s.Along(-11, 0, -11, 36));
  Houses(s.Along(11, 36, 11, 0));
  Houses(s.Along(-30, 51, 6, 51));
  House(s.At(23, 51), 9);
  WaterTower(s.At(11.5F, 55));
  for (const float x : {-6.6F, 6.6F}) {
    PicketFence(s.Along(x, 7, x, 22));
    // The fence breaks off between z = 22 and 26 on both sides, which leaves a way into the
    // gardens.
    PicketFence(s.Along(x, 26, x, 35));
    // For x = -6.6 the centre is -8.25 and the strip runs from -9.75 to -6.75; on the right it
    // mirrors that, and the smaller x still comes first.
    Verge(s, x * 1.25F - 1.5F, 6, x * 1.25F + 1.5F, 36);
  }
  PowerLine(s.Along(5, 14, 5, 48));
  for (const float z : {17.0F, 34.0F}) StreetLamp(s.At(-4.7F, z, kFromLeft));
  Each(s, Tree, {{-8.2F, 13}, {8.6F, 26}, {-8.5F, 35}, {-24, 20}, {24, 12}, {25, 30}, {-25, 33}, {-6, 49}, {17, 49}});
  Each(s, Mailbox, {{5.8F, 12}, {-5.8F, 21}, {5.8F, 28}});
  Each(s, Bin, {{4.8F, 16.5F}, {5.3F, 17.4F}, {-5.2F, 27}});
  Bus(s.At(3, 32, 62), kYellow);
  PoliceCar(s.At(-2.9F, 14.5F, -12));
  BurningCar(s.At(-6, 43, 70));
  AnyCar(s.At(2.9F, 1));
  Hydrant(s.At(4.6F, 11));
  RoadSign(s.At(-4.8F, 22), Motif::Stop);
  SkidMarks(s.At(-2.4F, 12.6F, -12));
  Luggage(s.At(2.6F, 12));
  Blood(s.At(1.9F, 16.4F));
  Blood(s.At(1.4F, 16));
  Neglect(s, -4, 7, 4, 44);
  Scatter(s, Leaves, 12, -6, 8, 6, 30);
  Manhole(s.At(0.6F, 22), "drain");
  Lair(s.At(2.6F, 34.4F), "bus");
  Lair(s.At(-13, 24, kFromLeft), "garden");
}

}  // namespace forge
