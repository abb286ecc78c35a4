// lumeta-fuzz --reader=NAME [libFuzzer's options]: feeds one reader of outside bytes, and checks
// what that reader promises its callers. See docs/fuzzing.md.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "analytics/client/server_response.h"
#include "analytics/experiments/experiment_records.h"
#include "analytics/store/analytics_event.h"
#include "app/sound/base64.h"
#include "app/sound/boxed_value.h"
#include "bundle_archives.h"
#include "engine/json/json.h"
#include "engine/render/texture.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"
#include "parents/content/documents.h"
#include "parents/shelf_data/shelf_documents.h"
#include "platform/desktop/json_preferences.h"
#include "platform/device/files.h"
#include "platform/zip/zip_archive.h"
#include "services/bundles/asset_bundle.h"
#include "services/bundles/asset_bundle_manager.h"
#include "services/update/update_app_request_data_service.h"
#include "services/update/update_type.h"

namespace Korrelo::Lumeta {
namespace {

// Aborting is what libFuzzer notices and saves the input for. Unlike assert, this check stays in
// builds that define NDEBUG.
void Require(bool promise) {
  if (!promise) std::abort();
}

template <class T>
void ReadBoxed(std::string_view bytes) {
  // Only the value has to survive the round trip, not the bytes it was read from. Since a NaN
  // equals nothing, itself included, Read<float> must not give one.
  if (const std::optional<T> value = BoxedValue::Read<T>(bytes)) {
    Require(BoxedValue::Read<T>(BoxedValue::Write(*value)) == value);
  }
}

void FuzzSettings(std::string_view input) {
  Require(Base64::Decode(Base64::Encode(input)) == input);
  const std::optional<std::string> decoded = Base64::Decode(input);
  // Takes the decoded bytes when the input is Base64 and the raw input otherwise, so the fuzzer
  // can reach the boxed reader either way.
  ReadBoxed<bool>(decoded ? *decoded : input);
  ReadBoxed<float>(decoded ? *decoded : input);
}

void FuzzPreferences(std::string_view input) {
  if (const auto table = JsonPreferences::FromJson(input)) {
    // Tables are compared and not texts, so the input's spacing does not matter.
    Require(JsonPreferences::FromJson(JsonPreferences::ToJson(*table)) == table);
  }
}

void FuzzEvents(std::string_view input) {
  // The result is dropped: here it only matters that parsing ends without a crash or an exception.
  ServerResponse::Parse(input);
  const std::optional<AnalyticsEvent> event = FromStoredJson(ParseUntrustedJson(input));
  if (!event) return;
  const auto again = FromStoredJson(ParseUntrustedJson(CompactJson(ToStoredJson(*event))));
  Require(again && ToWireText(*again) == ToWireText(*event));
}

void FuzzForParents(std::string_view input) {
  ReadMetaData(input);
  const std::optional<ForParentsData> content = ReadContent(input);
  if (!content) return;
  for (const auto& image : content->Images()) Require(IsPlainFileName(LastSegment(image->ImgPath)));
}

void FuzzShelf(std::string_view input) {
  if (const auto meta = MetaJson::Parse(input)) Require(IsPlainFileName(LastSegment(meta->data)));
  const std::optional<ContentJson> content = ContentJson::Parse(input);
  if (!content) return;
  // Only the badge is excused when it is empty; icon and banner must be plain file names for each
  // app.
  Require(content->badge.empty() || IsPlainFileName(content->badge));
  for (const ShelfItemInfo& app : content->apps) {
    Require(IsPlainFileName(app.icon) && IsPlainFileName(app.banner));
  }
}

// Those of the experiment service and of the version service.
void FuzzReplies(std::string_view input) {
  SuccessResponseData::Parse(input);
  if (const auto experiments = ExperimentResponseData::ParseList(input)) {
    for (const ExperimentResponseData& experiment : *experiments) {
      // What one type writes another reads back, and the variant must come through unchanged.
      const auto stored = ExperimentData::Parse(experiment.ToJson());
      Require(stored && stored->variant_key == experiment.variant_key);
    }
  }

  // Declared outside the try, so that only a refusal by FromJson is forgiven. An exception from
  // ParseBuildNumber below escapes and counts as a failure.
  std::optional<UpdateAppRequestModel> versions;
  try {
    versions = UpdateAppRequestModel::FromJson(std::string(input));
  } catch (const std::exception&) {
    // How it refuses a text.
  }
  if (versions && versions->Latest) ParseBuildNumber(versions->Latest->Build);
}

void FuzzRichText(std::string_view input) {
  const RichText text = RichText::Parse(input);
  for (const TextSpan& span : text.spans) {
    Require(Unicode::IsValid(span.text) && span.text.find('\0') == span.text.npos);
    // The size is signed, so a negative link passes; against an unsigned one it would turn into a
    // huge number and fail. With two links, 0 and 1 pass and 2 aborts.
    Require(span.link < std::ssize(text.links));
  }
  for (const TextLink& link : text.links) Require(Unicode::IsValid(link.id));
}

// A changed archive seldom passes its own checksums, so an input that is no archive is a bundle in
// words, which becomes a sound archive of those entries (see bundle_archives.h).
std::string AsArchive(std::string_view input) {
  return input.starts_with("PK") ? std::string(input) : FuzzBundles::FromWords(input);
}

// The archive reader's limits, made small enough to reach.
std::optional<std::vector<Zip::Entry>> UnpackWithinLimits(const std::string& archive) {
  // At most 4096 bytes and 8 entries. The seed many.zip goes past the second limit with its 21.
  constexpr Zip::Limits kLimits{.bytes = 1 << 12, .entries = 8};
  std::vector<Zip::Entry> entries;
  try {
    entries = Zip::Unpack(archive, kLimits);
  } catch (const Zip::Error&) {
    return std::nullopt;
  }
  std::size_t bytes = 0;
  for (const Zip::Entry& entry : entries) {
    // Entries that are folders must not be handed out.
    Require(!entry.name.ends_with('/'));
    bytes += entry.bytes.size();
  }
  Require(entries.size() <= kLimits.entries && bytes <= kLimits.bytes);
  return entries;
}

void FuzzBundle(std::string_view input) {
  const std::string archive = AsArchive(input);
  // The archive is read twice, here under the small limits and below under those of AssetBundle.
  // Having no entries here therefore does not mean that the bundle must be refused, only that
  // there is nothing to compare it with.
  const auto entries = UnpackWithinLimits(archive);
  AssetBundle::Contents contents;
  try {
    contents = AssetBundle::Read(archive);
  } catch (const std::exception&) {
    // How it refuses an archive.
    return;
  }
  for (const auto& [name, bytes] : contents.files) {
    // Joins the name as a caller would. "a/../../escaped.svg" normalizes to "/escaped.svg", and an
    // absolute "/abs.svg" replaces the folder altogether; both would abort. The slash at the end
    // of the prefix keeps out a neighbour such as "/bundle2".
    const std::filesystem::path path = std::filesystem::path("/bundle") / name;
    Require(path.lexically_normal().string().starts_with("/bundle/"));
  }
  // Each file is the one entry of its name: none was dropped for another.
  if (!entries) return;
  // Two entries of one name would leave fewer files than entries, so Read has to refuse such an
  // archive. The count comes before the loop because looking a name up with [] can add it.
  Require(contents.files.size() == entries->size());
  for (const auto& [name, bytes] : *entries) Require(contents.files[name] == bytes);
}

void FuzzChecksums(std::string_view input) {
  // Nothing is caught, so bad text must not make this reader throw.
  AssetBundleManager::ReadChecksums(std::string(input));
}

// A picture is one whether or not it is fitted, and comes no larger than its box.
void FuzzPictures(std::string_view input) {
  constexpr IVec2 kBox{37, 23};
  const Texture whole = Texture::Decode(input);
  const Texture fitted = Texture::Decode(input, kBox);
  Require(bool(whole) == bool(fitted));
  if (!whole) return;
  const IVec2 size = whole.Size();
  Require(size.x > 0 && size.y > 0 && std::max(size.x, size.y) <= Texture::kMaxSide);
  // Widened before multiplying, so that the product is not computed in int.
  Require(whole.Pixels().pixels.size() == std::size_t(size.x) * size.y);
  const IVec2 small = fitted.Size();
  Require(small.x > 0 && small.y > 0 && small.x <= kBox.x && small.y <= kBox.y);
  // Fitting only shrinks: a picture of 10 by 10 must not grow, though the box has room for more.
  Require(small.x <= size.x && small.y <= size.y);
}

using Reader = void (*)(std::string_view input);

// Each has a folder of its name in seeds/.
constexpr std::pair<std::string_view, Reader> kReaders[] = {
    {"bundle", FuzzBundle},           {"checksums", FuzzChecksums},
    {"events", FuzzEvents},           {"for-parents", FuzzForParents},
    {"preferences", FuzzPreferences}, {"replies", FuzzReplies},
    {"pictures", FuzzPictures},       {"rich-text", FuzzRichText},
    {"settings", FuzzSettings},       {"shelf", FuzzShelf},
};

// Set once by LLVMFuzzerInitialize, which ends the process if no reader was named, so
// LLVMFuzzerTestOneInput calls it without a check.
Reader chosenReader = nullptr;

// --write-bundles=FOLDER writes the bundles to start from there, and ends.
void WriteBundles(const std::filesystem::path& folder) {
  for (const auto& [name, archive] : FuzzBundles::Seeds()) {
    // Creates files but no folders: if the folder is missing, the write fails and the tool exits
    // with 1.
    std::ofstream file(folder / name, std::ios::binary);
    if (!file.write(archive.data(), std::ssize(archive))) std::exit(1);
  }
  std::exit(0);
}

}  // namespace

// libFuzzer leaves options that begin with two dashes alone.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (int i = 1; i < *count; ++i) {
    const std::string_view option = (*arguments)[i];
    // 16 is the length of "--write-bundles=". This call does not return.
    if (option.starts_with("--write-bundles=")) WriteBundles(option.substr(16));
    for (const auto& [name, reader] : kReaders) {
      // If several readers are given, the last one counts.
      if (option == "--reader=" + std::string(name)) chosenReader = reader;
    }
  }
  if (chosenReader) return 0;
  std::fputs("lumeta-fuzz: give --reader=NAME, the name of a folder in tools/fuzz/seeds\n", stderr);
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  chosenReader({reinterpret_cast<const char*>(bytes), size});
  return 0;
}

}  // namespace Korrelo::Lumeta
