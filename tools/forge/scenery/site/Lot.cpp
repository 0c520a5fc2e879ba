/*
 * Turns a built lot into nodes for the world. Finish adds the banks and the ground, colours,
 * shades and lights the meshes, and has Quarter cut them into four, each with its share of the
 * colliders. Loose things follow as nodes of their own. The lot is used up on the way, as its
 * pieces are changed and its loose nodes moved out, so Finish can run only once for each lot.
 */
#include "scenery/site/Lot.h"

#include "engine/core/Strings.h"
#include "kit/Occlusion.h"
#include "scenery/site/Site.h"

namespace forge {
namespace {

constexpr Occlusion kShade{.reach = 3.5F, .strength = 0.62F, .rays = 12};
constexpr float kBrightestPool = 0.55F;

// The noise is read at world positions so that its pattern runs on across the border between lots.
// Smudges are in the lot's own space and are laid over each other in order.
void Mottle(Mesh& ground, const Lot& lot) {
  ground.Paint([&](const Vertex& vertex) {
    Color color = vertex.color;
    for (const Halo& smudge : lot.smudges) color = Lerp(color, smudge.color, smudge.Share(vertex.position));
    const Vec3 world = vertex.position + lot.origin;
    return Shade(color, 0.86F + 0.18F * Noise(world / 9.0F) + 0.1F * Noise(world / 2.7F));
  });
}

// Snow needs a face that points upwards and some height above the ground, with noise to break up
// its edge.
void SnowOn(Mesh& mesh) {
  mesh.Paint([](const Vertex& vertex) {
    const float cover = Ramp(0.45F, 0.85F, vertex.normal.y) * Ramp(0.1F, 0.8F, vertex.position.y);
    return Lerp(vertex.color, kSnow.color, cover * Ramp(0.1F, 0.5F, Noise(vertex.position / 2.0F)) * 0.9F);
  });
}

// A pool of light is paint that takes the lamp's colour and glows, so it stands out more the darker the weather is.
void Illuminate(Mesh& mesh, const std::vector<Halo>& lights) {
  for (Vertex& vertex : mesh.vertices) {
    for (const Halo& light : lights) {
      if (Distance(vertex.position, light.centre) > light.radius) continue;
      // Faces turned away from the lamp stay dark, but those edge-on to it still catch a little.
      const float facing = Ramp(-0.2F, 0.4F, glm::dot(vertex.normal, Direction(vertex.position, light.centre)));
      const float share = light.Share(vertex.position) * facing;
      // A lower alpha is a stronger glow. A full share gives 1 - 0.55 = 0.45, and the minimum
      // keeps paint that already glows more as it is.
      const float alpha = std::min(vertex.color.a, 1 - share * kBrightestPool);
      vertex.color = Lerp(vertex.color, Shade(vertex.color * light.color, 1.3F), share).WithAlpha(alpha);
      for (float* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b}) *channel = Clamp01(*channel);
    }
  }
}

Node Quarter(const Lot& lot, const Mesh& near, const Mesh& far, int index, const Material& material) {
  const auto inside = [&](Vec3 point) {
    // The lowest bit tells the side in x, the next one the side in z.
    return int(point.x > kLotCentre.x) + 2 * int(point.z > kLotCentre.z) == index;
  };
  // The middle of the quarter, a quarter of the lot's size from its centre: index 1 gives (18, 0,
  // 12).
  const Vec3 centre = kLotCentre + Vec3(index % 2 * 2 - 1, 0, index / 2 * 2 - 1) * (kLotSize / 4);
  const auto cut = [&](Mesh mesh) {
    // A face goes by its middle, so one that crosses the line stays whole and lands in a single
    // quarter.
    mesh.Keep([&](const Vertex& middle) { return inside(middle.position); }).Move(-centre);
    return std::vector<Part>{{std::move(mesh), material}};
  };
  Node node{
      .name = fmt::format("{}{}", lot.name, char('A' + index)), .parts = cut(near), .position = lot.origin + centre};
  if (!lot.backdrop) node.farParts = cut(far);
  std::vector<Solid> solids;
  std::ranges::copy_if(lot.solids, std::back_inserter(solids), inside, &Solid::centre);
  if (!solids.empty()) node.extras = ColliderFields(solids, centre);
  return node;
}

}  // namespace

std::vector<Node> Finish(Lot& lot, const Material& material) {
  for (const auto& [left, right] : lot.ground.Banks()) {
    Site(lot).Face({left + kUp * kWaterLevel, right + kUp * kWaterLevel, right, left}, kGranite.Shaded(0.8F));
  }
  Mesh &always = lot.Pieces(Range::Always), &near = lot.Pieces(Range::Near), &far = lot.Pieces(Range::Far);
  // Small cells give the near ground enough vertices to hold shade and pools of light. A backdrop
  // does without them.
  Mesh nearGround = lot.ground.Surface(lot.backdrop ? 6 : 1, lot.solids);
  Mesh farGround = lot.ground.Surface(2, lot.solids);
  // Taken before the ground joins the pieces, so that near and far meshes are shaded by the same
  // surroundings.
  const Bvh surroundings(always + near + farGround);
  for (Mesh* ground : {&nearGround, &farGround}) Mottle(*ground, lot);
  for (Mesh* mesh : {&always, &near, &far}) {
    mesh->Weld();
    // The ground is not part of these meshes yet, so it gets no snow here.
    if (lot.snowy) SnowOn(*mesh);
  }
  near += nearGround;
  if (!lot.backdrop) far += farGround;
  for (Mesh* mesh : {&always, &near, &far}) {
    BakeOcclusion(*mesh, surroundings, kShade);
    Illuminate(*mesh, lot.lights);
  }
  // Added only after baking, so these pieces are shaded and lit once and then shared by both
  // ranges.
  near += always;
  far += always;

  std::vector<Node> nodes;
  for (int quarter = 0; quarter < 4; ++quarter) nodes.push_back(Quarter(lot, near, far, quarter, material));
  for (Node& thing : lot.loose) {
    thing.position += lot.origin;
    for (Part& part : thing.parts) part.material = material;
    nodes.push_back(std::move(thing));
  }
  return nodes;
}

// Each box becomes nine numbers in one flat list: centre, size and Euler angles, rounded to two
// decimals. The reader has to take them in that order.
std::string ColliderFields(const std::vector<Solid>& solids, Vec3 origin) {
  std::vector<std::string> numbers;
  for (const Solid& solid : solids) {
    for (const Vec3& v : {solid.centre - origin, solid.size, ToEuler(solid.rotation)}) {
      numbers.push_back(fmt::format("{:.2f},{:.2f},{:.2f}", v.x, v.y, v.z));
    }
  }
  return fmt::format(R"({{"SceneryCollider":{{"boxes":[{}]}}}})", Join(numbers, ","));
}

}  // namespace forge
