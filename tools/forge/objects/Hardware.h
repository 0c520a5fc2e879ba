#pragma once

#include "kit/Kit.h"

// What the manufactured things have in common.
namespace forge {

inline constexpr float kMillimetre = 0.001F;

inline constexpr Color kIron = Hex(0x363b44), kGunmetal = Hex(0x59626f), kSteel = Hex(0xaab4c0);
inline constexpr Color kOlive = Hex(0x66763f), kDarkOlive = Hex(0x46532f), kSoot = Hex(0x1d1e23);
inline constexpr Color kBrass = Hex(0xe0ae48), kCopper = Hex(0xd27a44), kGold = Hex(0xffc738);
inline constexpr Color kTimber = Hex(0xa9713c), kDarkTimber = Hex(0x74462a), kChalk = Hex(0xf1ebdd);
inline constexpr Color kSignalRed = Hex(0xdc2f22), kSignalYellow = Hex(0xffc926), kSignalOrange = Hex(0xff7a1a);
inline constexpr Color kSpark = Hex(0x5fe0ff);

inline const Material kMatt{"Paint"};
inline const Material kEnamel{.name = "Enamel", .shine = 0.35F};
inline const Material kPolished{.name = "Polished", .shine = 0.9F};

inline Material BareMetal(Color tint) { return {.name = "BareMetal", .color = tint, .shine = 0.9F, .metal = 1}; }

// A node of one mesh, its creases darkened to suit its size.
Node Piece(std::string name, Mesh mesh, const Material& material = kEnamel);
// Moves the origin of a childless node without moving its shape.
Node Pivoted(Node node, Vec3 pivot);

// Turns (z, radius) points, listed from the back, about the Z axis, and closes both ends.
Mesh Turned(const std::vector<Vec2>& profile, int sides = 10);
// Copies spread evenly round an axis through the origin.
Mesh Around(const Mesh& mesh, int count, Vec3 axis = kUp);
Mesh Row(const Mesh& mesh, int count, Vec3 step);
// Bends a flat shape that is seen from -Z onto an upright cylinder.
Mesh Wrapped(Mesh flat, float radius);
// Slanting stripes that fill a rectangle seen from -Z.
Mesh Stripes(Vec2 size, int count, Color first, Color second);
// One unit long along +Y from its base.
Mesh Cartridge(int sides = 6);

// Emblems, about one unit high, seen from -Z.
Mesh FlameSign();
Mesh LightningSign();
Mesh CrossSign();
Mesh StarSign();

}  // namespace forge
