/*
 * Supplies the snowy streets and the wooded, hilly rim for the Checkpoint district and binds them
 * to its ten plot functions, two rows of five.
 */
#include "scenery/places/checkpoint/Checkpoint.h"

namespace forge {
namespace {

void Streets(Site s) {
  Pave(s, kSnow, kSnow, kSnow);
  Ruts(s.Along(-33, -3, 33, -3));
  Scatter(s, Drift, 6, -30, -1, 30, 1);
}

// Only the second site is used; the signature has to match the rim member. The x ranges of the two
// hills mirror each other, so one rises on each side of the middle.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kSnow);
  Forest(s, -34, 0, 34, 0);
  Forest(s, -34, 8, 34, 9);
  Hill(s.At(s.Roll(-24, -12), 44), {30, s.Roll(24, 36), 28}, kSlate);
  Hill(s.At(s.Roll(12, 24), 50), {32, s.Roll(30, 46), 30}, kSlate);
}

}  // namespace

District Checkpoint() {
  return {.name = "Checkpoint",
          .origin = {-560, 0, -400},
          .columns = 5,
          .plots = {{"Gatehouse", Gatehouse},
                    {"MotorPool", MotorPool},
                    {"Airstrip", Airstrip},
                    {"Barracks", Barracks},
                    {"Depot", Depot},
                    {"Highway", Highway},
                    {"FieldHospital", FieldHospital},
                    {"Minefield", Minefield},
                    {"RadarStation", RadarStation},
                    {"LastHangar", LastHangar}},
          .streets = Streets,
          .rim = Outskirts,
          .snowy = true};
}

}  // namespace forge
