/*
 * Turns table rows of weapons and props into printed lines and puts such lines on UI rows. A
 * weapon goes through WeaponProperty, which compares its present, next and top levels as strengths
 * and prints them by a Reading; a prop goes through PropProperties, where its type picks the
 * columns. Both yield PropertyLine values, which a PropertyRow displays, passing the two shares on
 * to its GunProperties bar if it has one. The lines are plain copies, so after a level changes
 * they must be built and shown again.
 */
#include "game/menus/arsenal/Properties.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"

namespace game {
namespace {

constexpr Vec2 kFullBar{224, 12};
// Left free on each side, so it comes off both the width and the height twice.
constexpr float kBarRim = 2;

// How a weapon's property is printed: offset and scale turn its strength into the number on the page.
struct Reading {
  const char* key;
  int decimals = 0;
  float scale = 1;
  // Subtracted before scaling, and only from the value: a gain is the difference of two levels,
  // where it would cancel out.
  float offset = 0;
  const char* unit = "";
};

// The offsets fix what the minimum prints as. With a ReloadRate minimum of 0.5 the offset is 0.4,
// so 0.5 prints as 1.0 and 0.6 as 2.0; a ZoomSpeed at its minimum prints as 10.0.
Reading ReadingOf(GunType type, GunPropertiesType property) {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  switch (property) {
    case GunPropertiesType::Damage:
      return {"Damage"};
    case GunPropertiesType::Clip:
      return {"ClipCount"};
    case GunPropertiesType::ReloadRate:
      return {"ReloadRate", 1, 10, arsenal.GetMiniValue(type, property) - 0.1F};
    case GunPropertiesType::StabilizeValue:
      // Strength is 1 / value here, so this scale prints maximum / value: a maximum of 4 and a
      // value of 2 give 2.0.
      return {"StabilizeValue", 1, arsenal.GetStabilizeMaxValue(type)};
    case GunPropertiesType::ZoomSpeed:
      return {"ZoomSpeed", 1, 10, arsenal.GetMiniValue(type, property) - 1};
    case GunPropertiesType::FireRate:
      return {"FireRate", 1};
    // Any property not listed above ends up here and prints as a percentage: 1.5 becomes 150%.
    default:
      return {"HeadshootMultiply", 0, 100, 0, "%"};
  }
}

// More is better, so recoil and the time between shots count by their inverses.
float Strength(const WeaponValues& row, GunPropertiesType property) {
  // A FireRate of 0.1 becomes 10, so a drop to 0.08 counts as a rise to 12.5.
  const bool inverse = property == GunPropertiesType::StabilizeValue || property == GunPropertiesType::FireRate;
  return inverse ? 1 / row.ValueOf(property) : row.ValueOf(property);
}

float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

struct PropColumn {
  const char* key;
  float (*value)(const PropInfo&);
  const char* sign;  // stands before the gain, whichever way that goes
  int decimals;
};

// Makes one plain function per column, so that PropColumn can hold a bare pointer and fields of
// different number types all read as float.
template <auto field>
float FieldOf(const PropInfo& row) {
  return float(row.*field);
}

std::vector<PropColumn> ColumnsOf(PropType prop) {
  const auto damage = [](const char* key) { return PropColumn{key, FieldOf<&PropInfo::damage>, "+", 0}; };
  const auto cooldown = [](const char* key, const char* sign) {
    return PropColumn{key, FieldOf<&PropInfo::cd>, sign, 2};
  };
  switch (prop) {
    case PropType::Grenade:
    case PropType::Rocket:
      return {damage("ExplosionDamage"), cooldown("CD", "")};
    case PropType::Electric:
      return {damage("FireDamage"), cooldown("CD", ""), {"DurationTime", FieldOf<&PropInfo::duration>, "+", 2}};
    case PropType::HeavyGun:
      return {damage("Damage"),
              {"ClipCount", FieldOf<&PropInfo::clip>, "+", 0},
              {"FireRate", FieldOf<&PropInfo::fireRate>, "", 2}};
    case PropType::Unlimited:
      // The number under this label comes from cd, not from duration.
      return {cooldown("DurationTime", "")};
    case PropType::Painkiller:
      return {{"AddHP", FieldOf<&PropInfo::hp>, "+", 2}, cooldown("CD", "+")};
    case PropType::BaseballBat:
      return {damage("Damage"), cooldown("CD", "+")};
    default:
      return {damage("Damage"), cooldown("CD", "")};
  }
}

}  // namespace

REGISTER_COMPONENT(GunProperties);
REGISTER_COMPONENT(PropertyRow);

PropertyLine WeaponProperty(const std::string& gunId, GunPropertiesType property) {
  const ArsenalAssets& arsenal = Tables().arsenalAssets;
  const ArsenalInfoLevel* topLevel = arsenal.GetMaxLevelInfo(gunId);
  if (!topLevel) Fail("weapon {} has no levels in the Arsenal table", gunId);
  // Every type other than Rifle is rated against the Sniper class.
  const GunType type = topLevel->weaponType == int(ArsenalType::Rifle) ? GunType::Rifle : GunType::Sniper;
  const float now = Strength(arsenal.GetCurArsenalInfoLevel(gunId), property);
  // Looked up at the top level too, although the gain is then left blank.
  const float next = Strength(arsenal.GetNextArsenalInfoLevel(gunId), property);
  const float top = Strength(*topLevel, property);

  const Reading reading = ReadingOf(type, property);
  const auto print = [&](float amount) {
    return fmt::format("{:.{}f}{}", amount * reading.scale, reading.decimals, reading.unit);
  };
  // Damage of 40, with 50 at the top level and 100 as the best of the class, gives a grey share of
  // 0.5 and a yellow one of 0.8.
  return {.name = MainText(reading.key),
          .value = print(now - reading.offset),
          .gain = next == now || arsenal.MaxLevel(gunId) ? "" : "+" + print(next - now),
          .grey = Share(top, arsenal.MaxParameterInfo(type).ValueOf(property)),
          .yellow = Share(now, top)};
}

std::vector<PropertyLine> PropProperties(const PropInfo& row, const PropInfo* next) {
  std::vector<PropertyLine> lines;
  // The row's id, read as a number, is the PropType itself.
  for (const PropColumn& column : ColumnsOf(PropType(ToInt(row.id)))) {
    const float now = column.value(row);
    const std::string gain =
        next ? fmt::format("{}{:.{}f}", column.sign, column.value(*next) - now, column.decimals) : "";
    // The column's decimals apply to the gain alone. A grenade's cd of 5 that goes to 4.5 gives
    // the value 5 and the gain -0.50.
    lines.push_back({MainText(column.key), fmt::format("{}", now), gain});
  }
  return lines;
}

void GunProperties::Init(float grayPrecent, float yellowPrecent) {
  const Vec2 bar = kFullBar * Vec2(grayPrecent, 1);
  UiRect::Of(Owner()).SetExtent(bar);
  // Shares of 0.5 and 0.5 give a bar 112 wide, and a yellow part of 56 - 4 = 52 by 12 - 4 = 8. The
  // clamp stops a share near zero from asking for a negative width.
  contentRectTransform->SetExtent(glm::max(bar * Vec2(yellowPrecent, 1) - 2 * kBarRim, 0.0F));
}

void PropertyRow::Describe(Fields& fields) {
  fields("nameTxt", nameTxt)("curValueTxt", curValueTxt)("nextValueTxt", nextValueTxt)("bar", bar);
}

void PropertyRow::Show(const PropertyLine& line) {
  SetActive(!line.name.empty());
  nameTxt->Set(line.name);
  curValueTxt->Set(line.value);
  // The gain text and the bar may be absent from a row; the name and value texts may not.
  if (nextValueTxt) nextValueTxt->Set(line.gain);
  if (bar) bar->Init(line.grey, line.yellow);
}

void ShowProperties(Object& group, const std::vector<PropertyLine>& lines) {
  std::size_t index = 0;
  // The search has to reach hidden rows as well, since Show is also what brings them back. Lines
  // beyond the last row are dropped.
  for (const auto& row : group.FindAllInTree<PropertyRow>(Search::All)) {
    row->Show(index < lines.size() ? lines[index++] : PropertyLine());
  }
}

}  // namespace game
