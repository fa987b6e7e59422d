// A fuzzer's input read as the fields of a layout, front to back. Once the input is used up every
// read gives zeros or nothing, so that every input, however short, is a case of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size)
      : data_(reinterpret_cast<const char*>(data)), size_(size) {}

  bool empty() const { return at_ >= size_; }

  uint8_t Byte() { return empty() ? 0 : static_cast<uint8_t>(data_[at_++]); }
  // Little-endian, as the record's fields are.
  uint16_t Word() {
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  uint32_t Dword() {
    const uint32_t low = Word();
    return low | (static_cast<uint32_t>(Word()) << 16);
  }
  // A number in [0, count): one byte, or two when count needs them.
  uint32_t Below(uint32_t count) {
    if (count == 0) return 0;
    const uint32_t raw = count <= 256 ? Byte() : Word();
    return raw % count;
  }
  // Up to n bytes, fewer at the end of the input.
  std::string_view Bytes(size_t n) {
    const size_t left = size_ - (at_ < size_ ? at_ : size_);
    const size_t take = n < left ? n : left;
    std::string_view out(data_ + (at_ < size_ ? at_ : size_), take);
    at_ += take;
    return out;
  }
  // A length byte, then that many bytes.
  std::string_view Counted() { return Bytes(Byte()); }
  // A two-byte length, then that many bytes, at most limit.
  std::string_view LongCounted(size_t limit) {
    const size_t n = Word();
    return Bytes(n < limit ? n : limit);
  }
  std::string_view Rest() { return Bytes(size_); }

 private:
  const char* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace fuzz
