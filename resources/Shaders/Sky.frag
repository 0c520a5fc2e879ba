uniform sampler2D picture;  // tiling noise; r: cloud density; g: how much of it the light reaches
uniform vec4 zenith;   // w: stars
uniform vec4 horizon;  // w: cloud cover
uniform vec4 cloudLight;  // w: drift
uniform vec4 cloudShade;
uniform vec4 disc;  // w: 1 / (1 - cosine of its radius)

in vec3 towards;
out vec4 result;

float Stars(vec2 point) {
  vec2 cell = floor(point);
  vec2 chance = fract(cell * vec2(0.1031, 0.1137));
  chance += dot(chance, chance.yx + 19.19);
  chance = fract(chance.x * chance.y * vec2(1.0, 7.3));
  vec2 offset = point - cell - 0.2 - 0.6 * chance.y;
  return Saturate(1.0 - dot(offset, offset) * 45.0) * Saturate(chance.x * 14.0 - 13.0);
}

void main() {
  vec3 ray = normalize(towards);
  float height = max(ray.y, 0.0);
  float sunward = Sunward(ray);
  float low = Saturate(1.0 - height * 1.7);
  vec3 color = mix(zenith.rgb, horizon.rgb, low * low);
  color += Stars(ray.xz * (170.0 / (height + 1.0))) * zenith.w * (1.0 - low * low);

  float fromDisc = (1.0 - dot(ray, toSun.xyz)) * disc.w;
  color += disc.rgb * (Saturate((1.0 - fromDisc) * 5.0) + 0.5 / (1.0 + fromDisc * 0.09));

  vec2 cloud = texture(picture, ray.xz * (0.55 / (height + 0.32)) + cloudLight.w).rg;
  float thickness = cloud.r + horizon.w - 1.0;
  vec3 cloudColor = mix(cloudShade.rgb, cloudLight.rgb, Saturate(cloud.g * 1.5 - thickness * 1.1));
  color = mix(color, cloudColor, smoothstep(0.0, 0.13, thickness) * cloudShade.w);

  float haze = Saturate(1.0 - height * 4.5);
  haze *= haze;
  color = mix(color, fogColor.rgb, haze) + fogGlow.rgb * (sunward * (0.45 + 0.55 * haze));
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) / 255.0;
  result = vec4(color + dither, 1.0);
}
