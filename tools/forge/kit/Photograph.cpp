/*
 * Draws a model by casting rays through a tree of all its triangles. Studio gathers the parts and
 * works out the camera and lights once; Pixel then goes from hit to hit, and Surface shades each
 * through PointAt, Lit and Sunlight. Framing finds an eye from which the model fills the picture,
 * and Turnaround feeds its views to Photograph.
 */
#include "kit/Photograph.h"

#include "kit/Occlusion.h"

namespace forge {
namespace {

constexpr float kFar = 5000;
constexpr int kMostLayers = 8;

Vec4 LinearOf(Color color) { return {ToLinear(color), color.a}; }

// Leaves the middle tones alone and rolls the highlights off.
Vec3 Compressed(Vec3 light) {
  // Light up to 0.75 stays; more approaches 1.1 without reaching it: 1 becomes 0.896 and 1.625
  // becomes 1.
  constexpr float kKnee = 0.75F;
  const Vec3 excess = glm::max(light - kKnee, 0.0F);
  return glm::min(light, kKnee) + excess / (1.0F + excess / (1.1F - kKnee));
}

class Studio {
 public:
  Studio(const Node& model, const Shot& shot)
      : shot(shot),
        parts(Flatten(model)),
        mesh(Gather()),
        bvh(mesh),
        camera(LookRotation(shot.view.target - shot.view.eye, shot.view.up)),
        toSun(-Normalized(shot.lighting.sunDirection == kZero ? camera * Vec3(0.55F, -0.65F, 0.6F)
                                                              : shot.lighting.sunDirection)) {}

  Color Pixel(Vec2 uv) const {
    const float half = std::tan(glm::radians(shot.view.fov) / 2);
    // uv.y runs downwards, hence the -1: in a square picture with fov 30, uv (1, 0) gives film
    // (0.268, 0.268).
    const Vec2 film = (uv * 2.0F - 1.0F) * Vec2(float(shot.size.x) / float(shot.size.y), -1) * half;
    Ray ray{shot.view.eye, camera * glm::normalize(Vec3(film, 1))};
    Color sum = kClear;
    // Layers come front to back, each weighted by what the nearer ones let through: behind alpha
    // 0.5 an opaque one counts for half. The sum is premultiplied, so the return divides by its
    // alpha.
    const auto addBehind = [&](Color layer) { sum = sum + Shade(layer, layer.a) * (1 - sum.a); };
    for (int layer = 0; layer < kMostLayers && sum.a < 1; ++layer) {
      const auto hit = bvh.CastAtFronts(ray, kFar);
      if (!hit) break;
      addBehind(Surface(ray, *hit));
      // A step past the hit, or the same triangle could be found again.
      ray.origin = ray.At(hit->distance + 1e-3F);
    }
    addBehind(Lerp(shot.top, shot.bottom, uv.y));
    return sum.a > 0 ? Shade(sum, 1 / sum.a) : kClear;
  }

 private:
  Mesh Gather() {
    Mesh all;
    for (Part& part : parts) {
      all += part.material.twoSided ? part.mesh.TwoSided() : part.mesh;
      // Only the new triangles get this part's material: with parts of 12 and 8 triangles, entries
      // 12 to 19 belong to the second. The pointers lead into `parts`, which must not grow or move
      // afterwards.
      materials.resize(all.TriangleCount(), &part.material);
    }
    return all;
  }

  Vertex PointAt(const Bvh::Hit& hit) const {
    const auto corner = [&](int i) -> const Vertex& { return mesh.vertices[mesh.indices[hit.triangle * 3 + i]]; };
    const auto mix = [&](auto field) {
      return corner(0).*field * (1 - hit.shares.x - hit.shares.y) + corner(1).*field * hit.shares.x +
             corner(2).*field * hit.shares.y;
    };
    Vertex point{mix(&Vertex::position), Normalized(mix(&Vertex::normal)), mix(&Vertex::uv), mix(&Vertex::color)};
    // Shadows start from the curved surface that the normals suggest; from the flat one they would show its facets.
    Vec3 bulge;
    // The dot product is the point's depth below a corner's tangent plane, zero where the normals
    // match a flat face. The maximum ignores planes that lie below the point, so hollows don't
    // pull it inwards.
    for (int i = 0; i < 3; ++i) {
      const float share = i == 0 ? 1 - hit.shares.x - hit.shares.y : hit.shares[i - 1];
      bulge +=
          corner(i).normal * share * std::max(0.0F, glm::dot(corner(i).position - point.position, corner(i).normal));
    }
    // The lift grows with the distance, as rounding errors do: 0.003 at 10.
    point.position += bulge + point.normal * (0.001F + hit.distance * 2e-4F);
    return point;
  }

  float Sunlight(const Vertex& point) const {
    Ray ray{point.position, toSun};
    for (int layer = 0; layer < kMostLayers; ++layer) {
      // Cast, since backs throw shadows too. Transparent layers let all the light pass.
      const auto hit = bvh.Cast(ray, kFar);
      if (!hit) break;
      if (!materials[hit->triangle]->transparent) return 1 - shot.lighting.shadowStrength;
      ray.origin = ray.At(hit->distance + 1e-3F);
    }
    return 1;
  }

  Vec3 Lit(const Vertex& point, Vec3 paint, float shine, Vec3 toEye) const {
    const float facing = glm::dot(point.normal, toSun);
    const Vec3 sunlight = facing > 0 ? sun * Sunlight(point) : kZero;
    const Vec3 ambient = Lerp(ground, sky, point.normal.y * 0.5F + 0.5F);
    const float highlight = std::pow(Clamp01(glm::dot(point.normal, Normalized(toSun + toEye))), 32.0F) * shine;
    const float edge = std::pow(1 - Clamp01(glm::dot(point.normal, toEye)), 3.0F);
    return paint * (ambient + sunlight * facing) + sunlight * highlight * Lerp(paint, kOne, 0.4F) +
           rim * edge * (paint + 0.15F);
  }

  Color Surface(const Ray& ray, const Bvh::Hit& hit) const {
    const Material& material = *materials[hit.triangle];
    const Vertex point = PointAt(hit);
    Vec4 paint = LinearOf(point.color * material.color);
    if (material.texture) paint *= LinearOf(material.texture->Sample(point.uv));
    Vec3 light = Compressed(Lit(point, paint, material.shine, -ray.direction));
    // In an opaque material alpha isn't coverage but how much the lighting counts: at 0 the bare
    // paint shows, as if glowing.
    if (!material.transparent) light = Lerp(Vec3(paint), light, paint.a);
    const Color color = FromLinear(light, material.transparent ? paint.a : 1);
    const Lighting& air = shot.lighting;
    if (air.fogEnd <= air.fogStart) return color;
    const float haze = (Distance(shot.view.eye, point.position) - air.fogStart) / (air.fogEnd - air.fogStart);
    return Lerp(color, air.fog.WithAlpha(color.a), haze);
  }

  // Members are initialised in this order: Gather fills `materials` from `parts` while `mesh` is
  // being made, so both must stand before it, and `toSun` needs `camera`. `shot` is a reference
  // and must outlive the Studio.
  const Shot& shot;
  std::vector<Part> parts;
  std::vector<const Material*> materials;  // of each triangle
  Mesh mesh;
  Bvh bvh;
  Quat camera;
  Vec3 toSun;
  Vec3 sun = ToLinear(shot.lighting.sun) * shot.lighting.sunStrength;
  Vec3 sky = ToLinear(shot.lighting.sky), ground = ToLinear(shot.lighting.ground), rim = ToLinear(shot.lighting.rim);
};

}  // namespace

View Framing(const Node& model, Size size, float yaw, float pitch, float fov, float margin) {
  const Quat camera = Euler(pitch, yaw, 0);
  const Vec2 slope = Vec2(float(size.x) / float(size.y), 1) * std::tan(glm::radians(fov) / 2) * (1 - 2 * margin);
  const Mesh seen = Merged(model).Rotate(glm::inverse(camera));
  // Each side of the frustum is pushed in until it touches the model.
  Vec2 low(1e30F), high(-1e30F);
  for (const Vertex& vertex : seen.vertices) {
    // Along a side plane of the frustum x + slope * z or x - slope * z is constant, so the
    // extremes fix the planes. With slope 0.5 and x from -1 to 1 at z = 0, the eye's depth becomes
    // -2.
    low = glm::min(low, Vec2(vertex.position) + slope * vertex.position.z);
    high = glm::max(high, Vec2(vertex.position) - slope * vertex.position.z);
  }
  const Vec2 depths = (low - high) / (2.0F * slope);
  // The smaller depth is farther back, so the tighter axis decides.
  const Vec3 eye((low + high) / 2.0F, std::min(depths.x, depths.y));
  return {camera * eye, camera * Vec3(Vec2(eye), seen.Measure().Centre().z), fov};
}

Image Photograph(const Node& model, const Shot& shot) {
  const Studio studio(model, shot);
  // Drawn `samples` times larger each way and then shrunk: 2 means four samples for each pixel.
  return Image(shot.size * shot.samples, [&](Vec2 uv) { return studio.Pixel(uv); }).Shrunk(shot.samples);
}

Image Turnaround(const Node& model, Size each) {
  std::vector<Image> sides;
  for (const float yaw : {200.0F, -90.0F, -20.0F}) {
    const View view = Framing(model, each, yaw);
    sides.push_back(Photograph(model, {.size = each, .view = view, .top = Hex(0x5a6678), .bottom = Hex(0x343a46)}));
  }
  return ContactSheet(sides, 3);
}

}  // namespace forge
