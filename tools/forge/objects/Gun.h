#pragma once

#include "objects/Hardware.h"
#include "objects/Skins.h"

namespace forge {

// A firearm, drawn from the side in millimetres: points are (z, y), with the origin in the middle of the grip.
class Gun {
 public:
  using enum Finish;
  static constexpr float kBore = 90;

  void Add(Finish finish, Mesh part);
  // A bevelled outline.
  void Slab(Finish finish, const Outline& outline, float width);
  void Block(Finish finish, Vec2 corner, Vec2 opposite, float width);
  // Round, at that height; the profile's points are (z, radius).
  void Pipe(Finish finish, float y, const std::vector<Vec2>& profile);
  // A flat mark on both sides of a part that is so wide, repeated by `step`.
  void Marks(Finish finish, const Outline& outline, float width, int count = 1, Vec2 step = {});
  void Slots(Vec2 corner, Vec2 opposite, float width, int count, float step);
  void Pins(const std::vector<Vec2>& places, float width);

  void PistolGrip();
  void Trigger(float top = 45);
  // A ribbed magazine that hangs from the middle of its top and bends forwards by so many degrees.
  void CurvedMagazine(Vec2 top, Vec2 section, float length, float bend);
  void Rail(float from, float to, float y);
  void RingSight(Vec2 middle, float radius);
  void Scope(float front, float bellRadius);
  void BoltAction();
  void EjectionPort(Vec2 middle, float width);
  void Muzzle(Vec2 place, float radius);

  Node Build(const GunSkin& skin) const;

 private:
  Mesh mesh;
  Vec3 firePoint, shellPoint;
};

Gun Mp5();
Gun Benelli();
Gun M416();
Gun Ak47();
Gun Pistol();
Gun Kar98k();
Gun Svd();
Gun M24();

// The skin's weapon, wearing it.
Node Weapon(const GunSkin& skin);

}  // namespace forge
