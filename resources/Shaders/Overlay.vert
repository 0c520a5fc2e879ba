layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec4 toClip;
uniform vec4 style;  // x: 0 to add its light; y: 1 for grey; z: 1 for a camera's picture

out vec2 texturePoint;
out vec4 paint;

void main() {
  gl_Position = vec4(position * toClip.xy - 1.0, 0.0, 1.0);
  texturePoint = vec2(uv.x, mix(uv.y, 1.0 - uv.y, style.z));
  paint = vec4(color.rgb, style.x) * color.a;
}
