/*
 * Leads from the start screen to the main scene. Start goes straight to CheckUpdate when consent
 * is saved, and otherwise waits for Agree, which saves it first. CheckUpdate starts JsonUtil,
 * whose CompleteEvent calls LoadScene; DelayLoadScene then counts, asks for the scene and hands
 * over to LoadSceneUpdate. Update and these sequences all write the same bar through ShowPercent.
 */
#include "game/foundation/start/Startup.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/state/PlayerPrefsData.h"
#include "game/foundation/tables/JsonUtil.h"
#include "game/foundation/texts/Texts.h"

namespace game {
namespace {

constexpr std::string_view kConsentKey = "AgreePrivecy";
constexpr float kCountSeconds = 2;
constexpr float kTablesPercent = 90;  // the rest belongs to the scene

}  // namespace

REGISTER_COMPONENT(Startup);

// The game reaches these through Ins() or a search of the world, without asking whether they are there.
[[maybe_unused]] const bool kScenesHold =
    RequireInScene("StartScene", {"Startup", "JsonUtil"}) &&
    RequireInScene("MainScene",
                   {"GameMgr", "PoolManager", "Player", "PropMgr", "BulletMgr", "CameraSetting", "ZombieMgr",
                    "ZombieWaveMgr", "MainUI", "WeatherMgr", "CommonFireBtn", "IAPTools", "Example"});

void Startup::Describe(Fields& fields) {
  fields.Required("BgPanel", BgPanel).Required("LoadingPrecent", LoadingPrecent).Required("loadingBar", loadingBar);
  fields.Required("VersionTxt", VersionTxt).Required("UpdatePanel", UpdatePanel);
  fields.Required("UIPrivecyPanel", UIPrivecyPanel).Required("AgreeBtn", AgreeBtn).Required("CancelBtn", CancelBtn);
}

void Startup::OnCreate() {
  // Connected at creation, before Start can set the loading going, so that the completion is not
  // missed.
  JsonUtil::CompleteEvent->Connect(this, &Startup::LoadScene);
  Log::Get().enabled = false;
  UseFontsOf(SystemLanguageType());
}

void Startup::Start() {
  VersionTxt->Set("Version:" + Application::Version());
  if (PlayerPrefsData::HasKey(kConsentKey)) return CheckUpdate();
  UIPrivecyPanel->SetActive(true);
  AgreeBtn->onClick.Connect(this, &Startup::Agree);
  CancelBtn->onClick.Connect(this, [] { Application::Quit(); });
}

void Startup::Update() {
  // Repeated each frame, so that the background follows a change of the extent.
  CommonKit::AdaptiveBg(*BgPanel, Get<UiRect>()->Extent());
  // Progress runs in percent, so 50 shows as 45. Once the tables have loaded, the sequences own
  // the bar.
  if (*JsonUtil::LoadState != LoadState::Succeed) ShowPercent(*JsonUtil::Progress * kTablesPercent / 100);
}

void Startup::Agree() {
  PlayerPrefsData::SetString(kConsentKey, "true");
  UIPrivecyPanel->SetActive(false);
  CheckUpdate();
}

void Startup::CheckUpdate() {
  UpdatePanel->SetActive(false);
  FindInWorld<JsonUtil>()->Init(true);
  Log::Info("无内购 直接进游戏");
}

// Tables from the server skip the count; otherwise it lasts kCountSeconds.
void Startup::LoadScene(bool isServer) { Run(DelayLoadScene(isServer ? 0 : kCountSeconds)); }

Sequence Startup::DelayLoadScene(float time) {
  // Of 2 seconds, 1 shows as 45 percent. With a time of 0 the loop is skipped, and no division by
  // zero arises.
  for (float t = 0; t < time;) {
    ShowPercent(t / time * kTablesPercent);
    co_await NextFrame();
    // The count stands still while the update panel shows, which holds back the scene change.
    if (!UpdatePanel->IsActive()) t += Time::Delta();
  }
  ShowPercent(kTablesPercent);
  World::Get().LoadSceneAsync("MainScene");
  co_await LoadSceneUpdate();
}

Sequence Startup::LoadSceneUpdate() {
  for (float progress = 0; progress < 1;) {
    co_await NextFrame();
    progress = World::Get().LoadProgress();
    // Maps the scene's 0 to 1 onto the last tenth of the bar, so 0.5 shows as 95.
    ShowPercent(Lerp(kTablesPercent, 100.0F, progress));
    Log::Info("进度：{}", progress);
  }
  Log::Info("场景加载完成");
}

void Startup::ShowPercent(float percent) {
  LoadingPrecent->Set(fmt::format("{}%", int(percent)));
  // The text drops the fraction, while the bar takes the percentage as a share of 1.
  loadingBar->fill = percent / 100;
}

}  // namespace game
