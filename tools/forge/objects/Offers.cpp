/*
 * Models heaps of gold and diamonds and draws them as sprites. WriteOffers runs through the five
 * grades in parallel; GoldOffer and DiamondOffer build a loose heap for grades 1 and 2 and hand
 * the higher ones to Contained, which picks a sack, a crate or a chest. Those containers are
 * written once against Currency, so the same code serves both treasures. OfferPicture then
 * photographs the model and centres it in a picture of fixed size.
 */
#include "objects/Pictures.h"
#include "objects/Treasure.h"

namespace forge {
namespace {

constexpr int kGrades = 5;
constexpr Size kOfferSize{200, 160};

// What the containers need to know of a treasure: upright is the piece as shown on its own, lying
// the piece as it rests in a heap. filling colours the block under a crate's load, cloth the sack
// and wood the chest.
struct Currency {
  Mesh upright, lying;
  Color filling, cloth, wood;

  Mesh Pile(Vec3 size, int count, float scale = 0.62F) const {
    return Heap(Mesh(lying).Scale(scale), filling, size, count);
  }
  // Something spilt on either side of a container that is so wide.
  Mesh Spill(float halfWidth) const {
    return Pile({0.15, 0.09, 0.12}, 11).Move({halfWidth, 0, 0.27}) +
           Pile({0.11, 0.05, 0.1}, 6).Move({-halfWidth, 0, 0.32}) +
           Mesh(upright).Scale(0.9F).Turn({-12, 10, 12}).Move({0.1F - halfWidth, 0.09, 0.45});
  }
};

Currency Gold() { return {CoinShape(), CoinShape().Turn({-90, 0, 0}), Hex(0xd88414), Hex(0xb8895a), Hex(0x9a5428)}; }

Currency Diamonds() {
  return {DiamondShape(), DiamondShape().Turn({0, 0, 20}).Scale(1.15F), Hex(0x1668c8), Hex(0x7a3cb0), Hex(0x4a3c98)};
}

Node Shown(Mesh treasure, Mesh container = {}) {
  return {"Offer", {{std::move(treasure), kPolished}, {std::move(container)}}};
}

Node Sack(const Currency& currency) {
  Mesh sack = Lathe({{0, 0},
                     {0.22, 0},
                     {0.31, 0.08},
                     {0.33, 0.2},
                     {0.28, 0.33},
                     {0.2, 0.41},
                     {0.27, 0.48},
                     {0.25, 0.5},
                     {0.18, 0.46},
                     {0, 0.46}},
                    42, 180);
  // Seven folds go round the sack, growing from height 0.1 to 0.45 and moving the cloth in or out
  // by up to 9% of its radius. The count must be whole, or the folds would not meet where atan2
  // jumps from pi to -pi.
  sack.Warp([](Vec3 p) { return p + Flat(p) * std::sin(std::atan2(p.x, p.z) * 7) * 0.09F * Ramp(0.1F, 0.45F, p.y); });
  sack.Paint(currency.cloth).Gradient(0.7F, 1.1F);
  Mesh rope = Torus(0.222F, 0.02F, 16).Move({0, 0.405, 0});
  rope += Tube(Spline({{0.09, 0.405, 0.21}, {0.16, 0.36, 0.25}, {0.2, 0.25, 0.28}}, 3), 0.016F);
  const Mesh badge = Mesh(currency.upright).Scale({1, 1, 0.3}).Move({0, 0.19, 0.335});
  return Shown(currency.Pile({0.19, 0.12, 0.19}, 26).Move({0, 0.475, 0}) + currency.Spill(0.36F) + badge,
               sack + rope.Paint(Hex(0xf0d898)));
}

Node Crate(const Currency& currency) {
  Mesh side;
  for (int i = 0; i < 3; ++i)
    side += Box({0.66, 0.115, 0.03}, 0.008F)
                .Move({0, 0.06 + 0.12 * i, 0.32})
                .Paint(Shade(kTimber, 0.85F + 0.1F * float(i)));
  side += Box({0.08, 0.38, 0.08}, 0.012F).Move({0.31, 0.19, 0.31}).Paint(kGunmetal);
  side += Beam({-0.28, 0.05, 0.34}, {0.28, 0.31, 0.34}, {0.03, 0.08}, 0.008F).Paint(kDarkTimber);
  // A plain block in the treasure's colour, reaching up to 0.33, fills the crate, so that the 64
  // pieces are needed just at the top.
  const Mesh load = currency.Pile({0.31, 0.22, 0.31}, 64).Move({0, 0.34, 0}) +
                    Box({0.6, 0.3, 0.6}).Move({0, 0.18, 0}).Paint(currency.filling);
  return Shown(load + currency.Spill(0.42F).Move({0, 0, 0.14}), Around(side, 4));
}

Node OverflowingChest(const Currency& currency) {
  Node chest = ChestOf(currency.Pile({0.39, 0.24, 0.25}, 80).Move({0, 0.035, 0.015}), currency.wood);
  chest.Find("Lid").rotation = Euler(-92, 0, 0);
  const Mesh flood = currency.Pile({0.26, 0.27, 0.22}, 44).Move({0.42, 0, 0.3}) +
                     currency.Pile({0.22, 0.18, 0.22}, 30).Move({-0.52, 0, 0.2});
  chest.Add(Shown(flood + currency.Spill(0.3F).Move({0, 0, 0.2})));
  return chest;
}

Node Contained(const Currency& currency, int grade) {
  return grade == 3 ? Sack(currency) : grade == 4 ? Crate(currency) : OverflowingChest(currency);
}

Mesh Stack(int coins, Vec3 place) {
  Mesh stack;
  for (int i = 0; i < coins; ++i) {
    const Vec3 slip = Vec3(Noise({i, coins, 0}) - 0.5F, 0, Noise({i, coins, 4}) - 0.5F) * 0.03F;
    stack += Gold().lying.Turn({0, 40 * i, 0}).Move(place + slip + kUp * (0.016F + 0.034F * float(i)));
  }
  return stack;
}

// The smaller offers do not fill their picture.
Image OfferPicture(const Node& offer, int grade) {
  // Grade 1 gives 136 by 108 units, the fraction of 108.8 being dropped, and grade 5 the full 200
  // by 160. Below, the gap is multiplied by kDensity before it is halved, so an odd gap still
  // centres exactly: 200 - 136 leaves 64 pixels on the left.
  const Size size(Vec2(kOfferSize) * Lerp(0.68F, 1.0F, float(grade - 1) / (kGrades - 1)));
  Image picture(kOfferSize * kDensity);
  picture.Draw(Cutout(offer, size, kOfferAngles), (kOfferSize - size) * kDensity / 2);
  return picture;
}

}  // namespace

Node GoldOffer(int grade) {
  if (grade > 2) return Contained(Gold(), grade);
  Mesh coins =
      CoinShape().Turn({-16, 8, 0}).Move({-0.1, 0.1, 0.2}) + Stack(3, {0.09, 0, 0.1}) + Stack(1, {0.02, 0, 0.33});
  // Grade 2 keeps the 5 coins of grade 1 and sets 24 more round them, 29 in all.
  if (grade == 2)
    coins +=
        Stack(10, {0, 0, -0.12}) + Stack(6, {0.23, 0, -0.08}) + Stack(7, {-0.21, 0, -0.16}) + Stack(1, {0.28, 0, 0.18});
  return Shown(coins);
}

Node DiamondOffer(int grade) {
  if (grade > 2) return Contained(Diamonds(), grade);
  const Mesh large = DiamondShape().Scale(1.5F).Turn({8, 0, -8});
  if (grade == 1)
    return Shown(Mesh(large).Move({0, 0.14, 0}) +
                 DiamondShape().Scale(0.8F).Turn({5, 0, -30}).Move({0.15, 0.05, 0.1}).Mirror());
  return Shown(Diamonds().Pile({0.26, 0.11, 0.18}, 21, 0.7F) + Mesh(large).Move({0, 0.27, 0.04}));
}

void WriteOffers(const Path& folder) {
  ParallelFor(kGrades, [&](int index) {
    const int grade = index + 1;
    WriteSprite(folder, "offer_gold" + std::to_string(grade), OfferPicture(GoldOffer(grade), grade));
    WriteSprite(folder, "offer_diamond" + std::to_string(grade), OfferPicture(DiamondOffer(grade), grade));
  });
}

}  // namespace forge
