#pragma once

#include "figures/Figure.h"

// Clothes and gear that several figures wear. Limb pieces are for the right side: Mirror() makes a pair.
namespace forge {

inline constexpr Color kBlood = Hex(0x7c181a), kBone = Hex(0xe6dcc0), kSteel = Hex(0xaab2ba), kBrass = Hex(0xd8a840);
inline constexpr Color kLeather = Hex(0x54382a), kWebbing = Hex(0x2c2e34);

// How far each layer stands off the skin.
inline constexpr float kShirt = 0.005F, kJacket = 0.016F, kStrap = 0.025F;

struct Garment {
  Color color;
  float length;    // where on the limb it ends
  float rags = 0;  // how deeply that end is torn
  float lift = 0.008F;
};
// These two bring the bare limb beyond the garment's end.
Mesh Sleeve(const Figure& figure, const Garment& sleeve);
Mesh TrouserLeg(const Figure& figure, const Garment& trousers);
Mesh BareArm(const Figure& figure);
Mesh Seat(const Figure& figure, Color color);
// The trunk from the waist up, with the neck. The garment's length is the height of its hem.
Mesh Top(const Figure& figure, const Garment& shirt, float neckline = 1.47F);
Mesh Skirt(const Figure& figure, const Garment& skirt, float firstDegrees = -180, float lastDegrees = 180);
// Open down the front by so many degrees to each side.
Mesh Jacket(const Figure& figure, Color color, float hem, float opening);
Mesh Collar(const Figure& figure, Color color, float height = 0.045F, float flare = 0.02F);
Mesh Belt(const Figure& figure, Color color, Color buckle = kSteel);
Mesh Tie(const Figure& figure, Color color);
// Over both shoulders, from one height on the chest to another on the back.
Mesh Braces(const Figure& figure, Color color, float front, float back, float lift = kStrap);
// From the right shoulder to the left hip.
Mesh Sash(const Figure& figure, Color color, float lift = kStrap);

// Painted folds in cloth of that colour. Each is (degrees, length along the form, degrees to either side, slant).
Mesh Creases(const Form& form, Color cloth, float lift, const std::vector<Vec4>& creases);
// Where sleeves, trouser legs and the flanks of a top fold on anyone.
Mesh SleeveCreases(const Figure& figure, Color cloth);
Mesh TrouserCreases(const Figure& figure, Color cloth, float lift = 0.008F);
Mesh FlankCreases(const Figure& figure, Color cloth, float lift);

Mesh Shoes(const Figure& figure, Color upper, Color sole);
Mesh Boots(const Figure& figure, Color leather, float height = 0.27F);
Mesh BareHands(const Figure& figure);
Mesh Gloves(const Figure& figure, Color color, Color fingers);
Mesh Claws(const Figure& figure, float length = 0.02F);
Mesh KneePads(const Figure& figure, Color color);

// To be placed on a form: its back is at z = 0.
Mesh Pouch(Vec3 size, Color color, Color stud = kSteel);
Mesh Radio();
Mesh Spike(float radius, float length, Color color = kBone);

// Blood on skin or cloth at (degrees, length).
Mesh Stain(const Form& form, Vec2 centre, Vec2 radii, float lift = 0.016F);
Mesh BareRibs(const Figure& figure, Vec2 centre, float lift = 0.015F);

}  // namespace forge
