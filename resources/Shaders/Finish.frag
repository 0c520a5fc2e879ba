// Takes a camera's picture to where it is shown.
uniform sampler2D picture;
uniform sampler2D blurred;
uniform sampler2D depthMap;
uniform vec4 pixel;
uniform vec4 lens;    // xy: from stored depth to focus / distance; z: aperture
uniform vec4 tint;
uniform vec4 effect;  // x: saturation; y: vignette; z: zoom blur

in vec2 place;
out vec4 result;

// Finds the direction of an edge from four diagonal neighbours and blends along it.
vec4 Smoothed() {
  vec2 d = pixel.xy * 0.5;
  vec4 a = texture(picture, place + vec2(-d.x, -d.y));
  vec4 b = texture(picture, place + vec2(d.x, -d.y));
  vec4 c = texture(picture, place + vec2(-d.x, d.y));
  vec4 e = texture(picture, place + vec2(d.x, d.y));
  vec4 weights = vec4(0.3, 0.59, 0.11, 0.3);
  float rising = dot(e - a, weights);
  float falling = dot(b - c, weights);
  vec2 along = vec2(falling - rising, rising + falling);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -2.0, 2.0) * pixel.xy * 0.4;
  return (texture(picture, place + along) + texture(picture, place - along)) * 0.5;
}

#ifdef MATERIAL
vec4 Filtered() {
  vec2 outward = place * 2.0 - 1.0;
  float rim = dot(outward, outward) * 0.5;
  vec2 step = outward * (rim * effect.z * 0.02);
  vec4 color = (Smoothed() + texture(picture, place - step) + texture(picture, place - step * 2.0) +
                texture(picture, place - step * 3.0)) * 0.25;
  color.rgb = mix(vec3(Luma(color.rgb)), color.rgb, effect.x) * tint.rgb * (1.0 - effect.y * rim);
  return color;
}
#endif

void main() {
#ifdef MATERIAL
  result = Filtered();
#else
  result = Smoothed();
#endif
#ifdef FOCUS
  float nearness = texture(depthMap, place).r * lens.x + lens.y;
  float offFocus = nearness < 1.0 ? 1.0 - nearness : 0.5 - 0.5 / nearness;
  result = mix(result, texture(blurred, place), Saturate((offFocus - 0.12) * lens.z));
#endif
}
