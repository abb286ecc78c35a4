#include "bundle_archives.h"

#include <cstdint>

#include "engine/text/unicode.h"

namespace Korrelo::Lumeta::FuzzBundles {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// Little-endian, as ZIP's numbers are.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void PutUint32At(std::string& archive, std::size_t at, std::uint32_t value) {
  std::string bytes;
  Put(bytes, value, 4);
  archive.replace(at, 4, bytes);
}

// Packed by the ZIP library (so compressed), then made to declare another unpacked size.
std::string DeclaringSize(const Zip::Entry& entry, std::uint32_t size) {
  std::string archive = Zip::Pack({entry});
  PutUint32At(archive, 22, size);                           // In the entry's own header,
  PutUint32At(archive, archive.find("PK\1\2") + 24, size);  // and in the list of entries.
  return archive;
}

}  // namespace

std::string Stored(const std::vector<Zip::Entry>& entries) {
  std::string archive, list;
  for (const auto& [name, bytes] : entries) {
    const auto offset = static_cast<std::uint32_t>(archive.size());
    // Shared by both headers: version, flags, method (stored), time, date (the first day of 1980),
    // checksum, sizes and the name's length. A name that is no UTF-8 is marked as an old code page
    // instead, as old archivers write it; marked as UTF-8, it would spoil the whole archive.
    std::string facts;
    Put(facts, 20, 2);
    Put(facts, Unicode::IsValid(name) ? 1 << 11 : 0, 2);
    Put(facts, 0, 2);
    Put(facts, 0, 2);
    Put(facts, 0x21, 2);
    Put(facts, Crc32(bytes), 4);
    Put(facts, static_cast<std::uint32_t>(bytes.size()), 4);
    Put(facts, static_cast<std::uint32_t>(bytes.size()), 4);
    Put(facts, static_cast<std::uint32_t>(name.size()), 2);

    archive += "PK\3\4" + facts;
    Put(archive, 0, 2);  // Extra field.
    archive += name + bytes;

    list += "PK\1\2";
    Put(list, 20, 2);  // Made by.
    list += facts;
    Put(list, 0, 4);  // Extra field and comment,
    Put(list, 0, 4);  // disk and attributes,
    Put(list, 0, 4);
    Put(list, offset, 4);  // and where the entry's own header is.
    list += name;
  }
  const auto offset = static_cast<std::uint32_t>(archive.size());
  archive += "PK\5\6";
  Put(archive, 0, 4);  // Disks.
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(list.size()), 4);
  Put(archive, offset, 4);
  Put(archive, 0, 2);  // Comment.
  return archive.insert(offset, list);
}

std::string FromWords(std::string_view words) {
  std::vector<Zip::Entry> entries;
  while (!words.empty()) {
    const std::size_t nameEnd = std::min(words.find('\n'), words.size());
    std::size_t end = words.find("\n--\n", nameEnd);
    if (end == words.npos) end = words.size();
    const std::size_t bytesStart = std::min(nameEnd + 1, end);
    entries.push_back({std::string(words.substr(0, nameEnd)),
                       std::string(words.substr(bytesStart, end - bytesStart))});
    words.remove_prefix(std::min(end + 4, words.size()));
  }
  return Stored(entries);
}

std::vector<std::pair<std::string, std::string>> Seeds() {
  const Zip::Entry list{"bundle.json", R"({"scenes": ["Game_18", "Garden"]})"};
  const Zip::Entry none{"bundle.json", R"({"scenes": []})"};
  const Zip::Entry checksums{"checksum.json", R"([{"name":"garden.bundle","crc":"123"}])"};
  const Zip::Entry picture{"game18/art/house/roof.svg", "<svg/>"};
  std::vector<Zip::Entry> many{none};
  for (int i = 0; i < 20; ++i) many.push_back({"many/" + std::to_string(i) + ".wav", "RIFF"});

  return {
      {"nested.zip",
       Stored({list, checksums, {"game18/", ""}, picture, {"sounds/hop.wav", "RIFF"}})},
      {"packed.zip", Zip::Pack({list, picture, {"intro/intro.json", R"({"bones": []})"}})},
      {"climbers.zip", Stored({none,
                               {"a/../../escaped.svg", ""},
                               {"/abs.svg", ""},
                               {"..\\escaped.svg", ""},
                               {"a//b.svg", ""},
                               {"./a.svg", ""}})},
      {"twice.zip", Stored({none,
                            picture,
                            {"bundle.json", R"({"scenes": ["Casino"]})"},
                            {picture.name, "<svg>another</svg>"}})},
      {"file-and-folder.zip", Stored({none, {"a.svg", ""}, {"a.svg/b.svg", ""}})},
      {"many.zip", Stored(many)},
      {"empty.zip", Stored({})},
      {"claims-huge.zip", DeclaringSize({"bundle.json", R"({"scenes": []})"}, 0xFFFFFFFF)},
      {"claims-small.zip", DeclaringSize({"a.json", std::string(1 << 16, '{')}, 1)},
  };
}

}  // namespace Korrelo::Lumeta::FuzzBundles
