/*
 * Turns the accessors and buffer views of a parsed glTF model into plain vectors, checking that
 * they fit before a byte is read. ViewBytes confines a view to its buffer, Locate confines an
 * accessor to its view and describes it as a Layout, and the two accessor readers step through
 * that Layout with the C++ type that WithComponentType picks. Whatever does not fit ends in Fail.
 * The vectors returned are copies, while the span from ViewBytes points into the model and lasts
 * no longer than its buffer.
 */
#include "engine/assets/GltfData.h"

#include <cstring>

namespace engine::gltf {
namespace {

struct Layout {
  const std::uint8_t* start = nullptr;
  std::size_t count = 0;
  std::size_t stride = 0;
  std::size_t components = 0;
};

Layout Locate(const tinygltf::Model& file, const tinygltf::Accessor& accessor) {
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (components < 1 || componentBytes < 1 || accessor.sparse.isSparse)
    Fail("an accessor is of a kind that is not supported");
  const auto bytes = ViewBytes(file, accessor.bufferView);
  const std::size_t size = std::size_t(components) * componentBytes;
  // A byteStride of 0 means tightly packed, so the element size takes its place. This also keeps
  // the divisor below from being 0.
  const std::size_t stride = std::max(file.bufferViews[accessor.bufferView].byteStride, size);
  // An offset beyond the view leaves a room of 0 rather than wrapping round to a huge number.
  const std::size_t room = bytes.size() - std::min(bytes.size(), accessor.byteOffset);
  // The last element needs only its own size, not a full stride. Dividing instead of multiplying
  // keeps a huge count from overflowing: with 60 bytes of room, elements of 12 and a stride of 16,
  // (60 - 12) / 16 = 3 allows 4 elements.
  if (accessor.count == 0 || room < size || accessor.count - 1 > (room - size) / stride) {
    Fail("an accessor does not fit its buffer view");
  }
  return {bytes.data() + accessor.byteOffset, accessor.count, stride, std::size_t(components)};
}

template <class T>
T Component(const Layout& layout, std::size_t element, std::size_t component) {
  T value;
  // Copied bytewise because the address need not be aligned for T.
  std::memcpy(&value, layout.start + element * layout.stride + component * sizeof(T), sizeof(T));
  return value;
}

// Calls `read` with a value of the accessor's component type.
template <class Read>
auto WithComponentType(const tinygltf::Accessor& accessor, Read read) {
  // The argument only carries its type; `read` must return the same type for each of them.
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return read(std::int8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return read(std::uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return read(std::int16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return read(std::uint16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return read(std::uint32_t{});
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return read(float{});
    default:
      Fail("component type {} is not supported", accessor.componentType);
  }
}

// Far beyond any real model, and small enough that products of such numbers stay finite.
float Checked(double number) {
  constexpr double kLargest = 1e7;
  // Written as a negation so that NaN, for which the comparison is false, fails too.
  if (!(std::abs(number) <= kLargest)) Fail("a number is not finite or far too large");
  return float(number);
}

}  // namespace

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view) {
  const auto& range = Element(file.bufferViews, view, "buffer view");
  const auto& bytes = Element(file.buffers, range.buffer, "buffer").data;
  // The offset is tested first, so the subtraction after it cannot wrap.
  if (range.byteOffset > bytes.size() || range.byteLength > bytes.size() - range.byteOffset) {
    Fail("buffer view {} does not fit its buffer", view);
  }
  return std::span(bytes).subspan(range.byteOffset, range.byteLength);
}

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index, Vec4 fill) {
  const auto& accessor = Element(file.accessors, index, "accessor");
  const Layout layout = Locate(file, accessor);
  // One to four components share one Vec4. A 4 x 4 matrix has 16 and takes four, its component 6
  // landing in column 1, row 2.
  const std::size_t columns = (layout.components + 3) / 4;
  return WithComponentType(accessor, [&]<class T>(T) {
    // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2; floats are left as they are.
    const double unit = accessor.normalized && std::is_integral_v<T> ? 1.0 / std::numeric_limits<T>::max() : 1.0;
    std::vector<Vec4> values(layout.count * columns, fill);
    for (std::size_t i = 0; i < layout.count; ++i) {
      for (std::size_t c = 0; c < layout.components; ++c) {
        values[i * columns + c / 4][int(c % 4)] = Checked(Component<T>(layout, i, c) * unit);
      }
    }
    return values;
  });
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int index) {
  const auto& accessor = Element(file.accessors, index, "accessor");
  const Layout layout = Locate(file, accessor);
  return WithComponentType(accessor, [&]<class T>(T) {
    // The lambda is compiled for every component type, so signed and float indices are refused at
    // run time.
    if (!std::is_unsigned_v<T>) Fail("indices must be unsigned integers");
    std::vector<std::uint32_t> values(layout.count);
    for (std::size_t i = 0; i < layout.count; ++i) values[i] = std::uint32_t(Component<T>(layout, i, 0));
    return values;
  });
}

Vec4 ReadNumbers(const std::vector<double>& numbers, Vec4 fill) {
  // Numbers after the fourth are ignored. A list of 0.5, 0.2 over a fill of ones gives 0.5, 0.2,
  // 1, 1.
  for (int i = 0; i < std::min(int(numbers.size()), 4); ++i) fill[i] = Checked(numbers[i]);
  return fill;
}

}  // namespace engine::gltf
