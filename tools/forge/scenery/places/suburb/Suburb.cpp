/*
 * Describes the suburb as data: a table pairs each of the twelve plot names with the function that
 * dresses it, and two callbacks supply the streets and the outer rim. With four columns the plots
 * fill three rows.
 */
#include "scenery/places/suburb/Suburb.h"

namespace forge {
namespace {

void Streets(Site s) {
  Pave(s, kAsphalt, kPavement, kLawn);
  for (const Stretch& edge : Edges(s, 2)) Kerb(edge);
  Dashes(s.Along(-30, -5.9F, 30, -5.9F), kYellow);
  Dashes(s.Along(35.9F, 0, 35.9F, 60), kYellow);
  // The x is rolled between 10 and 25, while z stays fixed on the near side of the yellow dashes
  // at -5.9.
  AnyCar(s.At(s.Roll(10, 25), -3.2F, 90));
  AnyCar(s.At(33.2F, s.Roll(10, 50)));
  StreetLamp(s.At(-12, -1.5F));
}

// The first site and the number are part of the rim callback's signature and are not used here.
void Outskirts(Site, Site s, int) {
  s.Pave(-36, -6, 36, 66, kLawn);
  s.Pave(-36, -6, 36, 0, kAsphalt);
  Houses(s.Along(-36, 4, 36, 4));
  Scatter(s, Tree, 9, -35, 15, 35, 26);
  Scatter(s, Tree, 5, -35, 28, 35, 36);
  Hill(s.At(0, 60), {48, 16, 24}, kGreen);
}

}  // namespace

District Suburb() {
  return {.name = "Suburb",
          .origin = {200, 0, 200},
          .columns = 4,
          .plots = {{"Safehouse", Safehouse},
                    {"MapleStreet", MapleStreet},
                    {"Diner", Diner},
                    {"BackAlley", BackAlley},
                    {"FillingStation", FillingStation},
                    {"Park", Park},
                    {"School", School},
                    {"FireStation", FireStation},
                    {"Churchyard", Churchyard},
                    {"Supermarket", Supermarket},
                    {"Ballpark", Ballpark},
                    {"Motel", Motel}},
          .streets = Streets,
          .rim = Outskirts};
}

}  // namespace forge
