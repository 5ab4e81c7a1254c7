/*
 * Turns a locale name such as "ko_KR.UTF-8" into a language and a country by cutting up the text.
 * `SystemLocale` takes the name from the environment, `ParseLocale` splits it, and `Find` looks
 * the pieces up in a table. `NameOf` reads the same table the other way, so a row's position is
 * the number of its language and must not shift.
 */
#include "platform/host/locale.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// `code` is compared with what `ParseLocale` has left of a name: a bare language, or a language
// and country joined by "_".
struct NamedLanguage {
    std::string_view code;
    const char* name;
};

// By their numbers.
constexpr NamedLanguage kLanguages[] = {{"af", "Afrikaans"},
                                        {"ar", "Arabic"},
                                        {"eu", "Basque"},
                                        {"be", "Belarusian"},
                                        {"bg", "Bulgarian"},
                                        {"ca", "Catalan"},
                                        {"zh", "Chinese"},
                                        {"cs", "Czech"},
                                        {"da", "Danish"},
                                        {"nl", "Dutch"},
                                        {"en", "English"},
                                        {"et", "Estonian"},
                                        {"fo", "Faroese"},
                                        {"fi", "Finnish"},
                                        {"fr", "French"},
                                        {"de", "German"},
                                        {"el", "Greek"},
                                        {"he", "Hebrew"},
                                        {"hu", "Hungarian"},
                                        {"is", "Icelandic"},
                                        {"id", "Indonesian"},
                                        {"it", "Italian"},
                                        {"ja", "Japanese"},
                                        {"ko", "Korean"},
                                        {"lv", "Latvian"},
                                        {"lt", "Lithuanian"},
                                        {"nb", "Norwegian"},
                                        {"pl", "Polish"},
                                        {"pt", "Portuguese"},
                                        {"ro", "Romanian"},
                                        {"ru", "Russian"},
                                        {"sr", "SerboCroatian"},
                                        {"sk", "Slovak"},
                                        {"sl", "Slovenian"},
                                        {"es", "Spanish"},
                                        {"sv", "Swedish"},
                                        {"th", "Thai"},
                                        {"tr", "Turkish"},
                                        {"uk", "Ukrainian"},
                                        {"vi", "Vietnamese"},
                                        {"zh_CN", "ChineseSimplified"},
                                        {"zh_TW", "ChineseTraditional"}};

// A row added or dropped without moving `kUnknown` stops the build. Only the count is checked: two
// rows that change places still compile and give wrong languages.
static_assert(std::size(kLanguages) == static_cast<int>(Language::kUnknown));

// The index of the matching row is the language: "ko" is in row 23, which is `kKorean`. A code
// that is not found gives the end of the table, index 42, which is `kUnknown`, so a miss needs no
// branch. The match is exact, capitals included.
Language Find(std::string_view code) {
    return static_cast<Language>(std::ranges::find(kLanguages, code, &NamedLanguage::code) - kLanguages);
}

}  // namespace

const char* NameOf(Language language) {
    // Unsigned, a negative number becomes a huge one, so the single comparison below turns away
    // both ends. `kUnknown` equals the size of the table and fails it too.
    const auto number = static_cast<std::size_t>(language);
    return number < std::size(kLanguages) ? kLanguages[number].name : "Unknown";
}

Locale ParseLocale(std::string_view name) {
    // Drops the encoding and the modifier: "sr_RS@latin" becomes "sr_RS". With neither, the whole
    // name stays.
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view code = name.substr(0, name.find('_'));
    // Skips the underscore. For "ko" there is none, and `substr` throws on a start past the end,
    // so the start is held at 2 and the country comes out empty.
    const std::string_view country = name.substr(std::min(code.size() + 1, name.size()));
    // A region such as "419" in "es_419" is no country here: the language is still found, and the
    // country stays empty.
    const bool is_country =
        country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    // The whole name is tried first, so that "zh_CN" finds its own row and not that of "zh".
    // "zh_HK" has no row and falls back on "zh".
    return {Find(name) == Language::kUnknown ? Find(code) : Find(name),
            is_country ? std::string(country) : ""};
}

Locale SystemLocale() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        // An empty variable counts as unset. The first one with text decides, even if its language
        // is unknown: with LC_ALL set to "C", LANG is not read.
        if (const char* name = std::getenv(variable); name && *name) {
            return ParseLocale(name);
        }
    }
    return {};
}

}  // namespace engine
