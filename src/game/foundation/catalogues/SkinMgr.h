#pragma once

#include <memory>

#include "game/foundation/catalogues/Rows.h"

namespace engine {
class Texture;
}

namespace game {

// A bonus of a skin: the key of its name among the Main texts, and its value. All are whole percents but the
// head-shot multiplier, which is added to the gun's as it is.
struct SkinBonus {
  std::string_view key;
  float value = 0;
  bool percent = true;
};

struct SkinInfo {
  void Describe(Fields& fields);
  // Those that are not zero, in the order in which every panel lists them.
  std::vector<SkinBonus> Bonuses() const;

  std::string ID;
  std::string SkinName;
  std::string ResName;  // of its texture and icon
  // Bonuses in percent.
  int Damage = 0;
  int Clip = 0;
  int ReloadRate = 0;
  int StabilizeValue = 0;
  int ZoomSpeed = 0;
  int RateFire = 0;
  float Headshoot = 0;  // added to the multiplier
  int Price = 0;        // diamonds
};

// `value` raised by a skin's whole `percent`, rounded up. The product is taken in single precision, which makes 30% of
// 50 come to 16, so the clip that a fight gives and the one that the bar shows must both come from here.
int WithSkinBonus(int value, int percent);

struct WeaponSkinInfo {
  std::string ID;
  std::string Name;
  std::vector<std::string> SkinID;
};

// The skins, and which of them each weapon owns and wears.
class SkinMgr {
 public:
  void Init(const std::vector<SkinInfo>& skins);

  const SkinInfo& GetSkinInfo(const std::string& skinId) const {
    return Lookup(skinInfoDic, skinId, "DataAssets/Skin.json row");
  }
  const SkinInfo& GetUseSkinInfo(const std::string& gunId) const { return GetSkinInfo(GetUseSkinID(gunId)); }
  const std::string& GetSkinName(const std::string& skinId) const { return GetSkinInfo(skinId).SkinName; }
  const std::string& GetResName(const std::string& skinId) const { return GetSkinInfo(skinId).ResName; }
  std::shared_ptr<const Texture> GetTexture(const std::string& skinId) const;
  std::shared_ptr<const Texture> GetUseSkinTexture(const std::string& gunId) const {
    return GetTexture(GetUseSkinID(gunId));
  }
  // The skin's bonuses in the player's language, each value a percentage without its sign.
  std::vector<std::pair<std::string, std::string>> GetSkinPropertyNameAndValue(const std::string& skinId) const;

  std::string GetUseSkinID(const std::string& gunId) const;
  void SetUseSkinID(const std::string& gunId, const std::string& skinId);
  void SaveSkin(const std::string& gunId, const std::string& skinId);
  std::vector<std::string> GetHasSkinID(const std::string& gunId) const;
  std::vector<std::string> GetHasSkinID(GunName gun) const { return GetHasSkinID(IdOf(gun)); }
  bool ContainSkinID(const std::string& gunId, const std::string& skinId) const;

 private:
  RowsById<SkinInfo> skinInfoDic;
};

struct SkinAssets {
  void Describe(Fields& fields) { fields.Required("SkinInfos", SkinInfos); }

  SkinMgr GetSkinMgr() const;

  std::vector<SkinInfo> SkinInfos;
};

}  // namespace game
