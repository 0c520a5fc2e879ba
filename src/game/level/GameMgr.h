#pragma once

#include <functional>

#include "engine/assets/Material.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/catalogues/LevelCfg2.h"
#include "game/foundation/catalogues/RoleAssets.h"
#include "game/foundation/state/InsideGameProperties.h"
#include "game/foundation/state/UpdateCountDown.h"

namespace engine {
class Camera;
}

namespace game {

class Culling;
class WeatherMgr;

// The figures of the level being played.
struct Model {
  bool AllKilled() const { return KillZombieCount >= MaxZombie; }

  int CurLevel = 0;  // 1 in defend mode
  int Damage = 0;
  float HeadshotDamage = 0;  // a multiplier
  int MaxBulletCount = 0;
  int bulletCount = 0;
  int MaxZombie = 0;
  int KillZombieCount = 0;
  game::GunType GunType{};
  int Weather = 0;
};

// Seconds of play, without the intro and pauses.
struct GameTime {
  int GetGameTime() const { return int(gameTime); }
  void Init() { gameTime = 0; }
  void UpdateGameTime();

  float gameTime = 0;
};

enum class Outcome { Open, Won, Lost };

// The spine of the main scene: sets up what outlives a level, starts one level after another in place, and owns the
// state of play.
class GameMgr final : public Singleton<GameMgr> {
 public:
  void Describe(Fields& fields) override;

  // Levels.
  void InitLevel(int level, game::LevelMode levelMode);
  void QuitGame();
  void OnPause();
  void OnResume();
  void InitCurGunProperty();
  void UpdateBullet();
  void UpdateZombie();
  bool IsPlaying() const { return gameState == GameState::Gameing; }
  game::LevelMode LevelMode() const { return mLevelMode; }

  // A run has one outcome.
  Outcome RunOutcome() const { return outcome; }
  // Asks for the victory panel if every zombie is accounted for and the run is still open. A run that has lost as many
  // zombies to the defend point as it may is not won.
  void CheckVictory(float panelDelay);
  // The first step of every defeat: records the cause. False, and nothing is to be done, when the run is decided.
  bool Lose(GameFailedType cause);
  // The last step of a revive.
  void Reopen();

  // The first-encounter card, once an installation. It waits for play to begin.
  void ShowUnlockZombiePanel(const std::string& zombieID);
  Sequence ShowEvaluate();

  // Progress.
  const LevelCfg2& GetLevelCfg(int level) const;
  const LevelCfg2& GetCustomLevelCfg(int level) const { return GetLevelCfg(level); }
  int GetMaxLevelCfg() const;
  int GetCurChapter() const;
  int GetMaxChapter() const;  // of the next level to play
  int GetChapterStar(int chapter) const;
  bool HasTipLevel() const { return false; }
  RewardType GetRewardType(RewardPoint /*point*/) const { return RewardType::Ads; }

  // The picture.
  void InitQuatily(int qualityIndex);
  void InitResolutionScale(float scale);
  void ExecuteCulling(Vec3 playerPos);
  void ShowAllSceneObj();

  // Rays of combat, which pass the layers Bullet, Player and Ignore. Without an argument, through the crosshair.
  static LayerMask CombatLayers();
  static Ray GetRay();
  static RayHit GetRayHit() { return GetRayHit(GetRay()); }
  static RayHit GetRayHit(const Ray& ray);
  static RayHit GetRayHit(const Object& along) { return GetRayHit(Ray{along.Position(), along.Forward()}); }
  // Far along the ray when it meets nothing.
  static Vec3 GetRayPoint();
  static std::vector<RayHit> GetAllRayHit();

  // With `clamp`, on the left or right edge of the screen.
  static Vec3 WorldToScreenPoint(Vec3 position, bool clamp);
  // From the centre of the reference canvas. Unclamped, what lies off screen is drawn in towards it.
  static Vec2 WorldToScreenRectPos(Vec3 worldPos, Ref<Camera> cam, bool isClamp);
  // Turns the object so that its own `directionAxis` points at `lookPos`.
  static void AxisLookAt(Object& self, Vec3 lookPos, Vec3 directionAxis, bool isSelfLocalPos);

  // Raised as a level is left or started, before anything else: work that is pending for the old one must end.
  Signal<> levelEnding;

  GameState gameState = GameState::Home;
  Model model;
  GameTime gameTime;
  LevelCfg2 curLevelCfg;
  RoleInfo curRoleInfo;
  int completeLevel = 0;
  bool secondLevel = false;  // the level being played was completed before
  int launchGamePlayCount = 0;
  LanguageType languageType = LanguageType::English;
  InsideGameProperties insideGameProperties;
  std::optional<UpdateCountDown> countDown_Key;
  std::optional<UpdateCountDown> countDown_Diamond;
  std::optional<UpdateCountDown> countDown_Coucher;
  Ref<WeatherMgr> weatherMgr;

 private:
  void OnBecameInstance() override;
  void Start() override;
  void Update() override;

  static void HideAuthoringObjects();
  void InitCountDowns();
  void UpdateCountDowns();
  void EndLevel();
  void InitModel(int level);
  void InitLevelComponents();
  void SkipLevel();
  void Win(float panelDelay);
  Sequence ShowZombieCard(std::string zombieID);

  TemplateName sceneObj;  // of the town
  Material normalMat;
  Material goldMat;
  std::vector<Ref<Culling>> cullings;
  game::LevelMode mLevelMode{};
  Outcome outcome = Outcome::Open;
};

}  // namespace game
