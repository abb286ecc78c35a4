/*
 * Packs entries into a ZIP archive held in memory, and unpacks one, through libzip functions
 * looked up at first use. Both directions wrap bytes in a libzip source and open an archive on it.
 * Packing then closes the archive, which writes it into the source, and reads the source back. The
 * handles sit in unique_ptrs whose deleters come from the loaded library, so a throw midway still
 * frees them.
 */
#include "platform/zip/zip_archive.h"

#include <zip.h>

#include <memory>

#include "platform/base/late_library.h"

namespace Korrelo::Zip {
namespace {

// The library, and the crypto library that it links, are loaded with the first archive: a game
// played from what is installed opens none, and they would keep 1.5 MB resident.
struct Library {
  // Throws when the library cannot be loaded.
  static const Library& Get() {
    // Initialised once, even when threads race to it. A load that left _isWhole false is not tried
    // again: each later call throws.
    static const Library loaded;
    if (!loaded._isWhole) throw Error("The ZIP library cannot be loaded");
    return loaded;
  }

  // decltype takes just the type from zip.h and never uses the function, so this table gives the
  // linker nothing to resolve.
  decltype(&zip_source_free) source_free = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
  decltype(&zip_open_from_source) open_from_source = nullptr;
  decltype(&zip_source_keep) source_keep = nullptr;
  decltype(&zip_source_stat) source_stat = nullptr;
  decltype(&zip_source_open) source_open = nullptr;
  decltype(&zip_source_read) source_read = nullptr;
  decltype(&zip_source_close) source_close = nullptr;
  decltype(&zip_fclose) fclose = nullptr;
  decltype(&zip_fopen_index) fopen_index = nullptr;
  decltype(&zip_strerror) strerror = nullptr;
  decltype(&zip_fread) fread = nullptr;
  decltype(&zip_file_strerror) file_strerror = nullptr;
  decltype(&zip_file_add) file_add = nullptr;
  decltype(&zip_close) close = nullptr;
  decltype(&zip_get_num_entries) get_num_entries = nullptr;
  decltype(&zip_get_name) get_name = nullptr;

 private:
  Library() {
    LateLibrary library("libzip.so.4");
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    find(source_free, "zip_source_free");
    find(discard, "zip_discard");
    find(source_buffer_create, "zip_source_buffer_create");
    find(open_from_source, "zip_open_from_source");
    find(source_keep, "zip_source_keep");
    find(source_stat, "zip_source_stat");
    find(source_open, "zip_source_open");
    find(source_read, "zip_source_read");
    find(source_close, "zip_source_close");
    find(fclose, "zip_fclose");
    find(fopen_index, "zip_fopen_index");
    find(strerror, "zip_strerror");
    find(fread, "zip_fread");
    find(file_strerror, "zip_file_strerror");
    find(file_add, "zip_file_add");
    find(close, "zip_close");
    find(get_num_entries, "zip_get_num_entries");
    find(get_name, "zip_get_name");
    _isWhole = library.IsWhole();
  }

  bool _isWhole = false;
};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Over the bytes themselves, which must outlive it.
Source SourceOf(std::string_view bytes) {
  const Library& zip = Library::Get();
  // The 0 tells libzip not to free the buffer. Null data is accepted with a size of 0, which is
  // how Pack gets its empty output.
  Source source(zip.source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip.source_free);
  if (!source) throw Error("Out of memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  const Library& zip = Library::Get();
  // Opening hands the source's reference to the archive, so the keep below adds one for the
  // caller's Source. If opening fails, the caller still has its own reference, and the throw must
  // come before the keep.
  Archive archive(zip.open_from_source(source.get(), flags, nullptr), zip.discard);
  if (!archive) throw Error("Not a ZIP archive");
  // The archive frees its source too.
  zip.source_keep(source.get());
  return archive;
}

std::string ReadAll(const Source& source) {
  const Library& zip = Library::Get();
  zip_stat_t facts;
  if (zip.source_stat(source.get(), &facts) != 0 || zip.source_open(source.get()) != 0) {
    throw Error("The archive cannot be read back");
  }
  std::string bytes(facts.size, '\0');
  // A failure gives -1 and a short read gives less than the size, so the one comparison below
  // catches both. The source is closed before it, on either path.
  const zip_int64_t count = zip.source_read(source.get(), bytes.data(), bytes.size());
  zip.source_close(source.get());
  if (count != std::ssize(bytes)) throw Error("The archive cannot be read back");
  return bytes;
}

// Counts what really comes out: the size that an entry declares may be a lie.
std::string ReadEntry(const Archive& archive, zip_uint64_t index, std::size_t maxBytes) {
  const Library& zip = Library::Get();
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip.fopen_index(archive.get(), index, 0), zip.fclose);
  if (!file) throw Error(zip.strerror(archive.get()));
  std::string bytes;
  char chunk[1 << 14];
  // zip_fread gives 0 at the end and a negative number on failure. Because the limit is tested
  // after each chunk, no more than 16384 bytes are unpacked beyond it.
  while (const zip_int64_t count = zip.fread(file.get(), chunk, sizeof chunk)) {
    if (count < 0) throw Error(zip.file_strerror(file.get()));
    bytes.append(chunk, static_cast<std::size_t>(count));
    if (bytes.size() > maxBytes) throw Error("The archive is too large when unpacked");
  }
  return bytes;
}

}  // namespace

std::string Pack(const std::vector<Entry>& entries) {
  // libzip writes nothing at all for no entries; an empty archive is its closing record alone.
  if (entries.empty()) return std::string("PK\5\6").append(18, '\0');
  const Library& zip = Library::Get();

  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const Entry& entry : entries) {
    // libzip reads the content when the archive is closed, not when it is added, so the entry's
    // bytes must stay in place until then.
    Source content = SourceOf(entry.bytes);
    // Without ZIP_FL_OVERWRITE, a second entry of the same name is refused, and packing throws.
    if (zip.file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) < 0) {
      throw Error(zip.strerror(archive.get()));
    }
    // The archive owns the source once it is added. Releasing before the check would leak it on
    // failure; not releasing would free it twice.
    static_cast<void>(content.release());
  }
  // A successful close frees the archive, so the pointer is released without a discard. After a
  // failure the archive is still there to give its error text, and is then discarded.
  if (zip.close(archive.get()) != 0) throw Error(zip.strerror(archive.get()));
  static_cast<void>(archive.release());
  return ReadAll(output);
}

std::vector<Entry> Unpack(std::string_view bytes, Limits limits) {
  const Library& zip = Library::Get();
  const Source input = SourceOf(bytes);
  const Archive archive = Open(input, ZIP_RDONLY);
  const auto count = static_cast<zip_uint64_t>(zip.get_num_entries(archive.get(), 0));
  // Folders count towards this limit, though the loop skips them.
  if (count > limits.entries) throw Error("The archive has too many entries");

  std::vector<Entry> entries;
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip.get_name(archive.get(), index, 0);
    if (!name) throw Error(zip.strerror(archive.get()));
    if (std::string_view(name).ends_with('/')) continue;
    entries.push_back({name, ReadEntry(archive, index, limits.bytes)});
    // Each entry may use only what the earlier ones left: with a limit of 100, a file of 60 leaves
    // 40, and one of 50 then throws. ReadEntry has held the size to the limit, so this cannot wrap
    // below zero.
    limits.bytes -= entries.back().bytes.size();
  }
  return entries;
}

}  // namespace Korrelo::Zip
