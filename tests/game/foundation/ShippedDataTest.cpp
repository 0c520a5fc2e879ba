/*
 * Checks the shipped tables and templates against the rules that the code relies on, so that a
 * change to the data which breaks one fails here. ShippedData launches the game, reads the tables
 * once for each test and looks up texts, sprites and skins by the ids in the rows.
 * ShippedTemplates starts a whole game instead, because it creates zombies and explosions and
 * looks at their objects. A new row in a table is covered by the loops, but lists of ids written
 * out here have to be changed by hand.
 */
#include <set>

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/Config.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/level/obstacles/ExplosiveBarrelScript.h"
#include "game/level/zombies/ZombieEvent.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// The rules that the code takes for granted of the tables.
struct ShippedData : GameTest {
  // The game is launched before the tables are read. They are held by the fixture, so the checks
  // use this set and not the one behind Tables().
  ShippedData() {
    Launch();
    tables = ReadTables();
  }

  void ExpectText(LanguageModel group, const std::string& key) {
    EXPECT_TRUE(tables.languageAssets.allLanguageDic[group].contains(key)) << NameOf(group) << " " << key;
  }
  static void ExpectSprite(const std::string& name) { EXPECT_TRUE(Sprite::Find(name)) << name; }
  bool HasSkin(const std::string& gun, const std::string& skin) const {
    return Contains(tables.arsenalAssets.Row(gun).skinIds, skin);
  }

  TableSet tables;
};

TEST_F(ShippedData, EveryTextIsThereInEveryLanguageWithItsPlaceholder) {
  for (const auto& [group, texts] : tables.languageAssets.allLanguageDic) {
    for (const auto& [key, text] : texts) {
      // The loop runs over the numeric values from 0 to Russian, so a language placed after
      // Russian in the enum would not be covered.
      for (int language = 0; language <= int(LanguageType::Russian); ++language) {
        const std::string& words = text.In(LanguageType(language));
        EXPECT_FALSE(Trim(words).empty()) << key << " " << language;
        // English sets the standard: a translation must have {0} exactly when the English text has
        // it, or a number would be lost or a bare {0} shown.
        EXPECT_EQ(words.find("{0}") == words.npos, text.English.find("{0}") == words.npos) << key << " " << language;
      }
    }
  }
}

// Splits the weapons into those sold for gold and those obtained elsewhere, and checks that each
// step in level is a gain.
TEST_F(ShippedData, EveryWeaponAndPropCanBeHadShownAndLevelled) {
  std::set<std::string> forGold, elsewhere;
  for (const ArsenalInfo& row : tables.arsenalAssets.arsenalInfos) {
    SCOPED_TRACE(row.id);
    for (const char* suffix : {"Name", "Des"}) ExpectText(LanguageModel::Weapon, row.id + suffix);
    ExpectSprite(row.resName);
    for (const std::string& skin : row.skinIds) {
      // The name is looked up before the empty id is skipped, so GetResName has to cope with an
      // empty id as well. Goods rows rely on that.
      const std::string& resName = tables.skinMgr.GetResName(skin);
      if (skin.empty()) continue;
      ExpectText(LanguageModel::Skin, skin);
      ExpectSprite(resName);
    }
    // Props share this table with the guns. Their only skin id is the empty string, their numeric
    // id doubles as PropType, and they must be unlocked by level 40, the last one. They take no
    // part in the checks of price and level below.
    if (row.Kind() == ArsenalType::Goods) {
      EXPECT_EQ(row.skinIds, std::vector<std::string>{""});
      EXPECT_LE(PropAssets::GetNeetCompleteLevel(PropType(ToInt(row.id))), 40);
      continue;
    }
    (row.price > 0 ? forGold : elsewhere).insert(row.id);
    // Starts at 2 because each level is compared with the one before it. Damage and price must
    // both rise strictly; a gun with a single level has nothing to compare.
    for (int level = 2; level <= tables.arsenalAssets.GetMaxLevelInfo(row.id)->level; ++level) {
      const auto before = tables.arsenalAssets.GetArsenalInfoLevel(row.id, level - 1);
      const auto after = tables.arsenalAssets.GetArsenalInfoLevel(row.id, level);
      EXPECT_TRUE(after.damage > before.damage && after.price > before.price) << level;
    }
  }
  EXPECT_EQ(forGold, (std::set<std::string>{"1003", "1004", "2002", "2003"}));
  EXPECT_EQ(elsewhere, (std::set<std::string>{"1001", "1002", "1005", "2001"}));
  // A negative price keeps this gun out of the gold group; it is the one that WeaponPacks
  // contains.
  EXPECT_LT(tables.arsenalAssets.Row("1005").price, 0);
  for (const PropInfo& prop : tables.propAssets.propInfos) {
    // Read these two lines as "if the id is this one, then the rest must hold"; rows with other
    // ids pass at once.
    EXPECT_TRUE(prop.id != "3004" || (prop.damage >= 4 && prop.fireRate > 0 && prop.clip > 0));
    EXPECT_TRUE(prop.id != "3002" || prop.duration > 5);
  }
}

TEST_F(ShippedData, ThePacksHoldWhatTheirPanelsShow) {
  const StoreAssets& store = tables.storeAssets;
  // The skins named by constants or by literal ids must belong to the guns they are meant for,
  // since a pack refers to both.
  EXPECT_TRUE(HasSkin("1001", Config::MP5_SKIN_ID) && HasSkin("2001", Config::KAR98K_SKIN_ID));
  EXPECT_TRUE(HasSkin("1002", "100202") && HasSkin("1002", "100203"));
  EXPECT_EQ(store.GetStoreInfoPacks(PacksName::WeaponPacks).weaponID.at(0), "1005");
  // A pack writes a skin as gun and skin joined by a colon. Skins() gives the same as pairs, which
  // the loop below takes apart.
  EXPECT_EQ(store.GetStoreInfoPacks(PacksName::GoldBenelliM4Packs).skinID.at(0), "1002:100203");
  std::vector<std::string> guns;
  for (const auto& [gun, skin] : store.GetStoreInfoPacks(PacksName::NewPlayerPacks).Skins()) {
    // The skins in this pack must differ from the two named in Config, so that the pack does not
    // repeat them.
    EXPECT_TRUE(HasSkin(gun, skin) && skin != Config::MP5_SKIN_ID && skin != Config::KAR98K_SKIN_ID);
    guns.push_back(gun);
  }
  EXPECT_EQ(guns, (std::vector<std::string>{"1001", "1002", "2001"}));
  constexpr int kVouchersADay = 666;
  for (int id = 10001; id <= 10007; ++id) {
    const StoreInfoPacks& pack = store.GetStoreInfoPacks(std::to_string(id));
    // The discount may exceed neither the price nor 666: a price of 500 limits it to 500, a price
    // of 1000 to 666.
    EXPECT_TRUE(pack.clamp >= 1 && pack.coucherDiscount <= std::min(kVouchersADay, pack.coucherPrice)) << id;
  }
}

// Offers must be sorted by content, and those with packsSize 0 must come two by two with nothing
// in between.
TEST_F(ShippedData, OffersAscendInPairsAndEachPropHasTwoBundles) {
  const StoreAssets& store = tables.storeAssets;
  for (const int kind : {kGoldOffers, kDiamondOffers}) {
    const auto offers = store.GetStoreInfo(kind);
    EXPECT_GE(offers.size(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(offers, {}, &StoreInfo::content));
    // True after the first half of a pair. Sizes 0, 0, 1 open and close a pair and pass; 0, 1
    // fails inside the loop, and a lone 0 at the end fails after it.
    bool pairIsOpen = false;
    for (const StoreInfo& offer : offers) {
      ExpectSprite(offer.iconName);
      EXPECT_FALSE(pairIsOpen && offer.packsSize != 0) << offer.id;
      pairIsOpen = offer.packsSize == 0 && !pairIsOpen;
    }
    EXPECT_FALSE(pairIsOpen);
  }
  for (const char* prop : {"3001", "3002", "3003", "3005", "3006", "3007"})
    EXPECT_EQ(store.GetStoreInfo(prop).size(), 2);
  for (const char* id : {"10001", "10002"}) {
    EXPECT_TRUE(store.storeInfoAdsDict.contains(id) && store.storeInfoRemoveAdsDict.contains(id));
  }
  EXPECT_TRUE(tables.gameConfig.HasAds);
}

TEST_F(ShippedData, EveryCharacterAndZombieHasItsTextsAndPictures) {
  EXPECT_EQ(tables.roleAssets.roleInfos.size(), 5);
  for (const RoleInfo& role : tables.roleAssets.roleInfos) {
    for (const char* suffix : {"Name", "About", "Saying"}) ExpectText(LanguageModel::Role, role.id + suffix);
    for (const std::string& talent : role.talentIds) ExpectText(LanguageModel::Role, "Talent" + talent);
    ExpectSprite(role.iconGray);
    ExpectSprite(role.iconLight);
    // The lookup of the lobby pose is part of the check: a character without a usable camera angle
    // would fail here.
    EXPECT_GT(tables.roleAssets.GetShowRoleInfo(role.id).cameraFOV, 0);
  }
  for (const ZombieCharacter& zombie : tables.zombieCharacterAssets.zombieCharacters) {
    EXPECT_TRUE(Templates::Exists("Zombie/" + zombie.ID)) << zombie.ID;
    // Zombies without PopupInfo need no name or description, but their template has already been
    // checked above.
    if (zombie.PopupInfo == kZero) continue;
    for (const char* suffix : {"Name", "Des"}) ExpectText(LanguageModel::Zombie, zombie.ID + suffix);
  }
}

TEST_F(ShippedData, EveryLevelCanBePlayedAndEveryChapterOpened) {
  // A copy, because the first defend mode level is added to it and has to obey the same rules.
  auto levels = tables.dataAssetsManager2.levelCfgs;
  levels.push_back(tables.playingMethodConfig.defendModeConfig.front());
  for (const LevelCfg2& level : levels) {
    SCOPED_TRACE(level.LvID);
    EXPECT_TRUE(level.GunType != GunType::Pistol && level.ArmamentInfo.empty());
    EXPECT_EQ(level.StarCondition.GetCondition().size(), 2);
    EXPECT_LE(level.Weather, tables.weatherAssets.WeatherInfo.size());
    std::set<int> waves;
    for (const auto& point : level.ZombieWaveInfos.zombieWaveInfos) waves.insert(point.wave);
    // A zombie with InWave below 1 belongs to the first wave.
    for (const auto& zombie : level.ZombieInfos.zombieInfos) waves.insert(std::max(1, zombie.InWave));
    // The waves must run from 1 without a gap. For {1, 2, 3} the last equals the count; for {1, 3}
    // it is 3 against a count of 2, which fails.
    EXPECT_TRUE(*waves.begin() == 1 && *waves.rbegin() == std::ssize(waves));
    // The last rule is for levels with rockets or vehicles alone: they need an NPC that is not
    // excluded, or else a limit on runaways.
    if (level.GunType != GunType::Rocket && !level.HasVehicles) continue;
    // all_of is true for an empty list, so a level without NPCs counts as having no prey.
    const bool hasPrey = !std::ranges::all_of(level.NPCInfos.NPCInfo, &NPCInfo::Exclude);
    EXPECT_TRUE(hasPrey || level.DefendPoint.RunAwayCount > 0);
  }
  for (const ChapterInfo& chapter : tables.dataAssetsManager2.chapterInfo) {
    // The first chapter must need no stars, and the third at most 44, which is 22 for each chapter
    // before it.
    EXPECT_LE(chapter.needStar, 22 * (chapter.chapter - 1));
  }
}

TEST_F(ShippedData, EachOfTheFortyLevelsHasItsPictureAndItsStory) {
  const auto& levels = tables.dataAssetsManager2.levelCfgs;
  ASSERT_EQ(levels.size(), 40);
  for (int level = 1; level <= 40; ++level) {
    ExpectSprite(fmt::format("level_{}", level));
    ExpectText(LanguageModel::Level, fmt::format("LevelDes{}", level));
    ExpectText(LanguageModel::Chapter, fmt::format("ChapterName{}", ChapterOf(level)));
    // The last level of a chapter must have a boss. Levels count from 1 and the vector from 0,
    // hence the subtraction.
    EXPECT_TRUE(level % kLevelsPerChapter != 0 || !levels[level - 1].BossInfos.bossInfos.empty()) << level;
  }
}

// The same of the templates, which need the main scene to come to life in.
using ShippedTemplates = GameTest;

// Creates each zombie in a running game and checks how its colliders are divided between the root
// and the body parts.
TEST_F(ShippedTemplates, AZombieHasARootBoxThatShotsPassAndBodyPartsThatTheyHit) {
  PrepareVeteran(1);
  LaunchGame();
  for (const ZombieCharacter& row : Tables().zombieCharacterAssets.zombieCharacters) {
    SCOPED_TRACE(row.ID);
    const Ref<Object> zombie = Instantiate("Zombie/" + row.ID);
    // The search has to meet the root's own box first; code that takes the first collider in the
    // tree would otherwise get a body part.
    const auto first = zombie->FindInTree<Collider>(Search::All);
    EXPECT_TRUE(first.As<BoxCollider>() && &first->Owner() == &*zombie && zombie->layer == "Ignore");
    int pelvises = 0;
    for (const auto& hitBox : zombie->FindAllInTree<ZombieEvent>(Search::All)) {
      EXPECT_TRUE(hitBox->Find<Collider>() && hitBox->Owner().layer == "Zombie") << hitBox->Name();
      // The comparison adds 1 or 0. Exactly one pelvis is allowed, so that a search for that part
      // has one answer.
      pelvises += hitBox->part == PlayerPart::Pelvis;
    }
    EXPECT_EQ(pelvises, 1);
  }
}

TEST_F(ShippedTemplates, AnExplosionHasNoColliderAndOutlivesItsBlast) {
  PrepareVeteran(1);
  LaunchGame();
  for (const std::string prop : {"Grenade", "Rocket", "HeavyMachine"}) {
    const Ref<Object> explosion = Instantiate("Props/" + prop + "_Explosive");
    EXPECT_FALSE(explosion->FindInTree<Collider>(Search::All)) << prop;
    // The blast is launched by hand, and 0.2 seconds later the object must still exist and be
    // active. The Ref is tested first because it reads as false once its object is destroyed.
    explosion->Get<ExplosiveBarrelScript>()->LaunchExplosive(0, 1);
    RunFor(0.2F);
    EXPECT_TRUE(explosion && explosion->IsActive()) << prop;
  }
}

}  // namespace
}  // namespace game
