#pragma once

#include "engine/render/Shot.h"

namespace engine::gl {

// The uniform block of Common.glsl, which says what each value is.
struct ViewBlock {
  ViewBlock(const Shot& shot, const Mat4& toSceneryMap, const Mat4& toFigureMap);

  Mat4 viewProjection, toShadowMap;
  Vec4 figureMapScale, figureMapOffset;
  Vec4 eye, forward, toSun;
  Vec4 sunLight, skyLight, groundLight, rimLight;
  Vec4 fogColor, fogGlow, fogRange;
  std::array<Vec4, Lighting::kPointLights> pointPlace, pointLight;
};

}  // namespace engine::gl
