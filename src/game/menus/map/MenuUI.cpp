/*
 * Shows the level map: one card per reachable level, the chapter of the open one, and the button
 * that starts it. openLevel is the shared state; UpdateLevelItem sets it from progress and Select
 * from a tap, and the background, the texts, the star condition and StartGame follow it.
 * GameReadyView reads it too. After a game BackMenuUI either brings the cards up to the new
 * progress or just refreshes their stars.
 */
#include "game/menus/map/MenuUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "game/foundation/Config.h"
#include "game/foundation/kits/PanelKit.h"
#include "game/foundation/media/AudioMgr.h"
#include "game/foundation/models/GameEvenet.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/menus/loadout/GameReadyView.h"
#include "game/menus/lobby/StartUI.h"
#include "game/menus/map/LevelPropertiesPanel.h"
#include "game/menus/map/LevelTexts.h"
#include "game/menus/signin/SignInPanel.h"
#include "game/store/UserData.h"

namespace game {

REGISTER_COMPONENT(MenuUI);

void MenuUI::Describe(Fields& fields) {
  fields("StarSps", StarSps)("BGs", BGs)("Stages", Stages)("Sprites", Sprites);
  fields("bg", bg)("levelScroll", levelScroll)("chapterContent", chapterContent)("backBtn", backBtn);
  fields("startGameBtn", startGameBtn)("startGameTxt", startGameTxt);
  fields("condition", condition)("conditionTxt", conditionTxt)("tipsBtn", tipsBtn)("tips", tips);
  fields("chapterTxt", chapterTxt)("chapterNameTxt", chapterNameTxt)("starTxt", starTxt);
  // ChapterBackground clamps to the size of BGs, which leaves no valid range when the list is
  // empty.
  fields.Check(!BGs.empty(), "BGs needs a sprite");
}

void MenuUI::OnBecameInstance() {
  starTxt->Set(VarnholtGame::Assets().GetAllStar());
  GameEvenet::UpdateStarAction->Connect(this, [this](int stars) { starTxt->Set(stars); });
  BindButtons();
  UpdateLevelItem();
  ToCurChapter();
}

void MenuUI::BindButtons() {
  startGameBtn->onClick.Connect(this, &MenuUI::StartGame);
  backBtn->onClick.Connect(this, [this] {
    StartUI::Ins()->ToStartUI();
    SetActive(false);
  });
  tipsBtn->onClick.Connect(this, [this] {
    PlaySound("菜单Click 2");
    tips->SetActive(!tips->IsSwitchedOn());
  });
  levelScroll->onDragStart.Connect(this, &MenuUI::Grab);
  levelScroll->onDragEnd.Connect(this, &MenuUI::Release);
}

void MenuUI::Start() {
  UserData& bar = *MainUI::Ins()->userData;
  if (GameMgr::Ins()->completeLevel == 0) {
    SetActive(false);
    return bar.HideData();
  }
  bar.ShowALL();
  MainUI::Ins()->storeBtn->SetActive(false);
}

void MenuUI::BackMenuUI(bool isUpdateLevel) {
  GameMgr::Ins()->QuitGame();
  SetActive(true);
  if (isUpdateLevel) {
    UpdateLevelItem();
    ToCurChapter();
  } else {
    for (const auto& card : levelPropertiesList) card->InitStar();
  }
  if (GameMgr::Ins()->completeLevel == Config::SIGNIN_POPUP_IN_LEVEL && SignInPanel::IsTodayUnclaimed()) {
    // Going through the button runs the handler that StartUI bound to it, since OpenSignIn is
    // private.
    StartUI::Ins()->signinBtn->Click();
  }
}

void MenuUI::AddCard() {
  const auto card = Instantiate("UI/LevelPropertiesPanel", chapterContent)->Get<LevelPropertiesPanel>();
  levelPropertiesList.push_back(card);
  // The level is read at the tap and not captured, because a new card still has level 0 until
  // SetsLevelBG numbers it.
  card->Get<Button>()->onClick.Connect(this, [this, card] { Select(card->level); });
}

void MenuUI::UpdateLevelItem() {
  // Cards are only added: with completeLevel 4, openLevel is 5 and the list grows to five. All are
  // refilled before InitChapterUI, which finds the selected one by its number.
  openLevel = NextLevel();
  while (std::ssize(levelPropertiesList) < openLevel) AddCard();
  for (int level = 0; const auto& card : levelPropertiesList) card->SetsLevelBG(++level);
  InitChapterUI(openLevel);
}

void MenuUI::ToCurChapter() {
  centring.Stop();
  SetBG(openLevel);
  levelScroll->SetScrolled(1);
  SetChapterState();
}

void MenuUI::Select(int level) {
  rolling = false;
  // Set before SetChapterState, which judges openLevel.
  openLevel = level;
  InitChapterUI(level);
  SetBG(level);
  SetMiddle();
  PlaySound("ItemPickup");
  SetChapterState();
}

void MenuUI::InitChapterUI(int level) {
  for (const auto& card : levelPropertiesList) card->SetSelected(card->level == level);
  chapterTxt->Set(ChapterNumber(level));
  chapterNameTxt->Set(ChapterName(level));
  for (const auto& player : {startGameBtn->Get<ClipPlayer>(), condition->Get<ClipPlayer>()}) {
    // SetChapterState shows either the button or the condition, so one of them may be off and then
    // gets no clip.
    if (player->IsLive()) player->Play("StartGameShow");
  }
}

void MenuUI::SetBG(int level) { bg->sprite = ChapterBackground(level); }

// A chapter's first level stays closed until the player has enough stars.
void MenuUI::SetChapterState() {
  const GameMgr& game = *GameMgr::Ins();
  // Holds only for the next uncompleted level. Were there 10 levels per chapter, completeLevel 10
  // and openLevel 11 would match, since 11 % 10 is 1; a replay of level 11 needs 0 stars and is
  // open.
  const bool opensChapter = openLevel == game.completeLevel + 1 && openLevel % kLevelsPerChapter == 1;
  const int need = opensChapter ? game.GetChapterStar(ChapterOf(openLevel)) : 0;
  const bool closed = VarnholtGame::Assets().GetAllStar() < need;
  startGameBtn->SetActive(!closed);
  // Uses the same test as StartGame, so the label matches what the tap does.
  startGameTxt->Set(MainText(HasGameReady() ? "GameReady" : "EnterGame"));
  condition->SetActive(closed);
  conditionTxt->Set(FillIn(MainText("LevelCondition"), need));
}

bool MenuUI::HasGameReady() const {
  const GameMgr& game = *GameMgr::Ins();
  return game.completeLevel >= Config::UNLOCK_GAME_READY && !IsIssuedGun(game.GetLevelCfg(openLevel).GunType);
}

void MenuUI::StartGame() {
  if (HasGameReady()) return ShowOnTop(gameReadyView, "UI/GameReady/GameReadyView", Owner().Parent()).Initialized();
  PlaySound("GoodClick");
  GameMgr::Ins()->InitLevel(openLevel, LevelMode::Level);
  SetActive(false);
}

Sprite MenuUI::GetSprite(const std::string& spName) const {
  const auto found = std::ranges::find(Sprites, spName, &Sprite::Name);
  if (found != Sprites.end()) return *found;
  Log::Error("{}: 找不到sprite：{}", Owner().Where("/MenuUI/Sprites"), spName);
  return {};
}

Sprite MenuUI::GetBGSprite() const { return bg->sprite; }

// Chapters beyond the last background reuse it: with 3 sprites, chapter 5 becomes 3 and takes
// index 2.
Sprite MenuUI::ChapterBackground(int level) const { return BGs[std::clamp(ChapterOf(level), 1, int(BGs.size())) - 1]; }

}  // namespace game
