/*
 * Turns a bool or a float into the bytes of a small MS-NRBF stream and back. Write lays the
 * records down in one fixed order. Read takes the same order through a Reader, but also accepts
 * library records, a class record without types and a member declared as an object. A check that
 * fails does not end the reading: the Reader remembers it, and Read asks once, at the end.
 */
#include "app/sound/boxed_value.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Korrelo::Lumeta::BoxedValue {
namespace {

enum Record : char {
  kHeader = 0,
  kSystemClassWithMembers = 2,
  kSystemClassWithMembersAndTypes = 4,
  kMemberPrimitiveTyped = 8,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};

enum BinaryType : char { kPrimitive = 0, kObject = 2 };

constexpr std::string_view kMemberName = "m_value";

template <class T>
constexpr bool kIsBool = std::is_same_v<T, bool>;
template <class T>
constexpr std::string_view kClassName = kIsBool<T> ? "System.Boolean" : "System.Single";
template <class T>
constexpr char kPrimitiveType = kIsBool<T> ? 1 : 11;

// Least significant byte first, whatever the machine's own order: 1 becomes 01 00 00 00.
std::string Int32(std::int32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// The length has a single byte, so the text must stay below 128 bytes; Reader::Text would take a
// set top bit as a sign that more length follows. "System.Boolean" is preceded by 14.
std::string ShortText(std::string_view text) {
  return static_cast<char>(text.size()) + std::string(text);
}

// Once anything is missing or not as required, it stays failed and gives only zeros.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  bool HasFailed() const { return _failed; }
  void Require(bool condition) { _failed = _failed || !condition; }

  char Byte() {
    const std::string_view byte = Take(1);
    return byte.empty() ? 0 : byte[0];
  }

  std::int32_t Int32() {
    std::uint32_t value = 0;
    // The mask undoes the sign extension of a negative char, which would otherwise set the higher
    // bits too.
    for (int shift = 0; shift < 32; shift += 8) value |= (Byte() & 0xFFu) << shift;
    return static_cast<std::int32_t>(value);
  }

  // The length comes first, seven bits to a byte.
  std::string_view Text() {
    std::uint64_t length = 0;
    // At most five bytes hold the length. The bytes 80 01 give 0 + (1 << 7) = 128; a fifth byte
    // with its top bit set is a failure.
    for (int shift = 0; shift < 35; shift += 7) {
      const char byte = Byte();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return Take(length);
    }
    Require(false);
    return {};
  }

  // Passes over the libraries that may be declared before any record.
  char NextRecord() {
    char record = Byte();
    // After a failure Byte gives 0, which is no library, so this loop also ends on a stream that
    // is cut short.
    for (; record == kBinaryLibrary; record = Byte()) {
      Int32();
      Text();
    }
    return record;
  }

 private:
  std::string_view Take(std::uint64_t count) {
    // Compared before anything is cut, since substr would quietly shorten the text and
    // remove_prefix must not go past the end.
    Require(count <= _rest.size());
    if (_failed) return {};
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  std::string_view _rest;
  bool _failed = false;
};

}  // namespace

template <class T>
std::string Write(T value) {
  constexpr int kRootId = 1;
  std::string bytes = char{kHeader} + Int32(kRootId) + Int32(-1) + Int32(1) + Int32(0);
  // The id repeats the root id of the header, and Read requires the two to be equal.
  bytes += char{kSystemClassWithMembersAndTypes} + Int32(kRootId) + ShortText(kClassName<T>);
  bytes += Int32(1) + ShortText(kMemberName) + char{kPrimitive} + kPrimitiveType<T>;
  if constexpr (kIsBool<T>) {
    bytes += static_cast<char>(value);
  } else {
    // The float's bits are kept exactly: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
    bytes += Int32(std::bit_cast<std::int32_t>(value));
  }
  return bytes + char{kMessageEnd};
}

template <class T>
std::optional<T> Read(std::string_view bytes) {
  Reader in(bytes);
  // An empty stream gives 0 here as well, which equals kHeader, but Byte has marked the failure by
  // then.
  in.Require(in.Byte() == kHeader);
  const std::int32_t rootId = in.Int32();
  in.Int32();  // The id of the headers, which there are none of.
  // When the left side is false the right one is not read. The reader is then out of step, which
  // changes nothing, as the failure is already kept.
  in.Require(in.Int32() == 1 && in.Int32() == 0);  // The format's version.

  const char record = in.NextRecord();
  in.Require(in.Int32() == rootId && in.Text() == kClassName<T>);
  in.Require(in.Int32() == 1 && in.Text() == kMemberName);
  if (record == kSystemClassWithMembersAndTypes) {
    // The member is either declared a primitive, or an object that then says it is one.
    const char type = in.Byte();
    in.Require(type == kPrimitive || (type == kObject && in.Byte() == kMemberPrimitiveTyped));
    in.Require(in.Byte() == kPrimitiveType<T>);
  } else {
    // This record names no member types, so the value follows at once.
    in.Require(record == kSystemClassWithMembers);
  }

  T value;
  if constexpr (kIsBool<T>) {
    value = in.Byte() != 0;
  } else {
    value = std::bit_cast<float>(in.Int32());
    // A NaN or an infinity is refused, so a caller gets a finite float or nothing.
    in.Require(std::isfinite(value));
  }
  in.Require(in.NextRecord() == kMessageEnd);
  return in.HasFailed() ? std::nullopt : std::optional(value);
}

// The templates are defined in this file, so other files can link only to the types listed here.
template std::string Write(bool);
template std::string Write(float);
template std::optional<bool> Read(std::string_view);
template std::optional<float> Read(std::string_view);

}  // namespace Korrelo::Lumeta::BoxedValue
