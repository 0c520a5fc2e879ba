/*
 * Holds the options given at the start and the settings read from the assets, and answers the
 * game's questions through the one service instance. OpenLink turns a link into a full address,
 * opens it if the options allow, and then tells the listeners.
 */
#include "engine/platform/Application.h"

#include <cctype>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpRequest.h"

namespace engine {
namespace {

std::string AddressOf(const std::string& link) {
  if (link.starts_with("https://")) return link;
  const auto page = FindAsset(link);
  if (!page) Fail("cannot open {}: it is neither an https address nor one of our pages", link);

  std::string address = "file://";
  // Escapes byte by byte, so a space becomes %20 and a letter of several UTF-8 bytes several
  // escapes. The bytes are unsigned because isalnum is undefined for negative values.
  for (const unsigned char letter : std::filesystem::absolute(*page).string()) {
    const bool plain = std::isalnum(letter) != 0 || letter == '/' || letter == '.';
    address += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
  }
  return address;
}

}  // namespace

void ApplicationSettings::Describe(Fields& fields) {
  fields.Required("title", title).Required("identifier", identifier).Required("dataFolder", dataFolder);
  fields("privacyPage", privacyPage)("storePage", storePage)("tableServer", tableServer);
  fields("advertAccount", advertAccount)("advertSlot", advertSlot)("advertTemplate", advertTemplate);
}

Application::Application(ApplicationOptions options)
    : options(std::move(options)), settings(ReadAs<ApplicationSettings>(Document::FromAsset("Settings.json").Root())) {}

std::string Application::Version() { return VARNHOLT_VERSION; }

bool Application::NetworkReachable() {
  const auto& given = Get().options.networkReachable;
  // A given answer, even false, wins over asking the system.
  return given ? *given : HasNetwork();
}

void Application::OpenLink(const std::string& link) {
  Guarded([&] {
    const std::string address = AddressOf(link);
    // With opensLinks off the browser is left out, but linkOpened is still sent. A failed opening
    // ends here and sends nothing.
    if (Get().options.opensLinks && SDL_OpenURL(address.c_str()) != 0)
      Fail("cannot open {}: {}", address, SDL_GetError());
    Get().linkOpened(address);
  });
}

}  // namespace engine
