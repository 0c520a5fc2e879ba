// All light is worked out here, for the surface in sun and in shadow; a pixel only chooses between the two.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;  // 32768 is 1

uniform mat4 model;
uniform vec4 tint;
uniform vec4 finish;  // x: shine; y: metal; z: glow; w: 1 for a figure

out vec4 inSun;     // w: fog
out vec4 inShadow;  // w: how far the view points at the sun
out vec4 mapPoint;  // w: the most fog, or the opacity of a translucent surface
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHINY
out vec3 mirrored;
#endif

const float kShadowOffset = 0.075;
const float kFogCeiling = 45.0;

vec3 PointLight(int i, vec3 point, vec3 n) {
  vec3 to = pointPlace[i].xyz - point;
  float squared = dot(to, to) + 0.01;
  float falloff = Saturate(1.0 - squared * pointPlace[i].w);
  return pointLight[i].rgb * (falloff * falloff * Saturate(dot(n, to) * inversesqrt(squared) * 0.65 + 0.35));
}

// The square root, with a shoulder that keeps the hue of what is brightly lit.
vec3 Expose(vec3 light) { return sqrt(light * 1.2 / (1.0 + 0.2 * light)); }

void main() {
  vec3 point = (model * vec4(position, 1.0)).xyz;
  vec3 n = normalize(mat3(model) * normal);
  vec3 view = normalize(point - eye.xyz);
  gl_Position = viewProjection * vec4(point, 1.0);

  float figure = finish.w;
  float facing = dot(n, toSun.xyz);
  float wrap = 0.05 + 0.25 * figure;
  float direct = Saturate((facing + wrap) / (1.0 + wrap));
  direct *= 1.5 - 0.5 * direct;  // so that a low sun still lights the ground

  // The slant keeps apart two shaded walls that meet at a corner.
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + dot(n.xz, vec2(0.16, 0.06)));
  float frontal = Saturate(-dot(n, view));
  ambient += (skyLight.rgb * 0.4 + sunLight.rgb * 0.1) * (frontal * figure);
  ambient += PointLight(0, point, n) + PointLight(1, point, n) + PointLight(2, point, n);

  float grazing = 1.0 - frontal;
  vec3 rim = rimLight.rgb * (grazing * grazing * grazing * figure * Saturate(n.y * 0.4 + facing * 0.4 + 0.5));

#ifdef TRANSLUCENT
  float glow = finish.z;
#else
  float glow = max(finish.z, 1.0 - color.a);
#endif
  // Metal takes its colour from the tint, and keeps only the light and dark of what it covers.
  vec3 paint = mix(color.rgb, vec3(min(0.6 + 0.7 * Luma(color.rgb), 1.0)), finish.y) * tint.rgb;
  rim *= paint * 0.7 + 0.3 * tint.rgb;
  vec3 sun = sunLight.rgb * direct;
  inSun = vec4(mix(paint * Expose(ambient + sun) + rim, paint, glow), FogAt(point));
  inShadow = vec4(mix(paint * Expose(ambient + sun * (1.0 - toSun.w)) + rim * 0.6, paint, glow), Sunward(view));

  mapPoint.xyz = (toShadowMap * vec4(point + n * kShadowOffset, 1.0)).xyz;
#ifdef TRANSLUCENT
  mapPoint.w = color.a * tint.a;
#else
  // Towers and lamps still show where the street is lost in fog.
  mapPoint.w = fogColor.w * (1.0 - 0.22 * Saturate(point.y / kFogCeiling)) * (1.0 - 0.45 * glow);
#endif
#ifdef TEXTURED
  texturePoint = uv * (1.0 / 32768.0);
#endif
#ifdef SHINY
  mirrored = reflect(view, n);
#endif
}
