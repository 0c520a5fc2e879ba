// A disc of samples into a smaller target.
uniform sampler2D picture;
uniform vec4 radius;

in vec2 place;
out vec4 result;

vec4 Pair(vec2 offset) {
  return texture(picture, place + offset * radius.xy) + texture(picture, place - offset * radius.xy);
}

void main() { result = (Pair(vec2(0.92, 0.38)) + Pair(vec2(-0.38, 0.92)) + Pair(vec2(0.12, 0.3))) / 6.0; }
