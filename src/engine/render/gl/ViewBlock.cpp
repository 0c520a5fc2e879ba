/*
 * Works out the values of the shaders' uniform block from a shot and the two shadow map matrices,
 * doing divisions and clamping here once for the whole view.
 */
#include "engine/render/gl/ViewBlock.h"

#include "engine/render/gl/Gl.h"

namespace engine::gl {
namespace {

constexpr float kShortest = 0.01F;  // metres of fog or of a light's range

// Channels are squared before the intensity applies: 0.5 at intensity 2 gives 0.5 * 0.5 * 2 = 0.5.
// A negative intensity counts as 0.
Vec4 Light(Color color, float intensity = 1) { return ToVec4(color * color * std::max(intensity, 0.0F)); }

// Gives a factor and an offset for a distance. Fog from 10 to 60 gives 0.02 and -0.2, so 10 maps
// to 0 and 60 to 1. Without fog both are 0.
Vec4 FogRange(const Atmosphere& air) {
  if (!air.fog) return {};
  const float perMetre = 1 / std::max(air.fogEnd - air.fogStart, kShortest);
  return {perMetre, -air.fogStart * perMetre, 0, 0};
}

}  // namespace

ViewBlock::ViewBlock(const Shot& shot, const Mat4& toSceneryMap, const Mat4& toFigureMap) : toShadowMap(toSceneryMap) {
  const Viewpoint& view = shot.meshes.View();
  viewProjection = view.ViewProjection();
  eye = Vec4(view.position, 1);
  forward = Vec4(view.Forward(), 0);

  // Both maps look along the same axes.
  const Mat4 between = toFigureMap * glm::inverse(toSceneryMap);
  // With shared axes the step from one map to the other only scales and shifts, so the diagonal
  // and the last column hold all of it.
  figureMapScale = {between[0].x, between[1].y, between[2].z, 0};
  figureMapOffset = between[3];

  const Lighting& lighting = shot.lighting;
  toSun = Vec4(lighting.toSun, Clamp01(lighting.sun.shadowStrength));
  sunLight = Light(lighting.sun.color, lighting.sun.intensity);
  skyLight = Light(lighting.air.ambient);
  groundLight = Light(lighting.air.ambient * lighting.sun.bounce);
  rimLight = ToVec4(lighting.sun.rim);
  fogColor = ToVec4(lighting.air.fogColor, 1);
  fogGlow = ToVec4(lighting.sky.glow);
  fogRange = FogRange(lighting.air);
  for (std::size_t i = 0; i < pointPlace.size(); ++i) {
    const auto& [position, point] = lighting.points[i];
    const float range = std::max(point.range, kShortest);
    // Multiplied by a squared distance, this reaches 1 at the light's range: range 10 stores 0.01.
    pointPlace[i] = Vec4(position, 1 / (range * range));
    pointLight[i] = Light(point.color, point.intensity);
  }
}

}  // namespace engine::gl
