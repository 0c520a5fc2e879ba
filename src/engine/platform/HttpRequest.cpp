/*
 * Downloads one URL into memory through curl's multi interface, so that a loop can drive it
 * without waiting. The constructor sets the limits and queues the transfer; Poll then lets curl do
 * what it can at once, and curl hands the bytes to Receive from within that call. Once Poll has
 * returned true the result is fixed. HasNetwork stands apart and only reads the system's list of
 * interfaces.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr size_t kLargestDownload = 32 << 20;
constexpr long kMostRedirects = 5;
constexpr long kLeastBytesPerSecond = 64;
constexpr long kLongestSeconds = 300;
constexpr long kStatusOk = 200;

// The parsed host is compared whole, so a longer name that merely begins with "localhost" does not
// pass. A URL that curl cannot parse counts as remote.
bool IsOnThisDevice(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* name = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const std::string host = name;
  curl_free(name);
  return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

struct HttpRequest::Transfer {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle has to leave the multi handle before either is freed.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  template <class T>
  T Info(CURLINFO what) const {
    // curl writes through an untyped pointer, so T must be the type that `what` asks for: long for
    // the status, curl_off_t for the length.
    T value{};
    curl_easy_getinfo(easy, what, &value);
    return value;
  }
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::seconds patience)
    : transfer(std::make_unique<Transfer>()) {
  // curl_easy_setopt cannot convert its arguments; numbers must arrive as long, hence the casts
  // below.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(transfer->easy, option, value); };
  const bool local = IsOnThisDevice(url);
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
  if (local) set(CURLOPT_PROXY, "");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_CONNECTTIMEOUT, long(patience.count()));
  set(CURLOPT_LOW_SPEED_TIME, long(patience.count()));
  set(CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
  set(CURLOPT_TIMEOUT, kLongestSeconds);
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(transfer->multi, transfer->easy);
}

HttpRequest::~HttpRequest() = default;

size_t HttpRequest::Receive(const char* bytes, size_t size, size_t count, void* request) {
  std::string& text = static_cast<HttpRequest*>(request)->text;
  // Taking fewer bytes than offered makes curl end the transfer with a write error, which Poll
  // reports. Exactly 32 MiB still fits.
  if (text.size() + size * count > kLargestDownload) return 0;
  text.append(bytes, size * count);
  return size * count;
}

bool HttpRequest::Poll() {
  if (done) return true;
  int count = 0;
  const CURLMcode state = curl_multi_perform(transfer->multi, &count);
  // There is one transfer, so a message can only mean that it has ended.
  const CURLMsg* message = curl_multi_info_read(transfer->multi, &count);
  if (state != CURLM_OK) {
    error = curl_multi_strerror(state);
  } else if (message == nullptr) {
    return false;
  } else if (message->data.result != CURLE_OK) {
    error = curl_easy_strerror(message->data.result);
  } else if (const long status = transfer->Info<long>(CURLINFO_RESPONSE_CODE); status != kStatusOk) {
    error = "HTTP status " + std::to_string(status);
  }
  // A partial body or a server's error page is not left behind as text.
  if (!error.empty()) text.clear();
  done = true;
  return true;
}

float HttpRequest::Progress() const {
  if (done) return 1;
  const auto length = transfer->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  // The length is -1 while unknown, which gives 0; 512 of 2048 bytes give 0.25.
  return length > 0 ? Clamp01(float(text.size()) / float(length)) : 0;
}

bool HasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool connected = false;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // The loopback runs too, so its flag must be absent.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    connected = connected || (running && (family == AF_INET || family == AF_INET6));
  }
  freeifaddrs(list);
  return connected;
}

}  // namespace engine
