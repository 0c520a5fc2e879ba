/*
 * Runs a small shop whose architecture sets up a model, carries an event and executes a command,
 * and checks that a second launch starts afresh.
 */
#include "engine/framework/Architecture.h"

#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

struct Purse : ArchitectureModel {
  void OnInit() override { gold += 10; }
  int gold = 0;
};

struct Shop : ArchitectureOf<Shop> {
  void Init() override { RegisterModel<Purse>(std::make_unique<Purse>()); }
};

struct Paid {
  int price;
};

struct Pay : Command<int> {
  int OnExecute(Architecture& shop) override {
    shop.SendEvent(Paid{3});
    return shop.GetModel<Purse>().gold -= 3;
  }
};

using ArchitectureTest = AppTest;

TEST_F(ArchitectureTest, IsMadeOnceInEachRun) {
  int heard = 0;
  Launch();
  Shop::Instance().Event<Paid>().Connect(nullptr, [&](const Paid& paid) { heard += paid.price; });
  EXPECT_EQ(Shop::Instance().ExecuteCommand(Pay()), 7);
  EXPECT_EQ(Shop::Instance().ExecuteCommand(Pay()), 4);
  // Models are found by the exact type they were registered as, so the base class of Purse finds
  // nothing.
  EXPECT_EQ(ErrorOf([] { Shop::Instance().GetModel<ArchitectureModel>(); }),
            "no model is registered as ArchitectureModel");

  Launch();
  EXPECT_EQ(Shop::Instance().ExecuteCommand(Pay()), 7);
  // Still 3 + 3: the listener stayed behind with the first run's instance.
  EXPECT_EQ(heard, 6);
}

}  // namespace
}  // namespace engine
