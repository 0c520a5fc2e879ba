/*
 * Dresses seven of the dead by adding meshes to a figure in layers, and lists them as designs to
 * be built. Each dressing function takes a figure whose forms already exist, adds the snarl, then
 * what goes on the head, then clothes, blood and claws; all it yields is what it adds to the
 * figure's parts. Lift, not the order of the sums, settles what lies on top, so a stain needs a
 * greater lift than the cloth under it. Degrees run from 0 at the front to 180 at the back.
 */
#include "figures/Faces.h"
#include "figures/Wardrobe.h"

// The ordinary dead. Each has one strong colour of its own, which tells it apart down a street.
namespace forge {
namespace {

// Fields not named here keep the defaults of Physique. C++ wants the named ones in the order
// Physique declares them, so a new one must go in its place.
constexpr Physique kGaunt{.chest = 0.95F,
                          .waist = 0.9F,
                          .neck = 0.9F,
                          .arms = 0.86F,
                          .forearms = 0.9F,
                          .legs = 0.92F,
                          .hands = 1.25F,
                          .head = 1.16F,
                          .hump = 0.015F};
constexpr Physique kStout{.chest = 1.05F,
                          .waist = 1.2F,
                          .hips = 1.1F,
                          .neck = 1.15F,
                          .arms = 1.1F,
                          .forearms = 1.1F,
                          .legs = 1.08F,
                          .hands = 1.3F,
                          .head = 1.16F,
                          .jaw = 1.15F,
                          .belly = 0.07F};

Physique ZombieWoman() {
  Physique physique = kWoman;
  physique.hands = 1.1F;
  physique.head = 1.13F;
  return physique;
}

void Clerk(Figure& f) {
  const Color shirt = Hex(0xdcdcd0), trousers = Hex(0x454a5c);
  AddSnarl(f, {.sneer = 0.006F});
  f.head += Hair(f, Hex(0x3a3030), 0.012F, 1.755F) +
            f.Trim(Lock(f, Hex(0x3a3030), {20, 1.78F}, {-0.05F, -0.06F, 0.03F}, 0.034F));
  f.body += Top(f, {shirt, 0.98F, 0.06F}) + Collar(f, shirt, 0.03F, 0.012F) + Tie(f, Hex(0xc82830)) +
            Stain(f.trunk, {42, 1.22F}, {24, 0.08F});
  // The sleeves are made one by one instead of mirrored, so that they can differ: 0.42 on the
  // right, 0.1 on the left after FlipX(). The trouser legs do the same.
  f.body += Sleeve(f, {shirt, 0.42F, 0.06F}) + Sleeve(f, {shirt, 0.1F, 0.06F}).FlipX() + Claws(f) +
            f.Trim(Stain(f.trunk, {200, 1.33F}, {30, 0.08F}));
  f.body += Seat(f, trousers) + TrouserLeg(f, {trousers, 0.09F}) + TrouserLeg(f, {trousers, 0.42F, 0.08F}).FlipX() +
            Shoes(f, Hex(0x3a2a24), kWebbing);
}

void Housewife(Figure& f) {
  const Color dress = Hex(0xe4b838);
  AddSnarl(f, {.gape = 1.1F, .mouthWidth = 0.7F, .glare = -0.5F});
  f.head += LongHair(f, Hex(0x2c2430));
  f.body += Top(f, {dress, 1.02F}, 1.38F) + Skirt(f, {dress, 0.62F, 0.09F}) +
            f.trunk.Cover(Band(1.03F, 1.08F), Hex(0x7a3a28), 0.014F);
  f.body += f.skirt.Cover(Band(0.66F, 0.7F), Hex(0xe8e0d0), 0.012F) + Stain(f.trunk, {-34, 1.2F}, {24, 0.06F}) +
            Sleeve(f, {dress, 0.07F, 0.04F}) + BareArm(f).FlipX() + Claws(f, 0.03F);
  // A skirt brings no bare limb as trousers do, so the skin is laid on here. It reaches up to
  // 0.82, well above the hem at 0.62, to leave no gap behind the 0.09 rags.
  f.body += f.leg.Cover(Band(kStart, 0.82F), f.skin).Mirror() + f.Trim(Stain(f.leg, {10, 0.42F}, {50, 0.06F}, 0.003F)) +
            Shoes(f, Hex(0x9a2830), kWebbing);
}

void Skater(Figure& f) {
  const Color hoodie = Hex(0x7c4aa8), shorts = Hex(0x4a6888);
  AddSnarl(f, {.gape = 0.7F, .mouthWidth = 1.15F, .sneer = 0.008F});
  f.head += f.skull.Layer(BothSides({{0, 1.742F, kEnd}, {50, 1.715F, kEnd}, {72, 1.56F, kEnd}, {180, 1.56F, kEnd}}),
                          hoodie, 0.026F);
  f.body += Top(f, {hoodie, 0.96F, 0, 0.016F}, 1.5F) + Collar(f, Shade(hoodie, 0.8F), 0.04F, 0.04F) +
            Sleeve(f, {hoodie, 0.48F, 0.04F, 0.014F}).Mirror();
  // Pocket and cords lie at 0.02 to clear the hoodie's 0.016, and the stain after them takes 0.024
  // to clear both.
  f.body += f.Trim(f.trunk.Cover(BothSides({{0, 1.03F, 1.15F}, {24, 1.03F, 1.15F}, {40, 1.03F, 1.07F}}),
                                 Shade(hoodie, 0.7F), 0.02F) +
                   f.trunk.Cover(Band(1.33F, 1.47F, 9, 12), kBone, 0.02F).Mirror());
  f.body += Stain(f.trunk, {-36, 1.3F}, {20, 0.07F}, 0.024F) + Claws(f);
  f.body +=
      Seat(f, shorts) + TrouserLeg(f, {shorts, 0.46F, 0.04F, 0.016F}).Mirror() + Shoes(f, Hex(0xd8d4c8), Hex(0x8a3030));
}

void Farmer(Figure& f) {
  const Color shirt = Hex(0xb04434), denim = Hex(0x4470a4);
  AddSnarl(f, {.sneer = -0.009F, .glare = 0.2F, .oneEyed = true});
  f.head += BrimmedHat(f, Hex(0xd0b468), Hex(0x7a3428));
  f.body += Top(f, {shirt, 1.1F}) + Sleeve(f, {shirt, 0.2F, 0.05F}).Mirror() + Claws(f);
  // The denim begins at the bottom of the trunk and so does the work of Seat() too. Its upper edge
  // is lowest on the flanks, at 1.14, which still overlaps the shirt's hem at 1.1; below that a
  // gap would open.
  f.body += f.trunk.Cover(
      BothSides(
          {{0, kStart, 1.34F}, {30, kStart, 1.34F}, {50, kStart, 1.14F}, {130, kStart, 1.14F}, {180, kStart, 1.3F}}),
      denim, 0.014F);
  // The straps start at 1.32, under the bib's top edge of 1.34, and stand 0.001 further out, so
  // the two overlap without sharing a surface.
  f.body += f.Trim(f.trunk.Cover(Band(1.32F, 1.5F, 20, 33), denim, 0.015F).Mirror() +
                   Stain(f.trunk, {10, 1.2F}, {22, 0.07F}, 0.03F));
  f.body += TrouserLeg(f, {denim, 0.11F}).Mirror() + Boots(f, Hex(0x3c4a34), 0.3F);
}

void Patient(Figure& f) {
  const Color gown = Hex(0x6cc4bc), gauze = Hex(0xe8e2d0);
  AddSnarl(f, {.gape = 1.15F, .oneEyed = true});
  // The bandage slants, from a lower edge of 1.65 at -45 degrees to 1.722 at 20. The keys at -180
  // and 180 carry the same heights, so its ends meet at the back.
  f.head += f.skull.Cover(
      {{-180, 1.68F, 1.75F}, {-45, 1.65F, 1.745F}, {-14, 1.668F, 1.755F}, {20, 1.722F, 1.77F}, {180, 1.68F, 1.75F}},
      gauze, 0.013F);
  f.head += f.Trim(Stain(f.skull, {-28, 1.7F}, {16, 0.018F}, 0.016F));
  f.body += Top(f, {gown, 1.02F}, 1.45F) + Skirt(f, {gown, 0.68F, 0.06F}) +
            Sleeve(f, {gown, 0.14F, 0, 0.014F}).Mirror() + BareRibs(f, {34, 1.24F});
  f.body +=
      f.arm.Cover(Band(0.36F, 0.5F), gauze, 0.005F) + f.leg.Cover(Band(0.2F, 0.38F), gauze, 0.006F).FlipX() + Claws(f);
  f.body += f.leg.Cover(Band(kStart, 0.85F), f.skin).Mirror() + Shoes(f, f.skin, Shade(f.skin, 0.5F));
}

void Convict(Figure& f) {
  const Color overalls = Hex(0xe8702a);
  AddSnarl(f, {.gape = 0.65F, .mouthWidth = 1.25F, .glare = 1.5F});
  f.head += Stain(f.skull, {30, 1.765F}, {36, 0.022F}, 0.003F);
  f.body += Top(f, {overalls, 1.02F}, 1.3F) + Collar(f, overalls, 0.03F, 0.016F) +
            f.trunk.Cover(Band(1.33F, 1.38F, -48, -22), kBone, 0.012F);
  // Given as 150 to 210, the patch on the back crosses 180 degrees in one piece.
  f.body += f.trunk.Cover(Band(1.3F, 1.38F, 150, 210), kBone, 0.012F) + Stain(f.trunk, {30, 1.12F}, {28, 0.07F});
  f.body += Sleeve(f, {overalls, 0.05F, 0.05F}).Mirror() + f.arm.Layer(Band(0.49F, 0.535F), kSteel, 0.014F).Mirror() +
            Claws(f);
  f.body += Seat(f, overalls) + TrouserLeg(f, {overalls, 0.24F, 0.07F}).Mirror() + Shoes(f, kWebbing, kBone);
}

void Builder(Figure& f) {
  const Color shirt = Hex(0x4c5058), vest = Hex(0xb8dc30), trousers = Hex(0x6a5640);
  AddSnarl(f);
  f.cap += HardHat(f, Hex(0xf8c420));
  f.body +=
      Top(f, {shirt, 1.02F}) +
      f.trunk.Cover(Ragged(RoundTheBack({{14, 1.04F, 1.36F}, {45, 1.04F, 1.5F}, {180, 1.04F, 1.5F}}), 0.03F, 0, 33),
                    vest, kJacket);
  // The stripe ends at 14 and 346, which is 360 - 14, just where the vest opens on each side.
  // Lifts climb from the vest's 0.016 to 0.021 here and 0.022 for the stain. The glow of 0.3 is
  // stored as an alpha of 0.7.
  f.body += f.trunk.Cover(Band(1.16F, 1.21F, 14, 346), Glowing(Hex(0xdce4e8), 0.3F), 0.021F) +
            f.Trim(Stain(f.trunk, {-34, 1.32F}, {16, 0.06F}, 0.022F));
  f.body += Sleeve(f, {shirt, 0.17F, 0.04F}).Mirror() + Claws(f) + Seat(f, trousers) +
            TrouserLeg(f, {trousers, 0.11F}).Mirror() + Shoes(f, Hex(0xa8742c), kWebbing);
}

}  // namespace

// MakeFigures() names each model file after the id, so an id must be unique among all the groups.
std::vector<Design> Zombies() {
  return {
      {"10001", Role::Zombie, kGaunt, Hex(0x8fae7a), Clerk},
      {"10002", Role::Zombie, ZombieWoman(), Hex(0xa4bcac), Housewife},
      {"10003", Role::Zombie, kGaunt, Hex(0x9cb478), Skater},
      {"10004", Role::Zombie, kStout, Hex(0x98a86c), Farmer},
      {"10005", Role::Zombie, kGaunt, Hex(0xb0b0a8), Patient},
      {"10006",
       Role::Zombie,
       {.chest = 1.08F, .arms = 1.18F, .forearms = 1.15F, .hands = 1.3F, .head = 1.14F},
       Hex(0x789c84),
       Convict},
      {"20001",
       Role::Zombie,
       {.chest = 1.05F, .waist = 1.08F, .arms = 1.08F, .hands = 1.3F, .head = 1.16F},
       Hex(0x88a478),
       Builder},
  };
}

}  // namespace forge
