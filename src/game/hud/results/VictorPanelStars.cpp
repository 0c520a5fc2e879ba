/*
 * Rates a won run and splits the level's gold over three rows. Rate starts with every row met and
 * paid, then hands the level's conditions to Judge, which takes star and gold from a row whose
 * goal was missed. The row flags it leaves decide which stars ShowNextStar lights, one per call.
 * SetVictoryLevelStar writes progress and the rating to the player's data.
 */
#include "game/hud/results/VictorPanel.h"

#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/media/SpriteMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/store/UserData.h"

namespace game {
namespace {

const std::string kLitStar = "jsxing1";
const std::string kUnlitStar = "jsxing2";

struct Verdict {
  std::string goal;
  std::string result;
  bool met;
};

Verdict Tally(std::string_view goalKey, std::string_view resultKey, int count, int goal, bool met) {
  return {FillIn(MainText(goalKey), goal), fmt::format("{} {}/{}", MainText(resultKey), count, goal), met};
}

Verdict VerdictOn(Condition condition, const StarCondition& goals) {
  const IGameModel& run = VarnholtGame::Game();
  const int headshots = run.HeadshootCount.Get();
  const int blownUp = run.ExplosionDieCount.Get();
  const int through = run.ToDefendZombieCount.Get();
  switch (condition) {
    case Condition::Headshoot:
      return Tally("HeadshootKill", "HeadshootStr", headshots, goals.headshootCount, headshots >= goals.headshootCount);
    case Condition::ExplosionDie:
      return Tally("ExplosionZombieNum", "ExplosionZombie", blownUp, goals.explosionDieCount,
                   blownUp >= goals.explosionDieCount);
    case Condition::RunAway:
      // This goal is a limit that must not be reached, unlike the two above: with a count of 3,
      // two zombies through still earn the star and three lose it.
      return Tally("RunawayZombieNum", "RunawayZombie", through, goals.runAwayCount, through < goals.runAwayCount);
    case Condition::FullBlood:
      // Full health has no count to show, so it leaves the switch for the plain verdict below,
      // with one text for goal and result.
      break;
  }
  return {MainText("BeWithoutAffect"), MainText("BeWithoutAffect"), !run.PlayerHurt && !run.NpcHurt};
}

}  // namespace

void VictorPanel::Rate(const LevelCfg2& cfg) {
  const int part = cfg.GoldAward / int(rows.size());
  for (StarRow& row : rows) {
    row.award = part;
    row.starDescriptionTxt->Set(MainText("TaskSucceed"));
    row.awardDescriptionTxt->Set(MainText("TaskSucceed"));
    ShowMet(row, true);
  }
  // The last row takes what the integer division drops: 100 gold gives 33, 33 and 34. This must
  // precede the judging, which sets a missed row's award to 0.
  rows.back().award = cfg.GoldAward - 2 * part;
  rows[0].awardDescriptionTxt->Set(
      fmt::format("{}{}″", MainText("LevelAward"), GameMgr::Ins()->gameTime.GetGameTime()));

  stars = int(rows.size());
  StarRow* row = &rows[1];
  for (const Condition condition : cfg.StarCondition.GetCondition()) {
    // The first condition judges rows[1] and the next rows[2]. rows[0] is for winning at all and
    // is never judged; a row without a condition stays met.
    Judge(*std::exchange(row, &rows[2]), condition, cfg.StarCondition);
  }
  // Two passes keep the met icons together and the missed ones together, in row order within each
  // pass.
  for (const bool met : {true, false}) {
    for (const StarRow& each : rows) {
      if (each.met == met) each.icon->Owner().MoveToFront();
    }
  }
}

void VictorPanel::Judge(StarRow& row, Condition condition, const StarCondition& goals) {
  const Verdict verdict = VerdictOn(condition, goals);
  row.starDescriptionTxt->Set(verdict.goal);
  row.awardDescriptionTxt->Set(verdict.result);
  if (verdict.met) return;
  ShowMet(row, false);
  row.award = 0;
  --stars;
}

void VictorPanel::ShowMet(StarRow& row, bool met) {
  row.met = met;
  row.icon->sprite = GetSprite(met ? kLitStar : kUnlitStar);
  row.mark->sprite = GetSprite(met ? kLitStar : "icon_close");
  row.line->alpha = met ? 1 : kMissedAlpha;
}

void VictorPanel::SetVictoryLevelStar(int starNum) const {
  // Progress moves one level at a time: with 4 saved, winning level 5 stores 5, while replaying
  // level 3 skips to the star update.
  if (level == PlayerPrefsData::GetInt(PlayerPrefsConfig::LEVEL) + 1) {
    // Beyond the last configured level, neither progress nor stars are written.
    if (GameMgr::Ins()->GetMaxLevelCfg() < level) return;
    PlayerPrefsData::SetInt(PlayerPrefsConfig::LEVEL, level);
    GameMgr::Ins()->completeLevel = level;
  }
  MainUI::Ins()->userData->UpdateStar(level, starNum);
}

void VictorPanel::ShowNextStar() {
  const Object& star = rows[0].icon->Owner().Parent()->ChildAt(starsShown++ % int(rows.size()));
  // Rate has reordered the icons, so a child's position no longer equals its row index. The row is
  // found by its icon's object instead.
  const bool lit =
      std::ranges::any_of(rows, [&](const StarRow& row) { return row.met && &row.icon->Owner() == &star; });
  star.Get<ClipPlayer>()->Play(lit ? "Punch" : "Miss");
  if (lit) PlaySound("StarPop");
}

}  // namespace game
