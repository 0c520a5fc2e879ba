/*
 * Five living characters are dressed here from the shared wardrobe. A builder adds a face first,
 * then hair or headgear, then clothes from the trunk outwards, appending to the figure's head and
 * body. Bare skin is added only where clothes leave it open, with small overlaps at the edges.
 * People() pairs these builders with ids, physiques and skin colours.
 */
#include "figures/Faces.h"
#include "figures/Wardrobe.h"

// The living wear clean, bright colours, so that nobody shoots at them by mistake.
namespace forge {
namespace {

void Student(Figure& f) {
  const Color jacket = Hex(0x2f7fd8), sleeves = Hex(0xf0ece0), jeans = Hex(0x3a4258), hair = Hex(0x2e2420);
  AddFace(f, {.brows = hair, .frown = -0.002F});
  f.head += Hair(f, hair) + PeakedCap(f, Hex(0xe04434), sleeves);
  // The sleeves reach 0.54 and Sleeve adds the wrist from there on, so BareHands has only the
  // hands to supply.
  f.body +=
      Top(f, {jacket, 0.99F, 0, 0.012F}) + Collar(f, sleeves, 0.03F, 0.005F) + Sleeve(f, {sleeves, 0.54F}).Mirror();
  // The front stripe and hem band have a lift of 0.015 to show over the jacket at 0.012.
  f.body += f.Trim(f.trunk.Cover(Band(0.99F, 1.46F, -3, 3), sleeves, 0.015F)) +
            f.trunk.Cover(Band(0.99F, 1.025F), sleeves, 0.015F);
  f.body += BareHands(f) + Seat(f, jeans) + TrouserLeg(f, {jeans, 0.09F}).Mirror() + Shoes(f, Hex(0xe04434), sleeves);
}

void Waitress(Figure& f) {
  const Color dress = Hex(0xf07fa0), apron = Hex(0xf6f2ea), hair = Hex(0x6a3420);
  AddFace(f, {.brows = hair, .lips = Hex(0xc84858), .frown = -0.002F, .browWeight = 0.003F, .nose = 0.75F});
  f.head += Hair(f, hair, 0.018F, 1.735F) + f.Gear(Ellipsoid(Vec3(0.052F), 7, 4).Move({0, 1.79F, -0.085F}).Paint(hair));
  f.body += Top(f, {dress, 1.02F}, 1.42F) + Collar(f, apron, 0.015F, 0.025F) + Sleeve(f, {dress, 0.14F}).Mirror() +
            BareHands(f);
  f.body += Skirt(f, {dress, 0.58F}) + f.skirt.Cover(Band(0.68F, kEnd, -50, 50), apron, 0.014F) +
            f.trunk.Cover(Band(1.03F, 1.08F), apron, 0.014F);
  // Leg skin goes up to 0.8, well above the skirt's hem at 0.58, so the legs don't end in view
  // under it.
  f.body += f.leg.Cover(Band(kStart, 0.8F), f.skin).Mirror() + Shoes(f, apron, Hex(0x8a6a5a));
}

void Doctor(Figure& f) {
  const Color coat = Hex(0xf2f4f4), trousers = Hex(0x6a5a4a), hair = Hex(0xb8b4b0);
  AddFace(f, {.brows = hair, .frown = -0.001F, .nose = 1.15F});
  f.head += Hair(f, hair, 0.01F, 1.77F) + f.Trim(Moustache(f, hair, 0.007F));
  // Only the front of the shirt is made, since the coat hides the rest. It reaches 50 degrees to
  // each side while the coat opens just 18, so its edges stay covered.
  f.body += f.trunk.Cover(Band(1.02F, 1.5F, -50, 50), Hex(0x58b8d8), kShirt) +
            f.trunk.Cover(Band(1.48F, kEnd), f.skin) + Tie(f, Hex(0x28406a));
  // The coat's lower half runs from 22 to 338 degrees, which leaves it open by 44 degrees in
  // front.
  f.body += Jacket(f, coat, 1.0F, 18) + Skirt(f, {coat, 0.62F, 0, 0.014F}, 22, 338) + Collar(f, coat, 0.03F) +
            Sleeve(f, {coat, 0.53F}).Mirror();
  f.body += BareHands(f) + Seat(f, trousers) + TrouserLeg(f, {trousers, 0.09F}).Mirror() + Shoes(f, kLeather, kWebbing);
}

void Officer(Figure& f) {
  const Color shirt = Hex(0x7fb0e4), navy = Hex(0x283656), hair = Hex(0x2a2020);
  AddFace(f, {.brows = hair});
  f.head += Hair(f, hair) + PeakedCap(f, navy, kWebbing) +
            f.Trim(f.skull.Cover(Spot({0, 1.76F}, {12, 0.016F}), kBrass, 0.02F));
  f.body += Top(f, {shirt, 1.02F}) + Collar(f, shirt, 0.03F, 0.012F) + Tie(f, navy) +
            Sleeve(f, {shirt, 0.18F}).Mirror() + BareHands(f);
  f.body += f.Trim(f.trunk.Cover(Spot({-32, 1.36F}, {9, 0.028F}), kBrass, 0.013F) +
                   f.trunk.Place(Radio(), 36, 1.36F, 0.006F));
  f.body +=
      Belt(f, kWebbing, kBrass) + Seat(f, navy) + TrouserLeg(f, {navy, 0.09F}).Mirror() + Shoes(f, kWebbing, kBlack);
}

void Soldier(Figure& f) {
  const Color fatigues = Hex(0xb8a474), vest = Hex(0x5c6844);
  AddFace(f, {.brows = Hex(0x3a2a20)});
  f.head += CombatHelmet(f, vest) + f.Trim(f.skull.Layer(Band(1.73F, 1.765F, -40, 40), Hex(0x58b0d8), 0.04F));
  // The vest's top drops to 1.28 at 90 degrees, between 1.48 on either side, to leave room for the
  // arm.
  f.body +=
      Top(f, {fatigues, 1.02F}) +
      f.trunk.Layer(
          BothSides(
              {{0, 1.06F, 1.44F}, {45, 1.06F, 1.48F}, {90, 1.06F, 1.28F}, {135, 1.06F, 1.48F}, {180, 1.06F, 1.48F}}),
          vest, 0.024F);
  // The pouches have slightly less lift than the vest, 0.022 against 0.024, which sinks their open
  // backs into it.
  f.body += f.Trim(f.trunk.Place(Pouch({0.09F, 0.11F, 0.035F}, Shade(vest, 1.2F)), 22, 1.16F, 0.022F).Mirror());
  // The sleeve ends at 0.55 and the glove cuff starts at 0.535, so the cuff closes the wrist.
  f.body += Sleeve(f, {fatigues, 0.55F}).Mirror() + f.arm.Cover(Band(0.11F, 0.17F), Hex(0x3890e8), 0.012F).Mirror() +
            Gloves(f, kWebbing, f.skin);
  // At 0.11 the trousers are under the 0.12 limit in TrouserLeg, so no skin is added inside the
  // boots.
  f.body +=
      Seat(f, fatigues) + TrouserLeg(f, {fatigues, 0.11F}).Mirror() + f.Trim(KneePads(f, vest)) + Boots(f, kLeather);
}

}  // namespace

// Empty braces keep the default physique. None of these ids is a key in Sittings(), so
// WritePortraits returns without a picture for them.
std::vector<Design> People() {
  return {
      {"Civilian1",
       Role::Person,
       {.chest = 0.92F, .waist = 0.95F, .arms = 0.92F, .forearms = 0.92F},
       Hex(0xb87a52),
       Student},
      {"Civilian2", Role::Person, kWoman, Hex(0xf0bf9e), Waitress},
      {"Civilian3", Role::Person, {.chest = 0.95F, .waist = 1.08F, .belly = 0.03F}, Hex(0xe6b090), Doctor},
      {"AllyPistol", Role::Person, {}, Hex(0x9a6646), Officer},
      {"AllyRifle", Role::Person, {}, Hex(0xe2a983), Soldier},
  };
}

}  // namespace forge
