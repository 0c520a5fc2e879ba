/*
 * Builds the red barrel and the pieces it bursts into. Both start from the same Drum: the whole
 * barrel gets signs and a band, while a piece of debris keeps the faces that its test accepts and
 * is then burnt and given its own pivot. The tests split the drum by height and quadrant, so that
 * a face falls to exactly one piece.
 */
#include "objects/Objects.h"

// Drawn in centimetres.
namespace forge {
namespace {

constexpr int kSides = 12, kShards = 4;
constexpr float kBaseTop = 30, kLidBottom = 99;
// A little glow keeps it red in shade and at night.
constexpr Color kPaint = Glowing(Hex(0xe8291c), 0.25F);

Mesh Drum() {
  const std::vector<Vec2> profile{{0, 0},    {35, 0},     {35, 4},    {33, 5},  {33, 27},  {35.5, 30},
                                  {33, 33},  {33, 72},    {35.5, 75}, {33, 78}, {33, 100}, {35, 101},
                                  {35, 105}, {31.5, 105}, {31, 101},  {0, 101}};
  return Lathe(profile, kSides, 35).Paint(kPaint).Gradient(0.75F, 1.05F);
}

Node Fragment(std::string name, const std::function<bool(Vec3)>& holds) {
  Mesh piece = Drum().Keep([&](const Vertex& face) { return holds(face.position); });
  piece.Roughen(6, 22).Paint(
      [](const Vertex& v) { return Lerp(kSoot, Hex(0xb02a1c), Ramp(0.3F, 0.7F, Noise(v.position / 18.0F))); });
  // A fragment is an open shell, so a copy turned inside out gives it a sooty inner side.
  piece += Mesh(piece).TurnInsideOut().Paint(kSoot);
  // Scaled before it is measured, so the pivot is in metres like the mesh.
  const Vec3 middle = piece.Scale(0.01F).Measure().Centre();
  return Pivoted({std::move(name), {{piece}}}, middle);
}

}  // namespace

Node Barrel() {
  // The diamond stays between y 33.5 and 71.5, clear of both hoops; the flame lies 0.7 further
  // out.
  Mesh sign = Wrapped(Polygon(Oval({19, 19}, 4)), 33.8F).Paint(Glowing(kSignalYellow, 0.5F));
  sign += Wrapped(FlameSign().Scale(21), 34.5F).Paint(kSoot);
  Mesh barrel = Drum() + Around(sign.Move({0, 52.5, 0}), 3) + Cylinder(5, 4, 6).Move({18, 101, 0}).Paint(kSteel);
  barrel += Lathe({{33.3, 84}, {33.3, 94}}, kSides).Paint(Glowing(kChalk, 0.3F));
  return Piece("Barrel", barrel.Scale(0.01F));
}

Node BarrelDebris() {
  Node debris{"BarrelDebris"};
  debris.Add(Fragment("Base", [](Vec3 p) { return p.y < kBaseTop; }));
  debris.Add(Fragment("Lid", [](Vec3 p) { return p.y >= kLidBottom; }));
  for (int i = 0; i < kShards; ++i) {
    debris.Add(Fragment("Shard" + std::to_string(i + 1), [=](Vec3 p) {
      // Quadrants count from 0 to 3: x 10 with z -5 gives 1 + 0, which is Shard2.
      return p.y >= kBaseTop && p.y < kLidBottom && int(p.x > 0) + 2 * int(p.z > 0) == i;
    }));
  }
  return debris;
}

}  // namespace forge
