/*
 * Tests the shared helpers of the game in a launched world: object pools, sounds, weapon skins,
 * time strings and texts. The fixture launches first, then adopts the built-in tables, which the
 * skin and text tests reach through Tables(), and adds a PoolManager to a new object. Errors that
 * a test provokes on purpose are removed with TakeErrors and compared in full or by their ending.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/state/SettingInfo.h"
#include "game/foundation/tables/TableFiles.h"
#include "game/foundation/texts/Texts.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The template Thing is empty, which is enough because the pool tests look at the identity and the
// active state of objects alone.
struct Kits : GameTest {
  Kits() {
    assets.Write("Templates/Test/Thing.json", "{}");
    Launch();
    AdoptTables(ReadTables());
    pools = NewObject("Pools")->Add<PoolManager>();
  }

  Ref<PoolManager> pools;
};

TEST_F(Kits, APoolHandsBackTheOldestAndNeverOneObjectTwice) {
  // The first Get names the folder too; once the pool exists, the name is enough.
  const auto first = pools->Get("Test", "Thing"), second = pools->Get("Thing");
  // The first object is given back twice but may be handed out once: the next three calls give
  // first, second and then a new object.
  for (const auto& object : {first, first, second}) pools->Save(object);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pools->Get("Thing"), first);
  EXPECT_EQ(pools->Get("Thing"), second);
  const auto third = pools->Get("Thing");
  EXPECT_TRUE(third != first && third != second && first->IsActive());

  EXPECT_FALSE(pools->Get("Test", "Nothing"));
  EXPECT_EQ(TakeErrors(), (Lines{"预制体为null:Nothing", "找不到对象池：Nothing"}));
}

TEST_F(Kits, ADelayedReturnSparesADestroyedObjectAndTheNextUser) {
  const auto reused = pools->Get("Test", "Thing"), destroyed = pools->Get("Thing"), left = pools->Get("Thing");
  // These returns fall due a second later. By then one object is destroyed, one is back in use and
  // one is still waiting.
  for (const auto& object : {reused, destroyed, left}) pools->Save(object, 1);
  destroyed->Destroy();
  // An immediate return followed by a new Get leaves the earlier delayed return pending. It must
  // not take the object from its new user.
  pools->Save(reused);
  ASSERT_EQ(pools->Get("Thing"), reused);
  RunFor(1.1F);
  EXPECT_TRUE(reused->IsActive() && !left->IsActive());
}

TEST_F(Kits, ASecondSingletonDestroysItself) {
  const auto second = NewObject("Second")->Add<PoolManager>();
  // The second manager is gone after these frames, so its Ref reads as false.
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(PoolManager::Ins(), pools);
}

TEST_F(Kits, SoundsReuseIdleSourcesAndObeyTheSwitch) {
  Instantiate("Manager/MainMgr");
  PlaySound("GoodClick");
  PlaySound("GoodClick");
  // Both clips have ended by now, so the next click can take an idle source and the count stays at
  // two.
  RunFor(3);
  PlaySound("GoodClick");
  PlaySound("Nothing");
  SettingInfo::Current().HasAudio = false;
  PlaySound("GoodClick");
  // With the switch off the name is not even looked up, so this unknown sound adds no error.
  PlaySound("Unheard");
  const auto sources = FindAllInWorld<AudioSource>();
  ASSERT_EQ(sources.size(), 2);
  EXPECT_TRUE(sources[0]->IsPlaying() && !sources[1]->IsPlaying());
  EXPECT_EQ(TakeErrors(), Lines{"找不到Audio：Nothing"});
}

TEST_F(Kits, TwoWeaponsKeepTheirOwnSkins) {
  std::vector<Ref<MeshRenderer>> shown;
  for (const char* skin : {"100102", "100103"}) {
    const auto gun = Instantiate(Document::Parse(R"({"model": "Weapons/mp5"})", "gun"), "Gun");
    // If both guns shared one material, the second call would repaint the first gun too.
    CommonKit::SetWeaponSkin(gun->FindAllInTree<MeshRenderer>(), skin);
    shown.push_back(gun->FindInTree<MeshRenderer>());
  }
  EXPECT_EQ(shown[0]->materials[0].texture, Tables().skinMgr.GetTexture("100102"));
  EXPECT_EQ(shown[1]->materials[0].texture, Tables().skinMgr.GetTexture("100103"));
}

TEST_F(Kits, TimesAndTextsReadAsThePlayerExpects) {
  // Whole days are dropped, so 53 hours read as 5h. Leading zero units are left out but later ones
  // stay, as in 1h0m0s, and zero or negative spans give an empty string.
  const std::pair<TimeSpan, const char*> spans[] = {
      {48h + 5h + 3min + 9s, "5h3m9s"}, {1h, "1h0m0s"}, {61s, "1m1s"}, {45s, "45s"}, {0s, ""}, {-5s, ""}};
  for (const auto& [span, text] : spans) EXPECT_EQ(CommonKit::GetTimeStr(span), text);

  Tables().languageAssets.languageType = LanguageType::ChineseTraditional;
  EXPECT_EQ(CommonKit::GetTimeStr(1h), "1時0分0秒");
  EXPECT_EQ(MainText("Damage"), "傷害");
  EXPECT_EQ(MainText("1001Name"), "1001Name") << "it stands in another group";
  const Lines errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].ends_with(R"(}: languageCfgs: there is no text "1001Name")")) << errors[0];
}

}  // namespace
}  // namespace game
