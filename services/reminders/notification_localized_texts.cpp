/*
 * Holds the wording of the two reminders for each language and maps language names to these
 * tables. Say builds every table with the same two keys, so a language without wording still has
 * both, with empty texts. The notification controller takes the whole map from ByLanguage, looks
 * up a text by key and language, and turns to the "english" entry when it gets an empty one.
 * Adding a language therefore takes a declaration in the header, a table here and an entry in the
 * map.
 */
#include "services/reminders/notification_localized_texts.h"

namespace Korrelo::Lumeta {
namespace {

using Localization::Texts;
using Tables = NotificationLocalizedTexts;

// The first argument is the one-off reminder's text and the second the repeating one's. Both
// default to empty, and both keys are entered even then.
Texts Say(const char* instant = "", const char* later = "") {
  return {{Tables::kInstantMessage, instant}, {Tables::kLaterMessage, later}};
}

}  // namespace

// The last resort for every other language, so neither text may be empty here. The controller also
// reads both with at() for its default messages, which throws if a key is missing.
const Texts Tables::englishText =
    Say("The adventures of Korrelo and his friends are waiting for you.",
        "Korrelo and his friends are waiting for you");
// The translations from here on do not follow the English word for word: the first text invites
// the child to play, and the second says that Korrelo is bored and asks for a visit. A change to
// the English wording does not by itself call for one in these.
const Texts Tables::danishText =
    Say("Kom og leg med Korrelo!", "Korrelo keder sig. Kommer du på besøg?");
const Texts Tables::germanText =
    Say("Komm und spiel mit Korrelo!", "Korrelo langweilt sich. Besuchst du ihn?");
// The letters outside ASCII stand directly in the literals, so the file has to be saved and
// compiled as UTF-8.
const Texts Tables::greekText =
    Say("Έλα να παίξεις με τον Korrelo!", "Ο Korrelo βαριέται. Θα έρθεις να τον δεις;");
const Texts Tables::spanishText =
    Say("¡Ven a jugar con Korrelo!", "Korrelo está aburrido. ¿Vienes a visitarlo?");
const Texts Tables::finnishText =
    Say("Korrelo odottaa, tule leikkimään!", "Korrelo on pitkästynyt. Tuletko kylään?");
// The space before the exclamation and question marks is French usage, not a slip.
const Texts Tables::frenchText =
    Say("Viens jouer avec Korrelo !", "Korrelo s’ennuie. Tu viens lui rendre visite ?");
const Texts Tables::indonesianText =
    Say("Ayo bermain bersama Korrelo!", "Korrelo sedang bosan. Yuk, kunjungi dia!");
const Texts Tables::italianText =
    Say("Vieni a giocare con Korrelo!", "Korrelo si annoia. Vieni a trovarlo?");
const Texts Tables::japaneseText =
    Say("Korreloといっしょにあそぼう！", "Korreloがたいくつしているよ。あいにきてね！");
const Texts Tables::koreanText =
    Say("Korrelo와 함께 놀아요!", "Korrelo가 심심하대요. 놀러 와 줄래요?");
const Texts Tables::malasianText =
    Say("Jom bermain bersama Korrelo!", "Korrelo berasa bosan. Jom lawat dia!");
const Texts Tables::norwegianText =
    Say("Kom og lek med Korrelo!", "Korrelo kjeder seg. Kommer du på besøk?");
const Texts Tables::dutchText =
    Say("Kom spelen met Korrelo!", "Korrelo verveelt zich. Kom je op bezoek?");
// European Portuguese; the Brazilian wording below has its own table and its own key,
// "portuguese-brazil".
const Texts Tables::portugueseText =
    Say("Vem brincar com o Korrelo!", "O Korrelo está aborrecido. Vens visitá-lo?");
const Texts Tables::portugueseBrasilText =
    Say("Venha brincar com o Korrelo!", "O Korrelo está entediado. Que tal fazer uma visita?");
const Texts Tables::russianText =
    Say("Приходи играть с Korrelo!", "Korrelo скучает. Заглянешь в гости?");
const Texts Tables::swedishText =
    Say("Kom och lek med Korrelo!", "Korrelo har tråkigt. Kommer du och hälsar på?");
const Texts Tables::turkishText =
    Say("Haydi, Korrelo ile oyna!", "Korrelo’nun canı sıkılıyor. Onu ziyaret eder misin?");
const Texts Tables::thaiText = Say("มาเล่นกับ Korrelo กันเถอะ!", "Korrelo เบื่อแล้ว แวะมาหาหน่อยนะ");
const Texts Tables::vietnameseText =
    Say("Hãy đến chơi cùng Korrelo nào!", "Korrelo đang buồn chán. Bé ghé thăm bạn ấy nhé!");
// The same wording as the simplified table, in the other script, so a change to one usually needs
// the same change in the other.
const Texts Tables::traditionalChineseText =
    Say("快來和 Korrelo 一起玩吧！", "Korrelo 好無聊，來看看他吧！");
const Texts Tables::simplifiedChineseText =
    Say("快来和 Korrelo 一起玩吧！", "Korrelo 好无聊，来看看他吧！");

// From here on the tables have no wording yet, and their reminders come out in English. Passing
// two texts to Say is all it takes to translate one, since each is already in the map.
const Texts Tables::arabicText = Say();
const Texts Tables::bulgarianText = Say();
const Texts Tables::catalanText = Say();
const Texts Tables::czechText = Say();
const Texts Tables::estonianText = Say();
const Texts Tables::fillipinoText = Say();
const Texts Tables::hebrewText = Say();
const Texts Tables::hindiText = Say();
const Texts Tables::croatianText = Say();
const Texts Tables::hungarianText = Say();
const Texts Tables::latvianText = Say();
const Texts Tables::polishText = Say();
const Texts Tables::romanianText = Say();
const Texts Tables::slovakText = Say();
const Texts Tables::serbianText = Say();
const Texts Tables::ukrainianText = Say();

TextsByLanguage NotificationLocalizedTexts::ByLanguage() {
  // The keys are plain strings that lookups have to match. "english" in particular is the name the
  // controller asks for when it falls back, so renaming it would leave the untranslated languages
  // without a text.
  return {
      {"arabic", arabicText},
      {"bulgarian", bulgarianText},
      {"catalan", catalanText},
      {"czech", czechText},
      {"danish", danishText},
      {"german", germanText},
      {"greek", greekText},
      {"english", englishText},
      {"spanish", spanishText},
      {"estonian", estonianText},
      {"finnish", finnishText},
      {"fillipino", fillipinoText},
      {"french", frenchText},
      {"hebrew", hebrewText},
      {"hindi", hindiText},
      {"croatian", croatianText},
      {"hungarian", hungarianText},
      {"indonesian", indonesianText},
      {"italian", italianText},
      {"japanese", japaneseText},
      {"korean", koreanText},
      {"latvian", latvianText},
      {"malayalam", malasianText},
      {"malay", malasianText},
      {"norwegian", norwegianText},
      {"dutch", dutchText},
      {"polish", polishText},
      {"portuguese", portugueseText},
      {"portuguese-brazil", portugueseBrasilText},
      {"romanian", romanianText},
      {"russian", russianText},
      {"slovak", slovakText},
      {"serbian", serbianText},
      {"swedish", swedishText},
      {"turkish", turkishText},
      {"thai", thaiText},
      {"ukrainian", ukrainianText},
      {"vietnamese", vietnameseText},
      {"chinese-traditional", traditionalChineseText},
      {"chinese-simplified", simplifiedChineseText},
  };
}

}  // namespace Korrelo::Lumeta
