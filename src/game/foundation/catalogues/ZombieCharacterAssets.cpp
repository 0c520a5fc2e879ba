/*
 * Reads the zombie rows into a list and a dictionary by ID, and picks the ordinary ones out in
 * list order.
 */
#include "game/foundation/catalogues/ZombieCharacterAssets.h"

namespace game {

void ZombieCharacter::Describe(Fields& fields) {
  fields.Required("ID", ID)("ZombieType", ZombieType)("PopupInfo", PopupInfo)("Name", Name)("Property", Property);
  fields("MoveSpeed", MoveSpeed)("Headshot", Headshot)("BeattackTime", BeattackTime)("Explosion", Explosion);
  fields("HPs", HPs)("Damages", Damages)("DamageRates", DamageRates)("StopDistance", StopDistance);
  fields("IdleName", IdleName)("AttName", AttName);
  // Entry clamps the chapter to 1 up to the list's size and subtracts one, which needs at least
  // one element. With three HPs, chapter 5 reads the third.
  fields.Check(!HPs.empty() && !Damages.empty() && !DamageRates.empty(), "HPs, Damages and DamageRates need an entry");
}

void ZombieCharacterAssets::Describe(Fields& fields) {
  ReadRows(fields, "zombieCharacters", zombieCharacters, zombieCharacterDic, &ZombieCharacter::ID);
}

std::vector<std::string> ZombieCharacterAssets::GetNormalZombieID() const {
  std::vector<std::string> ids;
  for (const ZombieCharacter& zombie : zombieCharacters) {
    if (zombie.IsOrdinary()) ids.push_back(zombie.ID);
  }
  return ids;
}

}  // namespace game
