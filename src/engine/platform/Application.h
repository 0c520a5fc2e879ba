#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/platform/Locale.h"

namespace engine {

class Fields;

// resources/Settings.json
struct ApplicationSettings {
  std::string title;
  std::string identifier;
  std::string dataFolder;   // its name among the user's data
  std::string privacyPage;  // a link
  std::string storePage;    // a link that lacks only the identifier
  std::string tableServer;  // a web folder, with its closing slash
  std::string advertAccount;
  std::string advertSlot;
  std::string advertTemplate;

  void Describe(Fields& fields);
};

struct ApplicationOptions {
  std::string locale = "en";
  bool development = false;
  bool opensLinks = false;
  std::optional<bool> networkReachable;  // the system is asked when this is empty
};

// What the game may know of, and ask of, the program that it runs in.
class Application : public Service<Application> {
 public:
  explicit Application(ApplicationOptions options = {});

  static std::string Version();
  static const ApplicationSettings& Settings() { return Get().settings; }
  static SystemLanguage Language() { return LanguageOf(Get().options.locale); }
  static bool IsDevelopment() { return Get().options.development; }
  static bool NetworkReachable();

  // Shows an https address, or a page among the assets, in the player's browser. A failure is only reported.
  static void OpenLink(const std::string& link);

  // The frame is finished first.
  static void Quit() { Get().quitting = true; }
  static bool IsQuitting() { return Get().quitting; }

  static void SetFrameRateTarget(int framesPerSecond) { Get().frameRateTarget = framesPerSecond; }
  static int FrameRateTarget() { return Get().frameRateTarget; }

  Signal<const std::string&> linkOpened;

 private:
  ApplicationOptions options;
  ApplicationSettings settings;
  int frameRateTarget = 60;
  bool quitting = false;
};

}  // namespace engine
