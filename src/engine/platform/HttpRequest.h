#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

// A download that never blocks. It takes HTTPS with a verified certificate, and plain HTTP only from this device.
class HttpRequest {
 public:
  // Fails when connecting takes longer than `patience`, or when next to nothing arrives for that long.
  explicit HttpRequest(const std::string& url, std::chrono::seconds patience = std::chrono::seconds(10));
  ~HttpRequest();

  // Moves the transfer on; call it every frame until it returns true.
  bool Poll();

  float Progress() const;  // 0..1
  bool Succeeded() const { return done && error.empty(); }
  const std::string& Text() const { return text; }
  const std::string& Error() const { return error; }

 private:
  struct Transfer;

  static size_t Receive(const char* bytes, size_t size, size_t count, void* request);

  std::string text;
  std::string error;
  bool done = false;
  std::unique_ptr<Transfer> transfer;
};

// Whether any network interface besides the loopback is connected. Sends nothing.
bool HasNetwork();

}  // namespace engine
