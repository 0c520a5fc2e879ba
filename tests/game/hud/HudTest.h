/*
 * Gives the display tests a level with a known arsenal and stock, a way to fire by key, and short
 * readers for the display and the game model. The readers look up the live singletons at each
 * call, so they need a running game but stay right after a level is played again.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/combat/camera/CameraSetting.h"
#include "game/combat/player/Player.h"
#include "game/foundation/models/VarnholtGame.h"
#include "game/foundation/tables/Tables.h"
#include "game/hud/MainUI.h"
#include "game/level/GameMgr.h"
#include "game/support/GameTest.h"

namespace game {

class HudTest : public GameTest {
 protected:
  static constexpr int kRifleLevel = 2;
  static constexpr int kSniperLevel = 5;
  static constexpr Vec2 kOpenGround{500, 400};  // no control covers it

  static MainUI& Hud() { return *MainUI::Ins(); }
  static int Bullets() { return GameMgr::Ins()->model.bulletCount; }
  static int Stock(PropType prop) { return GameMgr::Ins()->insideGameProperties.Count(prop); }

  // With two rifles and so many of each prop, up to the moment when the sight is raised.
  void PlayArmed(int level, int props = 2) {
    PrepareVeteran(10, [&] {
      Tables().arsenalAssets.SaveWeapon(GunType::Rifle, GunName::M416);
      Tables().arsenalAssets.SetUseGunID(GunType::Rifle, IdOf(GunName::M416), 2);
      InsideGameProperties stock;
      stock.Init();
      for (const PropType prop : {PropType::Rocket, PropType::Grenade, PropType::Electric, PropType::BaseballBat,
                                  PropType::Painkiller, PropType::Unlimited}) {
        // The amount passed is a difference, so each prop ends at exactly the wanted count
        // whatever Init put there: with 3 wanted and 1 present, 2 are added.
        stock.UpdateDate(prop, props - stock.Count(prop));
      }
    });
    PlayLevel(level);
    RunFor(1);
  }

  void HoldFire(float seconds) {
    Send(KeyEvent{Keyboard::LeftAlt, true});
    RunFor(seconds);
    Send(KeyEvent{Keyboard::LeftAlt, false});
  }

  // Lowers the stored health directly, without an enemy or an attack event; a test that wants the
  // event raises it itself.
  static void Hurt(int damage) { VarnholtGame::Game().HP.Set(VarnholtGame::Game().HP.Get() - damage); }
};

}  // namespace game
