/*
 * Writes the models, skin textures and icons of weapons, props and other objects into the folder
 * that RunWorkshop hands to MakeObjects. Weapons go first, one job for each skin, and the rest
 * follows in sequence.
 */
#include "objects/Gun.h"
#include "objects/Objects.h"
#include "objects/Pictures.h"
#include "objects/Treasure.h"

namespace forge {
namespace {

void WriteModels(const Path& folder, const std::vector<Node>& models) {
  for (const Node& model : models) WriteModel(folder / (model.name + ".glb"), model);
}

void MakeWeapon(const Path& folder, const GunSkin& skin) {
  const Node weapon = Weapon(skin);
  const bool standard = skin.look == "standard";
  // The first part must carry a texture, as the pointer is followed unchecked. Every skin gets its
  // picture here, but the model is written for the standard one alone.
  WritePng(folder / "WeaponsSkin" / (skin.Name() + ".png"), *weapon.parts.front().material.texture);
  if (standard) WriteModels(folder / "Models/Weapons", {weapon});
  // Only allies carry the pistol, and a sprite of its name belongs to the fire button.
  if (skin.weapon == "pistol") return;
  WriteSkinIcon(folder, skin, weapon);
  if (standard) WriteWeaponIcons(folder, weapon);
}

void MakeObjects(const Path& folder) {
  const std::vector<GunSkin> skins = GunSkins();
  // Jobs run side by side and name their pictures by weapon and look, so that pair must be unique.
  ParallelFor(int(skins.size()), [&](int index) { MakeWeapon(folder, skins[index]); });
  WriteModels(folder / "Models/Props", HandProps());
  WriteModels(folder / "Models/Props", {HeavyGun()});
  WriteModels(folder / "Models/Objects", Barriers());
  WriteModels(folder / "Models/Objects", {Helicopter(), Barrel(), BarrelDebris(), DefendPoint(), Chest(), Key(), Coin(),
                                          Shell(), Bullet(), Stage()});
  WriteOffers(folder);
  WritePacks(folder);
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakeObjects); }
