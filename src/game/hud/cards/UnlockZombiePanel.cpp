/*
 * Presents a new zombie with a portrait taken from a live model. Init creates the camera and the
 * model and fills in the texts. Close brings back the HUD, resumes the game and destroys the card,
 * and OnDestroy then removes the camera.
 */
#include "game/hud/cards/UnlockZombiePanel.h"

#include "engine/scene/World.h"
#include "game/foundation/catalogues/ZombieCharacterAssets.h"
#include "game/foundation/texts/Texts.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/level/scenery/WeatherMgr.h"
#include "game/menus/showcase/ZombieCamera.h"

namespace game {

REGISTER_COMPONENT(UnlockZombiePanel);

void UnlockZombiePanel::Describe(Fields& fields) {
  fields("ZombieName", ZombieName)("DescriptionTxt", DescriptionTxt)("CloseBtn", CloseBtn)("ZombieImg", ZombieImg);
}

void UnlockZombiePanel::Init(const ZombieCharacter& zombieCharacter, const std::string& zombieID, Vec3 transformInfo) {
  zombieCamera = Instantiate("ZombieCamera");
  ZombieCamera& portrait = *zombieCamera->GetInTree<ZombieCamera>();
  portrait.Init(Instantiate("Zombie/" + zombieID), transformInfo);
  ZombieImg->texture = portrait.rt;
  ZombieName->Set(GetText(LanguageModel::Zombie, zombieCharacter.ID + "Name"));
  DescriptionTxt->Set(GetText(LanguageModel::Zombie, zombieCharacter.ID + "Des"));
  // Connected here rather than in OnCreate, so Init is meant to run once for a card.
  CloseBtn->onClick.Connect(this, &UnlockZombiePanel::Close);
}

void UnlockZombiePanel::Close() {
  MainUI::Ins()->GameUI->SetActive(true);
  GameMgr::Ins()->OnResume();
  GameMgr::Ins()->weatherMgr->SetSunLight(1);
  Owner().Destroy();
}

void UnlockZombiePanel::OnDestroy() {
  // The camera is an object of its own, so it is removed with the card. It is null if Init never
  // ran.
  if (zombieCamera) zombieCamera->Destroy();
}

}  // namespace game
