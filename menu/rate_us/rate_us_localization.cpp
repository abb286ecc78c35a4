/*
 * Supplies the texts of the alert that asks for a rating, taken from a fixed table with one row
 * per language code. Each text getter goes through CurrentRow, which passes the cached language
 * code to RowFor, and RowFor finds the matching row or falls back to English. The title and the
 * description then have their placeholder replaced, while the two button texts are returned as
 * they stand. The cached code is the one piece of shared state, and it keeps the texts of one
 * alert in one language.
 */
#include "menu/rate_us/rate_us_localization.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

using Row = RateUsLocalization::Row;

// clang-format off
constexpr Row kRows[] = {
    {"ar", "هل يعجبك #؟", "يُرجى تقييمه على $.", "قيّم الآن", "لا، شكرًا"},
    {"bg", "Харесва ли ви #?", "Моля, оценете приложението в $.", "Оценете сега", "Не, благодаря"},
    {"ca", "T’agrada #?", "Valora l’aplicació a $.", "Valora-la ara", "No, gràcies"},
    {"zh-CN", "喜欢#吗？", "请在$上为它评分。", "立即评分", "不用了，谢谢"},
    {"zh-TW", "喜歡#嗎？", "請在$上為它評分。", "立即評分", "不用了，謝謝"},
    {"zh", "喜欢#吗？", "请在$上为它评分。", "立即评分", "不用了，谢谢"},
    {"hr", "Sviđa li vam se #?", "Ocijenite aplikaciju u trgovini $.", "Ocijeni sada", "Ne, hvala"},
    {"cs", "Líbí se vám #?", "Ohodnoťte prosím aplikaci v obchodě $.", "Ohodnotit", "Ne, děkuji"},
    {"da", "Kan du lide #?", "Bedøm gerne appen på $.", "Bedøm nu", "Nej tak"},
    {"nl", "Vind je # leuk?", "Beoordeel de app op $.", "Nu beoordelen", "Nee, bedankt"},
    {"et", "Kas # meeldib teile?", "Palun hinnake rakendust poes $.", "Hinda kohe", "Ei, aitäh"},
    {"fi", "Onko # mieleesi?", "Arvioi sovellus $-kaupassa.", "Arvioi nyt", "Ei kiitos"},
    {"fr", "Vous aimez # ?", "Merci de noter l’application sur $.", "Noter", "Non, merci"},
    {"de", "Gefällt Ihnen #?", "Bitte bewerten Sie die App bei $.", "Jetzt bewerten", "Nein, danke"},
    {"el", "Σας αρέσει το #;", "Βαθμολογήστε το στο $.", "Βαθμολόγηση", "Όχι, ευχαριστώ"},
    {"he", "נהנים מ־#?", "נשמח לדירוג שלכם ב־$.", "לדרג עכשיו", "לא, תודה"},
    {"hi", "क्या आपको # पसंद आ रहा है?", "कृपया इसे $ पर रेट करें।", "अभी रेट करें", "नहीं, धन्यवाद"},
    {"hu", "Tetszik a #?", "Kérjük, értékelje az $ áruházban.", "Értékelem", "Köszönöm, nem"},
    {"id", "Suka dengan #?", "Silakan beri nilai di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"it", "Ti piace #?", "Valuta l’app su $.", "Valuta ora", "No, grazie"},
    {"ja", "#を楽しんでいますか？", "$での評価をお願いします。", "今すぐ評価", "今はしない"},
    {"en", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    {"ko", "#을 (를) 즐기십니까?", "$에서 평가해 주세요.", "지금 평가하기", "괜찮습니다"},
    {"lt", "Ar jums patinka „#“?", "Įvertinkite programėlę „$“ parduotuvėje.", "Įvertinti", "Ne, ačiū"},
    {"lv", "Vai jums patīk #?", "Lūdzu, novērtējiet lietotni veikalā $.", "Novērtēt", "Nē, paldies"},
    {"ms", "Seronok dengan #?", "Sila beri penilaian di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"nb", "Liker du #?", "Vurder gjerne appen på $.", "Vurder nå", "Nei takk"},
    {"pl", "Podoba Ci się #?", "Oceń aplikację w sklepie $.", "Oceń teraz", "Nie, dziękuję"},
    {"pt-BR", "Está gostando do #?", "Avalie o aplicativo na $.", "Avaliar agora", "Não, obrigado"},
    {"pt", "Está a gostar do #?", "Avalie a aplicação na $.", "Avaliar agora", "Não, obrigado"},
    {"ro", "Îți place „#”?", "Vă rugăm să o evaluați pe $.", "Evaluează acum", "Nu, mulțumesc"},
    {"ru", "Вам нравится #?", "Пожалуйста, оцените приложение в $.", "Оценить", "Нет, спасибо"},
    {"sk", "Páči sa vám #?", "Ohodnoťte, prosím, aplikáciu v obchode $.", "Ohodnotiť", "Nie, ďakujem"},
    {"es", "¿Te gusta #?", "Valora la aplicación en $.", "Valorar ahora", "No, gracias"},
    {"sv", "Gillar du #?", "Betygsätt gärna appen på $.", "Betygsätt nu", "Nej tack"},
    {"th", "ชอบ # ไหม", "โปรดให้คะแนนแอปใน $", "ให้คะแนนเลย", "ไม่ ขอบคุณ"},
    {"tr", "# hoşunuza gitti mi?", "Lütfen uygulamayı $ üzerinde puanlayın.", "Şimdi puanla", "Hayır, teşekkürler"},
    {"uk", "Насолоджуючись #?", "Будь ласка, оцініть застосунок в $.", "Оцінити", "Ні, дякую"},
    {"vi", "Bạn thích #?", "Hãy đánh giá ứng dụng trên $.", "Đánh giá ngay", "Không, cảm ơn"},
    {"sr", "Да ли вам се свиђа #?", "Оцените апликацију у продавници $.", "Оцени сада", "Не, хвала"},
    {"sl", "Vam je # všeč?", "Ocenite aplikacijo v trgovini $.", "Oceni zdaj", "Ne, hvala"},
    {"tl", "Nagugustuhan mo ba ang #?", "Paki-rate ito sa $.", "I-rate ngayon", "Hindi, salamat"},
};
// clang-format on

const Row& RowFor(std::string_view code) {
  // The whole code must match, upper and lower case included: "pt-BR" and "pt" find different
  // rows, and "de-AT" finds none although "de" is there. The order of the rows does not matter
  // while no code appears twice.
  const Row* row = std::ranges::find(kRows, code, &Row::code);
  // The second call ends at once because the table has an "en" row. Without that row an unknown
  // code would recurse without end. The reference stays valid for the whole run, as kRows is
  // static.
  return row != std::end(kRows) ? *row : RowFor("en");
}

const Row& CurrentRow() { return RowFor(RateUsLocalization::currentLanguageShortCode()); }

}  // namespace

std::span<const Row> RateUsLocalization::Table() { return kRows; }

const std::string& RateUsLocalization::currentLanguageShortCode() {
  // A local static is initialised on the first call alone, even when several threads arrive
  // together, so the getters can call this repeatedly and hold the reference.
  static const std::string code = Localization::CurrentLanguageCode();
  return code;
}

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
  // The replacement works on a string made from the row's view, and the mark may stand anywhere:
  // the Japanese title begins with it. The app's name is asked for by the cached code and not by
  // the row's, so an unlisted code "xx" gives an English sentence with the name returned for "xx".
  return ReplaceAll(std::string(CurrentRow().rateMeTitle), "#",
                    Localization::AppName(currentLanguageShortCode()));
}

std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
  // The store's name is the same in every language: the German row gives "Bitte bewerten Sie die
  // App bei Amazon."
  return ReplaceAll(std::string(CurrentRow().rateMeDescription), "$", "Amazon");
}

std::string RateUsLocalization::GetDefaultLanguageRateUsNow() {
  return std::string(CurrentRow().rateMeNow);
}

std::string RateUsLocalization::GetDefaultLanguageRateUsLater() {
  return std::string(CurrentRow().rateMeLater);
}

}  // namespace Korrelo::Lumeta
