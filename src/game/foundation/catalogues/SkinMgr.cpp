#include "game/foundation/catalogues/SkinMgr.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/Strings.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"

namespace game {

void SkinInfo::Describe(Fields& fields) {
  fields.Required("ID", ID)("SkinName", SkinName)("ResName", ResName)("Price", Price);
  fields("Damage", Damage)("Clip", Clip)("ReloadRate", ReloadRate)("StabilizeValue", StabilizeValue);
  fields("ZoomSpeed", ZoomSpeed)("RateFire", RateFire)("Headshoot", Headshoot);
}

SkinMgr SkinAssets::GetSkinMgr() const {
  SkinMgr skinMgr;
  skinMgr.Init(SkinInfos);
  return skinMgr;
}

void SkinMgr::Init(const std::vector<SkinInfo>& skins) {
  skinInfoDic.clear();
  for (const SkinInfo& skin : skins) {
    if (!skinInfoDic.emplace(skin.ID, skin).second) Fail("SkinInfos: \"{}\" stands twice", skin.ID);
  }
}

std::shared_ptr<const Texture> SkinMgr::GetTexture(const std::string& skinId) const {
  return LoadTexture("WeaponsSkin/" + GetResName(skinId));
}

std::vector<std::pair<std::string, std::string>> SkinMgr::GetSkinPropertyNameAndValue(const std::string& skinId) const {
  const SkinInfo& skin = GetSkinInfo(skinId);
  const std::pair<const char*, int> bonuses[] = {
      {"Damage", skin.Damage},
      {"Clip", skin.Clip},
      {"ReloadRate", skin.ReloadRate},
      {"StabilizeValue", skin.StabilizeValue},
      {"ZoomSpeed", skin.ZoomSpeed},
      {"FireRate", skin.RateFire},
      {"HeadshootMultiply", int(std::lround(skin.Headshoot * 100))},
  };
  std::vector<std::pair<std::string, std::string>> lines;
  for (const auto& [key, percent] : bonuses) {
    if (percent != 0) lines.emplace_back(MainText(key), std::to_string(percent));
  }
  return lines;
}

std::string SkinMgr::GetUseSkinID(const std::string& gunId) const {
  return PlayerPrefsData::GetString(gunId + "SkinUse");
}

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
