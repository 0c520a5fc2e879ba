#include "engine/core/ZeroedBytes.h"

#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace engine {

namespace {

// A smaller block is mostly written whole and soon, so it comes from the heap, whose memory is already at hand.
constexpr std::size_t kFewestMappedBytes = 4 << 20;

}  // namespace

ZeroedBytes::ZeroedBytes(std::size_t size) : size(size) {
  if (size == 0) return;
  void* block = size < kFewestMappedBytes
                    ? std::calloc(size, 1)
                    : mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == nullptr || block == MAP_FAILED) throw std::bad_alloc();
  data = static_cast<std::uint8_t*>(block);
}

ZeroedBytes::ZeroedBytes(ZeroedBytes&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)) {}

ZeroedBytes& ZeroedBytes::operator=(ZeroedBytes&& other) noexcept {
  if (this != &other) {
    ZeroedBytes gone(std::move(*this));
    data = std::exchange(other.data, nullptr);
    size = std::exchange(other.size, 0);
  }
  return *this;
}

ZeroedBytes::~ZeroedBytes() {
  if (size >= kFewestMappedBytes)
    munmap(data, size);
  else
    std::free(data);
}

}  // namespace engine
