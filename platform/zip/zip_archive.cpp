#include "platform/zip/zip_archive.h"

#include <zip.h>

#include <memory>

namespace Korrelo::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Over the bytes themselves, which must outlive it.
Source SourceOf(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw Error("Out of memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw Error("Not a ZIP archive");
  // The archive frees its source too.
  zip_source_keep(source.get());
  return archive;
}

std::string ReadAll(const Source& source) {
  zip_stat_t facts;
  if (zip_source_stat(source.get(), &facts) != 0 || zip_source_open(source.get()) != 0) {
    throw Error("The archive cannot be read back");
  }
  std::string bytes(facts.size, '\0');
  const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  if (count != std::ssize(bytes)) throw Error("The archive cannot be read back");
  return bytes;
}

// Counts what really comes out: the size that an entry declares may be a lie.
std::string ReadEntry(const Archive& archive, zip_uint64_t index, std::size_t maxBytes) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive.get(), index, 0), zip_fclose);
  if (!file) throw Error(zip_strerror(archive.get()));
  std::string bytes;
  char chunk[1 << 14];
  while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
    if (count < 0) throw Error(zip_file_strerror(file.get()));
    bytes.append(chunk, static_cast<std::size_t>(count));
    if (bytes.size() > maxBytes) throw Error("The archive is too large when unpacked");
  }
  return bytes;
}

}  // namespace

std::string Pack(const std::vector<Entry>& entries) {
  // libzip writes nothing at all for no entries; an empty archive is its closing record alone.
  if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const Entry& entry : entries) {
    Source content = SourceOf(entry.bytes);
    if (zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) < 0) {
      throw Error(zip_strerror(archive.get()));
    }
    static_cast<void>(content.release());
  }
  if (zip_close(archive.get()) != 0) throw Error(zip_strerror(archive.get()));
  static_cast<void>(archive.release());
  return ReadAll(output);
}

std::vector<Entry> Unpack(std::string_view bytes, Limits limits) {
  const Source input = SourceOf(bytes);
  const Archive archive = Open(input, ZIP_RDONLY);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  if (count > limits.entries) throw Error("The archive has too many entries");

  std::vector<Entry> entries;
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name) throw Error(zip_strerror(archive.get()));
    if (std::string_view(name).ends_with('/')) continue;
    entries.push_back({name, ReadEntry(archive, index, limits.bytes)});
    limits.bytes -= entries.back().bytes.size();
  }
  return entries;
}

}  // namespace Korrelo::Zip
