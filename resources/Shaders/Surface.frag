uniform sampler2D picture;
uniform sampler2DShadow sceneryMap;
uniform sampler2DShadow figureMap;
uniform vec4 tint;
uniform vec4 finish;

in vec4 inSun;
in vec4 inShadow;
in vec4 mapPoint;
#ifdef TEXTURED
in vec2 texturePoint;
#endif
#ifdef SHINY
in vec3 mirrored;
#endif
out vec4 result;

#ifdef SHINY
vec3 Polish(vec3 color, float sunlit) {
  vec3 ray = normalize(mirrored);
  float spot = Saturate(dot(ray, toSun.xyz));
  spot *= spot;
  spot *= spot;
  float broad = spot;
  spot *= spot;
  spot *= spot;

  // Metal mirrors a bright band above the horizon and a dark one below it.
  float height = ray.y + 0.35 * ray.x * ray.z;
  float bands = 0.62 + 0.62 * smoothstep(-0.3, 0.15, height) - 0.3 * smoothstep(0.3, 0.8, height) + 0.35 * broad;
  color *= mix(1.0, bands, finish.y);
  vec3 gleam = mix(vec3(0.55), color + 0.25, finish.y) * sunLight.rgb * (spot * (0.25 + 0.75 * sunlit));
  return color + (gleam + skyLight.rgb * (0.14 * Saturate(height + 0.2))) * finish.x;
}
#endif

void main() {
  float sunlit = texture(sceneryMap, mapPoint.xyz);
#ifdef FIGURE_SHADOWS
  sunlit *= texture(figureMap, mapPoint.xyz * figureMapScale.xyz + figureMapOffset.xyz);
#endif
  vec3 color = mix(inShadow.rgb, inSun.rgb, sunlit);
  float fog = clamp(inSun.w, 0.0, mapPoint.w);
#ifdef TEXTURED
  vec4 texel = texture(picture, texturePoint);
  color = texel.rgb * mix(tint.rgb, color, texel.a);
  fog *= 0.55 + 0.45 * texel.a;
#endif
#ifdef SHINY
  color = Polish(color, mix(1.0, sunlit, toSun.w));
#endif
  result = vec4(mix(color, fogColor.rgb + fogGlow.rgb * inShadow.w, fog), 1.0);
}
