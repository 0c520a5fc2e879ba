/*
 * Keeps in the save which weapons and skins the player owns, what sits in the two slots of each
 * class, and the level of each weapon. Init has to run first, as it fills the entries that the
 * others read. Look-ups then build on each other: a slot gives an identifier, that gives the saved
 * level, and both together pick a row. Nothing is cached here, so a change counts from the next
 * read.
 */
#include "game/foundation/catalogues/ArsenalAssets.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/foundation/state/Global.h"
#include "game/foundation/state/PlayerPrefsData.h"

namespace game {
namespace {

// These names form the save keys, such as "RifleHas" or "SniperUse2", so a change to them would
// lose what players have stored. Any type but Rifle shares the sniper keys.
std::string ClassOf(GunType type) { return type == GunType::Rifle ? "Rifle" : "Sniper"; }
std::string OwnedKey(GunType type) { return ClassOf(type) + "Has"; }
std::string SlotKey(GunType type, int slot) { return ClassOf(type) + "Use" + std::to_string(slot); }

// The first owned skin is the default, and follows the table when that changes.
void InitSkins(const ArsenalInfo& weapon) {
  const std::string ownedKey = weapon.id + "SkinHas";
  const std::string useKey = weapon.id + "SkinUse";
  const std::string& standard = weapon.skinIds.front();
  auto owned = PlayerPrefsData::GetList(ownedKey);
  const bool known = PlayerPrefsData::HasKey(ownedKey);
  if (known && owned.front() == standard) return;
  // A player who wears the old default moves to the new one, and any other choice stays. With
  // skins A and B owned, A worn and C as the new default, C is worn and the list becomes C and B.
  if (!known || PlayerPrefsData::GetString(useKey) == owned.front()) PlayerPrefsData::SetString(useKey, standard);
  owned.front() = standard;
  PlayerPrefsData::SetString(ownedKey, Join(owned, ","));
}

}  // namespace

void ArsenalAssets::Init() {
  // Read once before the loop, because the first pass writes this very key and the second would
  // then leave out the sniper rifle.
  const bool firstRun = !PlayerPrefsData::HasKey(OwnedKey(GunType::Rifle));
  for (const auto& [type, gun] : {std::pair(GunType::Rifle, GunName::MP5), {GunType::Sniper, GunName::KAR98K}}) {
    if (firstRun) PlayerPrefsData::SetString(OwnedKey(type), IdOf(gun));
    if (!PlayerPrefsData::HasKey(SlotKey(type, 1))) PlayerPrefsData::SetString(SlotKey(type, 1), IdOf(gun));
  }
  for (const ArsenalInfo& weapon : arsenalInfos) InitSkins(weapon);
  for (const auto& [id, levels] : arsenalInfoLevelDic) {
    // Levels count from 1, and one that is already saved is left alone.
    if (!PlayerPrefsData::HasKey(id + "Level")) PlayerPrefsData::SetInt(id + "Level", 1);
  }
}

std::string ArsenalAssets::GetCurUseId(GunType type) const {
  const std::string id = GetCurEquipedId(type, Global::UseWeaponIndex);
  return id.empty() ? GetCurEquipedId(type, 1) : id;
}

// Turns an identifier back into its enumeration value, the reverse of IdOf: "2003" becomes
// GunName::M24.
GunName ArsenalAssets::GetCurUseName(GunType type) const { return GunName(ToInt(GetCurUseId(type))); }

const ArsenalInfo& ArsenalAssets::GetCurUseArsenalInfo(GunType type) const {
  // Types without slots of their own answer with the rifle in slot 1.
  const bool hasSlots = type == GunType::Rifle || type == GunType::Sniper;
  return Row(hasSlots ? GetCurUseId(type) : GetCurEquipedId(GunType::Rifle, 1));
}

std::string ArsenalAssets::GetCurEquipedId(GunType type, int slot) const {
  return PlayerPrefsData::GetString(SlotKey(type, slot));
}

GunName ArsenalAssets::GetCurEquipedName(GunType type, int slot) const {
  return GunName(ToInt(GetCurEquipedId(type, slot)));
}

const ArsenalInfo* ArsenalAssets::GetCurEquipedArsenalInfo(GunType type, int slot) const {
  return GetArsenalInfo(GetCurEquipedId(type, slot));
}

std::vector<std::string> ArsenalAssets::GetCurEquipIds(GunType type) const {
  std::vector ids{GetCurEquipedId(type, 1), GetCurEquipedId(type, 2)};
  // Only slot 2 is dropped when empty, so the list has one or two entries and slot 1 comes first.
  if (ids.back().empty()) ids.pop_back();
  return ids;
}

std::vector<std::string> ArsenalAssets::GetHasWeaponID(GunType type) const {
  return PlayerPrefsData::GetList(OwnedKey(type));
}

int ArsenalAssets::GetCurLevel(const std::string& id) const { return PlayerPrefsData::GetInt(id + "Level"); }

ArsenalInfoLevel ArsenalAssets::GetCurArsenalInfoLevel(const std::string& id) const {
  return GetArsenalInfoLevel(id, GetCurLevel(id));
}

ArsenalInfoLevel ArsenalAssets::GetCurUseArsenalInfoLevel(GunType type) const {
  return GetCurArsenalInfoLevel(GetCurUseId(type));
}

ArsenalInfoLevel ArsenalAssets::GetCurEquipedArsenalInfoLevel(GunType type, int slot) const {
  return GetCurArsenalInfoLevel(GetCurEquipedId(type, slot));
}

ArsenalInfoLevel ArsenalAssets::GetNextArsenalInfoLevel(const std::string& id) const {
  return GetArsenalInfoLevel(id, MaxLevel(id) ? 1 : GetCurLevel(id) + 1);
}

bool ArsenalAssets::MaxLevel(const std::string& id) const {
  const ArsenalInfoLevel* top = GetMaxLevelInfo(id);
  // An identifier without level rows has no top row and never counts as fully levelled.
  return top && GetCurLevel(id) >= top->level;
}

void ArsenalAssets::SaveWeapon(GunType type, const std::string& id) {
  // Other types are turned away here, since OwnedKey would file them among the sniper rifles.
  if (type == GunType::Rifle || type == GunType::Sniper) PlayerPrefsData::AddToList(OwnedKey(type), id);
}

void ArsenalAssets::SetUseGunID(GunType type, const std::string& id, int slot) {
  if (slot != 1 && slot != 2) return;
  // Turns 1 into 2 and 2 into 1.
  const int otherSlot = 3 - slot;
  // Both slots are read before either is written, as the swap below needs the old contents.
  const std::string displaced = GetCurEquipedId(type, slot);
  const std::string other = GetCurEquipedId(type, otherSlot);
  // A class's only equipped weapon stays in slot 1: no level could start with that slot empty.
  if (displaced == id || (other == id && displaced.empty())) return;
  PlayerPrefsData::SetString(SlotKey(type, slot), id);
  // The displaced weapon moves over in a swap or into a free slot. With A and B equipped, B into
  // slot 1 gives B and A; with only A, C into slot 1 gives C and A. With A and B, C into slot 1
  // simply replaces A.
  if (other == id || other.empty()) PlayerPrefsData::SetString(SlotKey(type, otherSlot), displaced);
}

void ArsenalAssets::LevelUp(const std::string& id) {
  // There is no upper limit here, so a caller has to ask MaxLevel first.
  Log::Info("成功升级至：{}", PlayerPrefsData::AddInt(id + "Level", 1));
}

}  // namespace game
