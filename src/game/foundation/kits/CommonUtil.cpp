/*
 * Turns a vector's text into numbers, dropping parentheses wherever they stand.
 */
#include "game/foundation/kits/CommonUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace game {

Vec3 CommonUtil::StringToVector3(const std::string& text) {
  const auto parts = Split(Replace(Replace(text, "(", ""), ")", ""), ',');
  if (parts.size() < 3) return kZero;
  // Parts past the third are ignored: "(1, 2, 3, 4)" gives 1, 2, 3.
  const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
  if (!x || !y || !z) Fail("\"{}\" is no vector", text);
  return {*x, *y, *z};
}

}  // namespace game
