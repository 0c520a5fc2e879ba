// Stands before every shader. Light adds up as squares of sRGB values, which is near enough to linear.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

const int kPointLights = 3;

// Mirrors ViewBlock.
layout(std140) uniform View {
  mat4 viewProjection;
  mat4 toShadowMap;
  vec4 figureMapScale;  // from the scenery's shadow map to the figures'
  vec4 figureMapOffset;
  vec4 eye;
  vec4 forward;
  vec4 toSun;  // w: shadow strength
  vec4 sunLight;
  vec4 skyLight;
  vec4 groundLight;
  vec4 rimLight;
  vec4 fogColor;  // w: the most that fog can hide
  vec4 fogGlow;   // what fog gains towards the sun
  vec4 fogRange;  // x: per metre; y: at the eye
  vec4 pointPlace[kPointLights];  // w: 1 / range squared
  vec4 pointLight[kPointLights];
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// Not clamped, so that it stays right across a large triangle.
float FogAt(vec3 position) { return dot(position - eye.xyz, forward.xyz) * fogRange.x + fogRange.y; }

float Sunward(vec3 direction) {
  float facing = Saturate(dot(direction, toSun.xyz) * 0.6 + 0.4);
  facing *= facing;
  return facing * facing;
}
