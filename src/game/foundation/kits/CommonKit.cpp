/*
 * Helpers for weapon skins, the sign-in calendar, backgrounds and time texts. The calendar
 * functions all count from the one stored first day.
 */
#include "game/foundation/kits/CommonKit.h"

#include "engine/platform/WallClock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/foundation/Config.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr std::string_view kGoldSkin = "100203";

}  // namespace

void CommonKit::SetWeaponSkin(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& skinId) {
  // A copy, so setting the texture below leaves the shared normalMat as it was. The gold skin
  // keeps the texture of its own material.
  Material material = skinId == kGoldSkin ? *goldMat : *normalMat;
  if (skinId != kGoldSkin) material.texture = Tables().skinMgr.GetTexture(skinId);
  for (const auto& renderer : renderers) renderer->SetMaterial(material);
}

DateTime CommonKit::GetSigninData(int day) {
  const DateTime first = PlayerPrefsData::GetOrSetDate(PlayerPrefsConfig::FIRST_OPEN_TIME, WallClock::Today());
  return first + std::chrono::days(day - 1);
}

// The first day counts as 1, so three days later gives 4. A clock set back gives 0 or less.
int CommonKit::HowManyDayWithFirstOpenTime() { return WholeDays(WallClock::Today() - GetSigninData(1)) + 1; }

// Under a clock set back before the first day, the calendar has nothing to give yet.
bool CommonKit::HasSignInActivity() {
  const int day = HowManyDayWithFirstOpenTime();
  return day >= 1 && day <= Config::SIGN_IN_MAX_DAY;
}

void CommonKit::AdaptiveBg(Image& image, Vec2 window) {
  UiRect& rect = UiRect::Of(image.Owner());
  const Vec2 size = image.sprite ? image.sprite.NaturalSize() : rect.Extent();
  // The larger ratio covers the window: a 100 by 50 picture in a 200 by 200 window has ratios 2
  // and 4 and becomes 400 by 200. An empty size is left alone, as it would divide by zero.
  if (size.x > 0 && size.y > 0) rect.SetExtent(size * std::max(window.x / size.x, window.y / size.y));
  rect.SetAnchoredPosition({});
}

CommonKit::TimeUnits CommonKit::GetTimeTxt() {
  const LanguageType language = Tables().languageAssets.languageType;
  if (language == LanguageType::Chinese) return {"时", "分", "秒"};
  if (language == LanguageType::ChineseTraditional) return {"時", "分", "秒"};
  return {"h", "m", "s"};
}

std::string CommonKit::GetTimeStr(TimeSpan span, const TimeUnits& units) {
  const std::array parts{HoursPart(span), MinutesPart(span), SecondsPart(span)};
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Once a unit is written, the later ones follow even at zero: "5h0m9s", but "3m9s" without
    // hours.
    if (parts[i] > 0 || !text.empty()) text += std::to_string(parts[i]) + units[i];
  }
  return text;
}

}  // namespace game
