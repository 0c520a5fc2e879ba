#pragma once

#include "game/foundation/catalogues/Rows.h"

namespace game {

struct ZombieCharacter {
  void Describe(Fields& fields);

  bool IsOrdinary() const { return ZombieType == 1; }
  bool HasOwnSpeed() const { return ZombieType == 2 || IsBig(); }
  bool IsBig() const { return ZombieType == 3; }

  // Chapters beyond a list use its last entry.
  int HpIn(int chapter) const { return Entry(HPs, chapter); }
  int DamageIn(int chapter) const { return Entry(Damages, chapter); }
  float DamageRateIn(int chapter) const { return Entry(DamageRates, chapter); }

  std::string ID;  // also the name of its template
  int ZombieType = 0;
  Vec3 PopupInfo;  // its place on its first-encounter card; zero for no card
  std::string Name;
  std::string Property;
  float MoveSpeed = 0;
  int Headshot = 0;
  float BeattackTime = 0;  // seconds that a hit stops it
  int Explosion = 0;       // 1: it explodes when it dies
  std::vector<int> HPs;
  std::vector<int> Damages;
  std::vector<float> DamageRates;  // seconds between strikes
  float StopDistance = 0;
  std::string IdleName;
  std::string AttName;

 private:
  template <class T>
  static T Entry(const std::vector<T>& byChapter, int chapter) {
    return byChapter[std::clamp(chapter, 1, int(byChapter.size())) - 1];
  }
};

class ZombieCharacterAssets {
 public:
  void Describe(Fields& fields);

  const ZombieCharacter* GetZombieCharacter(const std::string& id) const { return FindRow(zombieCharacterDic, id); }
  // Throws for an unknown identifier.
  const ZombieCharacter& Row(const std::string& id) const {
    return Lookup(zombieCharacterDic, id, "DataAssets/ZombieCharacters.json row");
  }
  std::vector<std::string> GetNormalZombieID() const;

  std::vector<ZombieCharacter> zombieCharacters;

 private:
  RowsById<ZombieCharacter> zombieCharacterDic;
};

}  // namespace game
