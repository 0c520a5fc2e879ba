/*
 * Runs the screen of a won level. Victory resets the panel's state and starts Fill, which pauses
 * the game, works out the awards, shows them and books them. Events in the animation clip then
 * reveal the stars and start the gold count. RequestDouble offers an advert, whose reward books
 * the extra shares and replaces the running count with one that raises every figure.
 */
#include "game/hud/results/VictorPanel.h"

#include "engine/platform/Analytics.h"
#include "engine/scene/World.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/camera/CameraView.h"
#include "game/combat/guns/BulletMgr.h"
#include "game/foundation/Config.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/hud/controls/DragEvent.h"
#include "game/hud/results/VictoryCamera.h"
#include "game/level/GameMgr.h"
#include "game/menus/showcase/Rot.h"
#include "game/store/AdsTool.h"
#include "game/store/Till.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kCountSeconds = 1;
constexpr float kSwellsPerSecond = 3;
constexpr float kSwell = 0.5F;
constexpr int kGoldPerHeadshot = 10;
constexpr int kMoreGoldPerHeadshot = 20;

// A replayed level, or any other mode, brings no diamonds and no analytics record.
bool IsFirstClear() { return GameMgr::Ins()->LevelMode() == LevelMode::Level && !GameMgr::Ins()->secondLevel; }

std::string Gain(int amount) { return fmt::format("+{}", amount); }

}  // namespace

REGISTER_COMPONENT(VictorPanel);

int VictorPanel::GoldPerHeadshot() {
  const RoleInfo& role = Tables().roleAssets.GetCurUseRole();
  // The better talent is tested first and the two do not add up: a role with both gets 20, one
  // with neither gets 0.
  if (role.HasTalent(Talent::HeadGoldMore)) return kMoreGoldPerHeadshot;
  return role.HasTalent(Talent::HeadGoldFew) ? kGoldPerHeadshot : 0;
}

void VictorPanel::StarRow::Describe(Fields& fields) {
  fields("icon", icon)("starDescriptionTxt", starDescriptionTxt)("awardDescriptionTxt", awardDescriptionTxt);
  fields("awardValueTxt", awardValueTxt)("line", line)("mark", mark);
}

void VictorPanel::Describe(Fields& fields) {
  fields("rot", rot)("nextLevelBtn", nextLevelBtn)("receiveBtn", receiveBtn)("onlyNextLevelBtn", onlyNextLevelBtn);
  fields("victorInfoTxt", victorInfoTxt)("rows", rows)("totalTxt", totalTxt)("headshootRow", headshootRow);
  fields("diamondAwardTxt1", diamondAwardTxt1)("diamondAwardTxt2", diamondAwardTxt2)("diamondRow", diamondRow);
}

void VictorPanel::OnCreate() {
  victoryCamera = Instantiate("Player/VictoryCamera")->Get<VictoryCamera>();
  nextLevelBtn->onClick.Connect(this, &VictorPanel::RequestDouble);
  receiveBtn->onClick.Connect(this, &VictorPanel::Collect);
  onlyNextLevelBtn->onClick.Connect(this, &VictorPanel::Collect);
}

void VictorPanel::Victory(const Model& model) {
  level = model.CurLevel;
  // The new number also marks this victory, so that a late advert reward can be told from one
  // asked for now.
  ++GameMgr::Ins()->launchGamePlayCount;
  // Blocks Double until Fill has worked out and booked the awards.
  collectable = false;
  earned = ReceiveType::Only;
  starsShown = 0;
  ScaleAwards(1);
  totalTxt->Set(0);
  for (const StarRow& row : rows) row.icon->Get<ClipPlayer>()->Play("Wait");
  CameraSetting::Ins()->EnableAudio(false);
  onlyNextLevelBtn->Owner().SetLocalScale(kZero);
  MainUI::Ins()->ShowRifleInfo(false);
  *DragEvent::Pressing = false;
  PlaySound("Victory");
  Run(Fill(0));
  if (IsFirstClear()) Analytics::Get().Record(fmt::format("task_complete_level_{}", level), {});
  if (GameMgr::Ins()->completeLevel >= Config::SHOW_INSTER_ADS) AdsTool::ShowInterstitialVideo();
}

Sequence VictorPanel::Fill(float delay) {
  GameMgr& game = *GameMgr::Ins();
  game.gameState = GameState::Pause;
  co_await Seconds(delay);
  CameraSetting::Ins()->cameraView->EnableCamera(false, kFadeSeconds);
  BulletMgr::Ins()->DestoryBulletTime(kFadeSeconds);
  // An earlier doubling leaves the buttons swapped, so all three are set again.
  nextLevelBtn->SetActive(true);
  onlyNextLevelBtn->SetActive(Tables().gameConfig.HasAds);
  receiveBtn->SetActive(false);
  MainUI::Ins()->AIM->SetActive(false);
  victoryCamera->InitVictory(rot);
  victorInfoTxt->Set(MainText("Task") + std::to_string(level));

  Rate(game.curLevelCfg);
  // Seven headshots at 10 gold each add 70. The awards have to be settled before ShowAwards and
  // Pay, which read them from the members.
  headshootAward = VarnholtGame::Game().HeadshootCount.Get() * GoldPerHeadshot();
  headshootRow->alpha = headshootAward > 0 ? 1 : kMissedAlpha;
  diamondAward = IsFirstClear() ? game.curLevelCfg.DiamondAward : 0;
  diamondRow->SetActive(IsFirstClear());
  ShowAwards(1);
  if (game.LevelMode() == LevelMode::Level) SetVictoryLevelStar(stars);
  // Booked before the player presses anything, so the count that follows is only for show.
  Pay();
  if (level == Config::GUIDE_UNLOCK_WEAPON) Tables().arsenalAssets.SaveWeapon(GunType::Rifle, GunName::BenelliM4);
  collectable = true;
}

int VictorPanel::Gold() const { return rows[0].award + rows[1].award + rows[2].award + headshootAward; }

void VictorPanel::Pay(int times) const {
  Book(AssetModelType::Gold, Gold() * times);
  Book(AssetModelType::Diamond, diamondAward * times);
}

void VictorPanel::OnClipEvent(std::string_view name) {
  if (name == "ShowStar") ShowNextStar();
  // After a doubling this event must not start a second count, which would write to the same total
  // as CountUp.
  if (name == "CountGold" && earned == ReceiveType::Only) counting = Run(CountGold());
}

void VictorPanel::ShowAwards(float factor) {
  // Fractions are dropped: an award of 25 at a factor of 1.5 reads +37.
  const auto scaled = [factor](int award) { return Gain(int(float(award) * factor)); };
  for (const StarRow& row : rows) row.awardValueTxt->Set(row.met ? scaled(row.award) : "0");
  diamondAwardTxt1->Set(scaled(headshootAward));
  diamondAwardTxt2->Set(scaled(diamondAward));
}

void VictorPanel::ScaleAwards(float scale) {
  for (const StarRow& row : rows) row.awardValueTxt->Owner().SetLocalScale(kOne * scale);
}

Sequence VictorPanel::CountGold() {
  PlaySound("抽到金币");
  for (float t = 0; t < 1; t += Time::Delta() / kCountSeconds) {
    totalTxt->Set(int(float(Gold()) * t));
    co_await NextFrame();
  }
  // The loop ends without showing the full amount, so the exact total is set here.
  totalTxt->Set(Gold());
}

void VictorPanel::RequestDouble() {
  if (GameMgr::Ins()->GetRewardType(RewardPoint::Reward_multiply) != RewardType::Ads) return;
  // The panel may be gone or showing a later victory when the reward arrives. An advert asked for
  // in victory 4 does nothing once the count is 5.
  AdsTool::ShowRewardVideo([panel = Ref<VictorPanel>(this), victory = GameMgr::Ins()->launchGamePlayCount] {
    if (panel && victory == GameMgr::Ins()->launchGamePlayCount) panel->Double();
  });
}

void VictorPanel::Double() {
  // A second reward for the same victory stops here, so the extra shares are booked once.
  if (!collectable || earned == ReceiveType::Multi) return;
  earned = ReceiveType::Multi;
  // One share has been booked by Fill, so only the rest is due: a multiple of 3 would add two
  // more.
  Pay(MultipleAward - 1);
  // The plain count may still be running and would fight over the total.
  counting.Stop();
  counting = Run(CountUp());
}

Sequence VictorPanel::CountUp() {
  co_await NextFrame();
  nextLevelBtn->SetActive(false);
  onlyNextLevelBtn->SetActive(false);
  receiveBtn->SetActive(true);
  PlaySound("抽到金币");
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // Capped at 1, so the last pass shows the full multiple. With a multiple of 3, halfway through
    // the factor is 1 + 0.5 * 2 = 2.
    t = std::min(t + Time::Delta() / kCountSeconds, 1.0F);
    const float factor = 1 + t * (MultipleAward - 1);
    ShowAwards(factor);
    totalTxt->Set(int(float(Gold()) * factor));
  }
  // Swells the award texts once: the scale is 1 at -1, 1.5 at 0 and 1 again at 1. Covering that
  // span of 2 at 3 a second takes about two thirds of a second, and the cap makes it end at
  // exactly normal size.
  for (float t = -1; t < 1;) {
    co_await NextFrame();
    t = std::min(t + kSwellsPerSecond * Time::Delta(), 1.0F);
    ScaleAwards(1 + kSwell * (1 - std::abs(t)));
  }
}

}  // namespace game
