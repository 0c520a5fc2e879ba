#include "engine/core/ZeroedBytes.h"

#include <new>
#include <utility>

#include <sys/mman.h>

namespace engine {

ZeroedBytes::ZeroedBytes(std::size_t size) : size(size) {
  if (size == 0) return;
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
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
  if (data) munmap(data, size);
}

}  // namespace engine
