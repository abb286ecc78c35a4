/*
 * Shapes a text with Pango at one fixed size and reports widths and outlines in font sizes, so
 * that callers can scale them freely. The constructor joins the spans into one string, picks fonts
 * and direction, and prepares the Pango layout. Break then has to be called before there are any
 * lines, and may be called again with other limits without repeating that preparation. The ends of
 * the spans, as byte offsets into the joined string, lead from a shaped run back to its span.
 */
#include "engine/text/shaped_text.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/text/unicode.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

// Every text is shaped at this size, unhinted, and scaled afterwards.
constexpr int kShapingSize = 64;
// Pango counts in 1/1024 of a unit, so one font size is 64 * 1024 = 65536, and a width of 32768 is
// half a font size.
constexpr float kUnitsPerSize = kShapingSize * PANGO_SCALE;
// In font sizes: well within what the shaper's integers hold.
constexpr float kMaxWidth = 10'000;

float ToSizes(int units) { return static_cast<float>(units) / kUnitsPerSize; }

// The caller owns the returned context. Hinting and the rounding of positions are off because they
// would fit the glyphs to the shaping size, and the widths would no longer hold when scaled to
// another.
PangoContext* NewContext(const std::string& language, bool rightToLeft) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_language(context, pango_language_from_string(language.c_str()));
  pango_context_set_base_dir(context, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  return context;
}

const Font& ChooseFont(const std::string& name) {
  if (const Font* font = Fonts::Find(name)) return *font;
  // An empty name is the normal way to ask for the language's font, so only a name that is not
  // found is reported. Both end up with the same font.
  if (!name.empty()) ReportFaultOnce(fmt::format("There is no font \"{}\"", name));
  return Fonts::ForLanguage(Fonts::Language());
}

// The families in the order in which they are asked for a character. Latin letters and digits are
// rounded in any script's company, except beside Greek and Cyrillic, whose letters look like them.
std::string FamiliesFor(const Font& font, std::string_view text) {
  // The range spans the Greek and Cyrillic blocks. A single such letter switches the whole text,
  // so its Latin words change font too.
  const bool greekOrCyrillic = std::ranges::any_of(
      Unicode::Decode(text), [](char32_t c) { return c >= U'\u0370' && c <= U'\u052F'; });
  const bool sans = greekOrCyrillic || font.Name() == Fonts::kSans;
  // A family may be listed twice, which does no harm: the earlier mention has already been asked.
  // The loop below adds every font of the app as a last resort.
  std::string families = fmt::format("{},{},{}", sans ? Fonts::kSans : Fonts::kRounded, font.Name(),
                                     Fonts::ForLanguage(Fonts::Language()).Name());
  for (const Font& other : Fonts::All()) families += "," + other.Name();
  return families;
}

// A text without right-to-left letters, such as a sum or an English stand-in, never turns round.
bool ReadsFromTheRight(std::string_view text, const TextStyle& style) {
  const std::string& language = Fonts::Language();
  return Unicode::HasRightToLeftLetters(text) &&
         (style.rightToLeft || language == "ar" || language == "he" ||
          Unicode::StartsRightToLeft(text));
}

// The range is in bytes and excludes its end. The list takes ownership of the attribute, so
// callers must not free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = begin;
  attribute->end_index = end;
  pango_attr_list_insert(list, attribute);
}

// Korean may be broken after any syllable, but reads far better broken at its spaces.
void KeepShortWordsWhole(PangoAttrList* list, std::string_view text) {
  // A Hangul syllable takes 3 bytes in UTF-8, so this is 8 syllables. Longer words may still be
  // broken inside.
  constexpr std::size_t kShortWordBytes = 24;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    if (end > begin && end - begin <= kShortWordBytes) {
      Insert(list, pango_attr_allow_breaks_new(false), begin, end);
    }
    // After the last word this lies beyond the end of the text, which ends the loop.
    begin = end + 1;
  }
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : _content(style.richText ? RichText::Parse(text) : RichText::Plain(text)) {
  const std::string& language = Fonts::Language();
  std::string plain;
  // The style's flags are merged into the stored spans, so drawing finds an underline there
  // whether it came from a tag or from the style. Upper case goes only into the joined text; the
  // content keeps its letters as written.
  for (TextSpan& span : _content.spans) {
    span.bold |= HasFlag(style.fontStyle, FontStyle::Bold);
    span.italic |= HasFlag(style.fontStyle, FontStyle::Italic);
    span.underline |= HasFlag(style.fontStyle, FontStyle::Underline);
    plain += HasFlag(style.fontStyle, FontStyle::UpperCase) ? Unicode::ToUpper(span.text, language)
                                                            : span.text;
    // Measured on the joined text and not on the span, as changing case can change the number of
    // bytes.
    _spanEnds.push_back(static_cast<int>(plain.size()));
  }

  const Font& font = ChooseFont(style.font);
  // Digits and Latin words keep their own line whatever the language.
  const bool ascii = std::ranges::all_of(plain, [](unsigned char byte) { return byte < 0x80; });
  // The rounded font must be among the app's fonts, as the result of Find is used unchecked. An
  // empty text counts as ASCII.
  _metrics = (ascii ? *Fonts::Find(Fonts::kRounded) : Fonts::ForLanguage(language)).GetMetrics();
  // A taller chosen font brings its baseline along with its line height, so the two always belong
  // together.
  if (!ascii && font.GetMetrics().lineHeight > _metrics.lineHeight) _metrics = font.GetMetrics();

  PangoContext* context = NewContext(language, ReadsFromTheRight(plain, style));
  _layout = pango_layout_new(context);
  // The layout holds its own reference to the context.
  g_object_unref(context);

  // The rounded font's regular weight is too thin beside the others, and its medium one is
  // installed as a family of its own.
  const std::string families = FamiliesFor(font, plain);
  const std::string medium = families.starts_with(Fonts::kRounded) ? "Quicksand Medium," : "";
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, (medium + families).c_str());
  // An absolute size is not affected by the screen resolution that Pango assumes, which the
  // conversion to font sizes depends on.
  pango_font_description_set_absolute_size(description, kUnitsPerSize);
  pango_layout_set_font_description(_layout, description);
  pango_font_description_free(description);

  // Otherwise Pango would work out the direction of each paragraph from its letters and ignore the
  // one set on the context.
  pango_layout_set_auto_dir(_layout, false);
  pango_layout_set_text(_layout, plain.c_str(), static_cast<int>(plain.size()));
  // Bold spans get the list without the medium family, so that their weight is looked up in the
  // rounded font's main family.
  SetAttributes(plain, families);
}

ShapedText::~ShapedText() { g_object_unref(_layout); }

void ShapedText::SetAttributes(std::string_view text, const std::string& boldFamilies) {
  PangoAttrList* list = pango_attr_list_new();
  Insert(list, pango_attr_insert_hyphens_new(false), 0, text.size());
  for (std::size_t i = 0; i < _spanEnds.size(); ++i) {
    const TextSpan& span = _content.spans[i];
    // Each span begins where the previous one ended: ends of 3 and 6 give the ranges 0 to 3 and 3
    // to 6.
    const int begin = i == 0 ? 0 : _spanEnds[i - 1];
    const int end = _spanEnds[i];
    if (span.bold) {
      Insert(list, pango_attr_family_new(boldFamilies.c_str()), begin, end);
      Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
    }
    if (span.italic) Insert(list, pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end);
    // Never drawn: a colour ends a run at the span's edge without parting joined letters.
    Insert(list, pango_attr_foreground_new(i % 2, 0, 0), begin, end);
  }
  if (Fonts::Language() == "ko") KeepShortWordsWhole(list, text);
  pango_layout_set_attributes(_layout, list);
  pango_attr_list_unref(list);
}

void ShapedText::Break(const Breaking& breaking) {
  // Clamped before the conversion, as a huge width would not fit an integer. No width at all
  // becomes -1 below, which tells Pango not to wrap.
  const float width = std::clamp(breaking.width.value_or(0), 0.0f, kMaxWidth) * kUnitsPerSize;
  pango_layout_set_width(_layout, breaking.width ? static_cast<int>(width) : -1);
  pango_layout_set_wrap(_layout, breaking.insideWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  pango_layout_set_ellipsize(_layout,
                             breaking.maxLines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  // A negative height is a number of lines for each paragraph, and Pango heeds it only when it may
  // ellipsize. With maxLines 0 the value is -1 and nothing is cut.
  pango_layout_set_height(_layout, -std::max(breaking.maxLines, 1));

  // The old runs point into lines that Pango may discard once a setting has changed, so they are
  // always rebuilt. Anything that holds on to a run must fetch it again after a Break.
  _lines.clear();
  // Pango would report one line even for an empty text, and SpanAt needs at least one span.
  if (_content.spans.empty()) return;
  for (GSList* node = pango_layout_get_lines_readonly(_layout); node; node = node->next) {
    Line& line = _lines.emplace_back();
    for (GSList* run = static_cast<PangoLayoutLine*>(node->data)->runs; run; run = run->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
      PangoRectangle ink;
      PangoRectangle logical;
      // The logical width is how far the run moves the pen and is what lines add up; the ink is
      // what the outlines cover, and may reach outside it.
      pango_glyph_string_extents(glyphs->glyphs, glyphs->item->analysis.font, &ink, &logical);
      const Vec2 corner{ToSizes(ink.x), ToSizes(ink.y)};
      line.runs.push_back({&SpanAt(glyphs->item->offset),
                           ToSizes(logical.width),
                           {corner, corner + Vec2{ToSizes(ink.width), ToSizes(ink.height)}},
                           glyphs});
      line.width += line.runs.back().width;
    }
  }
}

float ShapedText::Width() const {
  float width = 0;
  for (const Line& line : _lines) width = std::max(width, line.width);
  return width;
}

bool ShapedText::HasMissingGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(_layout) > 0;
}

const TextSpan& ShapedText::SpanAt(int offset) const {
  // Finds the first end beyond the offset. With ends 3 and 6, offset 2 gives the first span and
  // offset 3 the second. The last end is left out of the search, so even an offset at the end of
  // the text yields the last span. One lookup is enough for a run, since runs end at the edges of
  // spans.
  const auto end = std::upper_bound(_spanEnds.begin(), _spanEnds.end() - 1, offset);
  return _content.spans[end - _spanEnds.begin()];
}

void ShapedText::Trace(const Run& run, cairo_t* cairo) {
  if (!run.glyphs->item->analysis.font) return;
  cairo_save(cairo);
  // Undoes the shaping size, so that one font size becomes one unit for the caller to scale. The
  // restore below resets the scale but leaves the path, which is not part of cairo's saved state.
  cairo_scale(cairo, 1.0 / kShapingSize, 1.0 / kShapingSize);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
  cairo_restore(cairo);
}

}  // namespace Korrelo
