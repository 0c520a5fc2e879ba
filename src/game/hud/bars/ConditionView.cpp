/*
 * Shows the star conditions of a level, each as a row with a text and a star. Start ties three
 * game counters to UpdateData, so a change repaints its row, while Init sets the rows up for the
 * level's own conditions. Goals to reach begin unlit and those to keep begin lit; UpdateData then
 * lights or breaks them as the counts move.
 */
#include "game/hud/bars/ConditionView.h"

#include "engine/anim/Animator.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/pools/PoolManager.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"

namespace game {
namespace {

constexpr float kShatterScale = 0.6F;
constexpr float kShatterSeconds = 2;

std::string Progress(std::string_view key, int count, int target) {
  return fmt::format("{}:{}/{}", MainText(key), count, target);
}

}  // namespace

REGISTER_COMPONENT(ConditionView);

void ConditionView::Describe(Fields& fields) { fields("starSprite", starSprite)("lines", lines); }

void ConditionView::Start() {
  const auto follow = [this](Bindable<int>& counter, Condition condition) {
    counter.changed.Connect(this, [this, condition](int count) { UpdateData(condition, count); });
    // Shows the present value at once, without waiting for the first change.
    UpdateData(condition, counter.Get());
  };
  IGameModel& game = VarnholtGame::Game();
  follow(game.HeadshootCount, Condition::Headshoot);
  follow(game.ExplosionDieCount, Condition::ExplosionDie);
  follow(game.ToDefendZombieCount, Condition::RunAway);
}

void ConditionView::Init() {
  // All rows go off first, so that a condition of an earlier level does not stay visible.
  for (const Line& line : lines) line.row->SetActive(false);
  for (const Condition condition : GameMgr::Ins()->curLevelCfg.StarCondition.GetCondition()) {
    LineOf(condition).row->SetActive(true);
    const bool isToKeep = condition == Condition::FullBlood || condition == Condition::RunAway;
    SetStar(condition, isToKeep ? Star::Lit : Star::Unlit);
    // Follows SetStar, since a goal with a target of 0 is met at once and must end up lit.
    UpdateData(condition, 0);
  }
  // Zombies are already about during the intro.
  if (!MainUI::Ins()->HasStar()) SetStar(Condition::FullBlood, Star::Broken);
}

void ConditionView::UpdateData(Condition condition, int count) {
  const StarCondition& targets = GameMgr::Ins()->curLevelCfg.StarCondition;
  const auto showGoal = [&](std::string_view key, int target) {
    LineOf(condition).text->Set(Progress(key, count, target));
    // With a target of 3, counts 1 and 2 change only the text; 3 lights the star, and higher
    // counts keep it lit.
    if (count >= target) SetStar(condition, Star::Lit);
  };
  switch (condition) {
    case Condition::Headshoot:
      return showGoal("HeadshootStr", targets.headshootCount);
    case Condition::ExplosionDie:
      return showGoal("ExplosionZombie", targets.explosionDieCount);
    case Condition::FullBlood:
      LineOf(condition).text->Set(MainText("BeWithoutAffect"));
      // A count of 0 only writes the text, which is what Init relies on. Anything above breaks the
      // star here and in MainUI.
      if (count <= 0) return;
      MainUI::Ins()->BreakStar();
      return SetStar(condition, Star::Broken);
    case Condition::RunAway:
      LineOf(condition).text->Set(Progress("RunawayZombie", count, targets.runAwayCount));
      // Tests for equality so that the star breaks just as the limit is reached. With a limit of 3
      // the third runaway shatters it, and a fourth changes only the text without replaying the
      // effect.
      if (count != targets.runAwayCount) return;
      Shatter(condition);
      return SetStar(condition, Star::Broken);
  }
}

void ConditionView::Shatter(Condition condition) {
  Object& star = LineOf(condition).star->Owner();
  // The effect becomes a child of the star, so under an inactive one it would not be seen.
  if (!star.IsActive()) return;
  const Ref<Object> effect = PoolManager::Ins()->Get("UI", "xingsui");
  effect->SetParent(star, Keep::Local);
  effect->SetLocal(kZero, kNoRotation, Vec3(kShatterScale));
  effect->Get<Animator>()->PlayFrom("xinglie");
  PoolManager::Ins()->Save(effect, kShatterSeconds);
}

}  // namespace game
