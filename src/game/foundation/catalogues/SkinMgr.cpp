/*
 * Reads the weapon skins, works out their bonuses and records which skins each gun has and uses.
 * SkinAssets hands its rows to a new SkinMgr, whose Init indexes them by ID before the lookups can
 * work. Ownership and use live in PlayerPrefsData under keys that begin with the gun's id, so
 * separate SkinMgr objects see the same choices.
 */
#include "game/foundation/catalogues/SkinMgr.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"

namespace game {

void SkinInfo::Describe(Fields& fields) {
  fields.Required("ID", ID)("SkinName", SkinName)("ResName", ResName)("Price", Price);
  fields("Damage", Damage)("Clip", Clip)("ReloadRate", ReloadRate)("StabilizeValue", StabilizeValue);
  fields("ZoomSpeed", ZoomSpeed)("RateFire", RateFire)("Headshoot", Headshoot);
  // Only the plain look, of no id, has no picture of its own.
  fields.Check(ID.empty() || FindAsset(fmt::format("WeaponsSkin/{}.png", ResName)),
               fmt::format("ResName: there is no picture WeaponsSkin/{}.png", ResName));
}

// Lists the bonuses in a fixed order and drops those that are zero, so a skin with only Damage and
// Clip gives two. The names are text keys for MainText and can differ from the members, as
// FireRate does from RateFire. The false marks Headshoot as a multiplier instead of a percentage.
std::vector<SkinBonus> SkinInfo::Bonuses() const {
  const SkinBonus all[] = {
      {"Damage", float(Damage)},
      {"Clip", float(Clip)},
      {"ReloadRate", float(ReloadRate)},
      {"StabilizeValue", float(StabilizeValue)},
      {"ZoomSpeed", float(ZoomSpeed)},
      {"FireRate", float(RateFire)},
      {"HeadshootMultiply", Headshoot, false},
  };
  std::vector<SkinBonus> bonuses;
  std::ranges::copy_if(all, std::back_inserter(bonuses), [](const SkinBonus& bonus) { return bonus.value != 0; });
  return bonuses;
}

// The bonus is rounded up before it is added: 10 percent of 25 is 2.5, so the result is 28. A
// small positive bonus on a positive value thus adds at least 1. A negative one is rounded towards
// zero: -10 percent of 25 gives 23.
int WithSkinBonus(int value, int percent) { return value + int(std::ceil(float(percent) / 100 * float(value))); }

SkinMgr SkinAssets::GetSkinMgr() const {
  SkinMgr skinMgr;
  skinMgr.Init(SkinInfos);
  return skinMgr;
}

void SkinMgr::Init(const std::vector<SkinInfo>& skins) {
  // Clearing first lets a second Init replace the skins; otherwise the same IDs would be reported
  // as duplicates.
  skinInfoDic.clear();
  for (const SkinInfo& skin : skins) {
    if (!skinInfoDic.emplace(skin.ID, skin).second) Fail("SkinInfos: \"{}\" stands twice", skin.ID);
  }
}

std::shared_ptr<const Texture> SkinMgr::GetTexture(const std::string& skinId) const {
  return LoadTexture("WeaponsSkin/" + GetResName(skinId));
}

std::vector<std::pair<std::string, std::string>> SkinMgr::GetSkinPropertyNameAndValue(const std::string& skinId) const {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const SkinBonus& bonus : GetSkinInfo(skinId).Bonuses()) {
    // The panels that show these put a percent sign after each, the multiplier's too.
    const float percent = bonus.percent ? bonus.value : bonus.value * 100;
    // Rounding matters because a float holds 0.29 only approximately, and cutting off the product
    // could show 28 instead of 29.
    lines.emplace_back(MainText(bonus.key), std::to_string(std::lround(percent)));
  }
  return lines;
}

std::string SkinMgr::GetUseSkinID(const std::string& gunId) const {
  return PlayerPrefsData::GetString(gunId + "SkinUse");
}

// Only the choice is stored, without a look at the owned list; SaveSkin records ownership
// separately.
void SkinMgr::SetUseSkinID(const std::string& gunId, const std::string& skinId) {
  PlayerPrefsData::SetString(gunId + "SkinUse", skinId);
}

void SkinMgr::SaveSkin(const std::string& gunId, const std::string& skinId) {
  PlayerPrefsData::AddToList(gunId + "SkinHas", skinId);
}

std::vector<std::string> SkinMgr::GetHasSkinID(const std::string& gunId) const {
  return PlayerPrefsData::GetList(gunId + "SkinHas");
}

bool SkinMgr::ContainSkinID(const std::string& gunId, const std::string& skinId) const {
  return Contains(GetHasSkinID(gunId), skinId);
}

}  // namespace game
