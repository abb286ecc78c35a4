/*
 * Searches SVG as plain text and merges a file with those it refers to. Gather reads the main
 * file, and Relink sends references to other .svg files through Borrow, which copies each file
 * once and relinks the copy in turn. The copies collect in _defs, which goes into the main text at
 * the end. Ids in copies get a prefix per file, so equal ids in different files do not clash.
 */
#include "engine/render/svg_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/base/assets.h"

namespace Korrelo::SvgText {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::string_view kHref = "href=\"";

// Where the value of the first such attribute from `from` on begins.
std::size_t FindValue(std::string_view text, std::string_view name, std::size_t from = 0) {
  const std::string start = fmt::format("{}=\"", name);
  for (auto at = text.find(start, from); at != kNotFound; at = text.find(start, at + 1)) {
    // Whitespace must come before the name, or a search for id would stop at data-id.
    if (at > 0 && static_cast<unsigned char>(text[at - 1]) <= ' ') return at + start.size();
  }
  return kNotFound;
}

std::string_view ValueAt(std::string_view text, std::size_t at) {
  return text.substr(at, text.find('"', at) - at);
}

std::string WithoutComments(std::string text) {
  for (auto at = text.find("<!--"); at != kNotFound; at = text.find("<!--", at)) {
    const auto end = text.find("-->", at);
    if (end == kNotFound) break;
    text.erase(at, end + 3 - at);
  }
  return text;
}

// Gathers a file and all that it borrows from. Each borrowed file's ids get a prefix of its own.
class Gatherer {
 public:
  std::string Gather(const std::string& file) {
    std::string text = Read(file);
    // Recorded before relinking, so that a file which refers back to this one finds the entry and
    // the recursion ends. The empty prefix leaves the main file's ids as they are.
    _files[file] = {"", text};
    Relink(text, file);
    const auto end = text.rfind("</svg>");
    if (!_defs.empty() && end != kNotFound) text.insert(end, "<defs>" + _defs + "</defs>");
    return text;
  }

 private:
  struct File {
    std::string prefix;
    std::string original;
  };

  static std::string Read(const std::string& file) {
    auto text = Assets::Read(file);
    if (!text) throw std::runtime_error(file + " is missing");
    return WithoutComments(std::move(*text));
  }

  static void PrefixIds(std::string& text, const std::string& prefix) {
    for (auto at = FindValue(text, "id"); at != kNotFound; at = FindValue(text, "id", at)) {
      text.insert(at, prefix);
    }
    for (const std::string_view start : {"url(#", "href=\"#"}) {
      for (auto at = text.find(start); at != kNotFound; at = text.find(start, at + 1)) {
        text.insert(at + start.size(), prefix);
      }
    }
  }

  const File& Borrow(const std::string& file) {
    if (const auto known = _files.find(file); known != _files.end()) return known->second;
    std::string text = Read(file);
    const std::string prefix = fmt::format("file{}-", _files.size());
    // Map entries do not move, so this reference stays valid while Relink borrows more files.
    const File& entry = _files[file] = {prefix, text};
    text.erase(0, text.find("<svg"));
    // Must precede Relink, whose new links already carry a prefix and would otherwise get a
    // second.
    PrefixIds(text, prefix);
    Relink(text, file);
    // The group's id is the bare prefix, which is what a reference without a fragment turns into.
    _defs += fmt::format("<g id=\"{}\">{}</g>", prefix, text);
    return entry;
  }

  // Points every reference to another file at its copy.
  void Relink(std::string& text, const std::string& file) {
    for (auto at = text.find(kHref); at != kNotFound; at = text.find(kHref, at)) {
      at += kHref.size();
      const std::string target(ValueAt(text, at));
      const auto hash = target.find('#');
      const std::string name = target.substr(0, hash);
      if (!name.ends_with(".svg")) continue;

      const auto folder = std::filesystem::path(file).parent_path();
      // From game18/house.svg, roof.svg becomes game18/roof.svg, while /props/apple.svg replaces
      // the folder and loses its leading slash.
      const File& other = Borrow((folder / name).lexically_normal().relative_path());
      const std::string id = hash == kNotFound ? "" : target.substr(hash + 1);
      // Looked up in the unprefixed text, because the copy's ids no longer match the target.
      if (OpeningTag(other.original, id).empty()) throw std::runtime_error(target + " is missing");
      text.replace(at, target.size(), "#" + other.prefix + id);
    }
  }

  std::map<std::string, File> _files;
  std::string _defs;
};

}  // namespace

std::string ReadWithBorrowings(const std::string& path) { return Gatherer().Gather(path + ".svg"); }

std::string_view OpeningTag(std::string_view text, std::string_view id) {
  auto at = id.empty() ? text.find("<svg") : FindValue(text, "id");
  while (!id.empty() && at != kNotFound && ValueAt(text, at) != id) at = FindValue(text, "id", at);
  // An id is found inside its tag, so this steps back to the opening bracket. The closing bracket
  // is left out of the result.
  const auto start = at == kNotFound ? at : text.rfind('<', at);
  if (start == kNotFound) return {};
  return text.substr(start, text.find('>', at) - start);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  const auto at = FindValue(tag, name);
  return at == kNotFound ? std::string_view() : ValueAt(tag, at);
}

}  // namespace Korrelo::SvgText
