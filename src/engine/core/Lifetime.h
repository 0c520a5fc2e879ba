#pragma once

#include <memory>

namespace engine {

// Something that callbacks can be tied to, so that they end with it. Every object and component is one.
class Lifetime {
 public:
  using Watch = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Expires when this is destroyed.
  Watch Watched() const {
    if (!token) token = std::make_shared<char>();
    return token;
  }

 private:
  mutable std::shared_ptr<const void> token;
};

}  // namespace engine
