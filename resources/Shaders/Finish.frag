// Takes a camera's picture to where it is shown.
uniform sampler2D picture;
uniform sampler2D blurred;
uniform sampler2D depthMap;
uniform vec4 lastPixel;
uniform vec4 lens;    // xy: from stored depth to focus / distance; z: aperture
uniform vec4 tint;
uniform vec4 effect;  // x: saturation; y: vignette; z: zoom blur; w: the gentle vignette of every picture

in vec2 place;
out vec4 result;

vec4 Near(ivec2 offset) {
  return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(lastPixel.xy)), 0);
}

// Blends along an edge, never across it. Whole texels only: a filtered sample costs a software rasteriser three of them.
vec4 Smoothed() {
  vec4 middle = Near(ivec2(0));
  vec4 left = Near(ivec2(-1, 0));
  vec4 right = Near(ivec2(1, 0));
  vec4 below = Near(ivec2(0, -1));
  vec4 above = Near(ivec2(0, 1));
  vec4 weights = vec4(0.3, 0.59, 0.11, 0.3);
  vec2 along = abs(vec2(dot(above - below, weights), dot(right - left, weights)));
  along *= 0.4 / (along.x + along.y + 0.03);
  return middle + (left + right - 2.0 * middle) * along.x + (below + above - 2.0 * middle) * along.y;
}

#ifdef MATERIAL
vec4 Filtered() {
  vec2 outward = place * 2.0 - 1.0;
  float rim = dot(outward, outward) * 0.5;
  vec2 streak = outward * (rim * effect.z * 0.02);
  vec4 color = (texture(picture, place) + texture(picture, place - streak) + texture(picture, place - streak * 2.0) +
                texture(picture, place - streak * 3.0)) * 0.25;
  color.rgb = mix(vec3(Luma(color.rgb)), color.rgb, effect.x) * tint.rgb * (1.0 - effect.y * rim);
  return color;
}
#endif

void main() {
#ifdef MATERIAL
  result = Filtered();
#elif defined(SHRINK)
  result = texture(picture, place);
#else
  result = Smoothed();
#endif
#ifdef FOCUS
  float nearness = texture(depthMap, place).r * lens.x + lens.y;
  float offFocus = nearness < 1.0 ? 1.0 - nearness : 0.5 - 0.5 / nearness;
  result = mix(result, texture(blurred, place), Saturate((offFocus - 0.12) * lens.z));
#endif
  vec2 outward = place * 2.0 - 1.0;
  float squared = dot(outward, outward);
  result.rgb *= 1.0 - effect.w * squared * squared;
}
