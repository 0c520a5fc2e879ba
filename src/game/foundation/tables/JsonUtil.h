#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/foundation/Types.h"

namespace game {

NAMED_ENUM(LoadState, Loading, Succeed);

// Loads the tables once a run: the built-in ones, or those of the table server through a cache in the data folder.
class JsonUtil final : public Component {
 public:
  void Init(bool isloadLocalDate);

  static inline PerRun<game::LoadState> LoadState;
  static inline PerRun<float> Progress;              // of the download, in percent
  static inline PerRun<Signal<bool>> CompleteEvent;  // true after a complete download

 private:
  static void DropStaleCache();
  Sequence Refresh();
  Sequence DownloadTables(int version);
  void LoadCache();
  void LoadBuiltIn();
  void Complete(std::string_view note) const;

  bool loadInServer = false;
};

}  // namespace game
