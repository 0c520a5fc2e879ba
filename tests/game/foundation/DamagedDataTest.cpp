/*
 * Runs the game on damaged text sheets, scenes and tables and checks the wording of the errors
 * that result. The two tests on texts write altered files through assets before PrepareSave
 * launches the game, and collect the errors afterwards with TakeErrors. The later tests change a
 * string in memory and pass it to Instantiate or ReadTables, where ErrorOf catches the failure on
 * the spot. All checks run inside or after PrepareSave, because the text and table lookups need a
 * launched game.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/foundation/texts/Texts.h"
#include "game/support/GameTest.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using DamagedData = GameTest;

// Any of the sheets that share a group may be the one that lost a text, so each is named.
TEST_F(DamagedData, AMissingTextNamesEverySheetThatHoldsItsGroup) {
  // The AssetFolders object lives no longer than this lambda, so the shipped sheet is read and
  // parsed before its altered copy is written.
  Json figures = [] {
    const AssetFolders shipped;
    return Json::parse(ReadAsset("DataAssets/Language/Figures.json"));
  }();
  // The group is emptied but its key stays, so Figures.json still counts as a sheet that holds
  // zombieLanguages and can be named in the error.
  figures["zombieLanguages"] = Json::array();
  assets.Write("DataAssets/Language/Figures.json", figures.dump());
  PrepareSave([] {
    EXPECT_EQ(GetText(LanguageModel::Zombie, "20001Name"), "20001Name");
    EXPECT_EQ(MainText("Nowhere"), "Nowhere");
  });
  // One sheet holds zombieLanguages and is named by its plain path. The group languageCfgs is
  // spread over nine, which the message puts in braces. A missing text reads as its own key.
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                              R"(DataAssets/Language/Figures.json: zombieLanguages: there is no text "20001Name")",
                              "DataAssets/Language/{Arsenal.json, Common.json, Hud.json, Lobby.json, Results.json, "
                              "Start.json, Store.json, Weapons.json, Zombies.json}: languageCfgs: "
                              R"(there is no text "Nowhere")"}));
}

// The key may be the fault of the template that shows it, and the start screen reads one sheet alone.
TEST_F(DamagedData, AMissingTextNamesTheTemplateThatAsksForIt) {
  // The component LanguageText supplies the key, so the error must lead back to the field
  // LanguageText/content of this template.
  assets.Write("Templates/Test/Asker.json", R"({"Text": {}, "LanguageText": {"content": "Elsewhere"}})");
  assets.Write("DataAssets/Language/Start.json", "{}");
  PrepareSave([this] {
    Instantiate("Test/Asker");
    Frames();
    EXPECT_EQ(ReadStartTexts().GetValue(LanguageModel::Main, "Tagline"), "Tagline");
  });
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2);
  // The comparison starts at the brace that closes the list of sheets, so the list itself may
  // change without breaking this test.
  EXPECT_TRUE(errors[0].ends_with(R"(}: languageCfgs: there is no text "Elsewhere", which )"
                                  "Templates/Test/Asker.json: LanguageText/content asks for"))
      << errors[0];
  EXPECT_EQ(errors[1], R"(DataAssets/Language/Start.json: languageCfgs: there is no text "Tagline")");
}

// Scene faults come from Instantiate and table faults from ReadTables, yet both must name the
// file, the path within it and the wrong value.
TEST_F(DamagedData, APoolOrTableRowThatTheFileNamesWronglyIsItsError) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"PoolManager": {"pools": {"Bullet": "Pools/Bullet"}}})",
       R"(Scenes/Damaged0.json: PoolManager: pools: there is no "SniperBullet", which the game uses)"},
      {R"({"PacksItem": {"pack": "-1"}})", R"(Scenes/Damaged1.json: PacksItem/pack: there is no pack "-1")"},
  };
  PrepareSave([&] {
    for (int index = 0; const auto& [json, expected] : cases) {
      // The name given to Parse is what the error opens with: the first case becomes
      // Scenes/Damaged0.json and the second Scenes/Damaged1.json, as in the expected texts.
      const Document damaged = Document::Parse(json, fmt::format("Scenes/Damaged{}.json", index++));
      // The expected text is a prefix; the real message may go on after it.
      EXPECT_EQ(ErrorOf([&] { Instantiate(damaged, "Damaged"); }).substr(0, expected.size()), expected);
    }
    std::string roles = ReadAsset("DataAssets/Role.json");
    // 12 is the length of "role_10001" with its two quotes, as 5 is for "mp5" below. If the text
    // were no longer in the table, find would give npos and replace would throw std::out_of_range.
    roles.replace(roles.find("\"role_10001\""), 12, "\"nobody\"");
    EXPECT_EQ(ErrorOf([&] {
                ReadTables({{"Role", roles}});
              }),
              R"(Role.json: roleInfos/0: iconLight: there is no sprite "nobody")");
    std::string arsenal = ReadAsset("DataAssets/Arsenal.json");
    arsenal.replace(arsenal.find("\"mp5\""), 5, "\"nobody\"");
    EXPECT_EQ(ErrorOf([&] {
                ReadTables({{"Arsenal", arsenal}});
              }),
              R"(Arsenal.json: arsenalInfos/0: resName: there is no sprite "nobody")");
  });
}

// The game would find such a row only as it shows it, and then name the other table, or none.
TEST_F(DamagedData, ARowThatDoesNotFitTheOtherTablesIsFoundAtLoad) {
  // The columns are the table, the text to find, its replacement and the full error. The text must
  // be long enough that its first occurrence is the row meant: the bracket in ["100101" picks the
  // head of a list of skins, hence skinIds/0 in the error.
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {"Arsenal", R"("id": "1001")", R"("id": "0")",
       R"(Arsenal.json: arsenalInfos/0/id: there is no text "0Name" for it in DataAssets/Language/Weapons.json: )"
       "weaponLanguages"},
      {"Arsenal", R"(["100101")", R"(["odd")",
       R"(Arsenal.json: arsenalInfos/0/skinIds/0: there is no row "odd" in DataAssets/Skin.json: SkinInfos)"},
      {"Store", R"("id": "30001")", R"("id": "-1")",
       R"(Store.json: storeInfos/5/id: there is no text "DiamondName-1" for it in DataAssets/Language/Store.json: )"
       "storeLanguages"},
      {"Store", R"(["1005"])", R"(["odd"])",
       R"(Store.json: storeInfoPacks/0/weaponID/0: there is no row "odd" in DataAssets/Arsenal.json: arsenalInfos)"},
      {"Store", R"("id": "10001", "name": "No interstitials")", R"("id": "-1", "name": "No interstitials")",
       R"(Store.json: storeInfoRemoveAds: there is no row "10001", which the game needs)"},
      {"Skin", R"("mp5_standard")", R"("")", "Skin.json: SkinInfos/1: ResName: there is no picture WeaponsSkin/.png"},
      {"Role", R"("id": "10001", "rolePosition")", R"("id": "0", "rolePosition")",
       R"(Role.json: startUIShowRoleInfos: there is no pose for the lobby of "10001")"},
  };
  PrepareSave([&] {
    for (const auto& [table, from, to, expected] : cases) {
      std::string damaged = ReadAsset(fmt::format("DataAssets/{}.json", table));
      // Without this check a changed table would make replace throw, with no hint which case is
      // out of date.
      ASSERT_NE(damaged.find(from), std::string::npos) << from;
      damaged.replace(damaged.find(from), from.size(), to);
      const TableTexts replacement{{table, damaged}};
      // One table is replaced and the rest are read as shipped, so the error comes from the
      // mismatch between them.
      EXPECT_EQ(ErrorOf([&] { ReadTables(replacement); }), expected);
    }
  });
}

}  // namespace
}  // namespace game
