#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Bytes that read as zero until they are written. The system lends a page of a large block only when it is first
// touched, so one of which little is written costs neither the time to clear it nor the memory.
class ZeroedBytes {
 public:
  ZeroedBytes() = default;
  explicit ZeroedBytes(std::size_t size);
  ZeroedBytes(ZeroedBytes&& other) noexcept;
  ZeroedBytes& operator=(ZeroedBytes&& other) noexcept;
  ZeroedBytes(const ZeroedBytes&) = delete;
  ZeroedBytes& operator=(const ZeroedBytes&) = delete;
  ~ZeroedBytes();

  std::span<std::uint8_t> Bytes() { return {data, size}; }
  std::span<const std::uint8_t> Bytes() const { return {data, size}; }

 private:
  std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

}  // namespace engine
