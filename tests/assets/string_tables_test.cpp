/*
 * Holds the translated string tables against the English one, and the English one against the keys
 * that code, prefabs, levels and the store's product table use. Since the languages must share
 * their keys, checking users against English alone covers the others.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "assets/project_files.h"
#include "framework/data/tables/csv_parser.h"
#include "support/paths.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Row faults are reported as they are met and reading goes on. Of two rows with the same key the
// first is kept.
Texts ReadTable(const std::string& suffix, const std::string& replace) {
    const auto file =
        test::SourceDir() / ("assets/Tables/Global/StringInfo/G_StrTable_Common" + suffix + ".csv");
    Texts texts;
    for (auto& row : CSVParser::Parse(test::Contents(file))) {
        SCOPED_TRACE(row["ID"] + " in " + file.filename().string());
        // An unquoted comma shows here: it pushes the rest of the text into this column.
        EXPECT_EQ(row["Replace"], replace);
        EXPECT_NE(row["Str"], "");
        EXPECT_TRUE(texts.emplace(row["ID"], row["Str"]).second) << "the key is there twice";
    }
    return texts;
}

// A set ignores order and repetition, so "{0} of {1}" and "{1}: {0}" agree, as word order differs
// between languages.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST(StringTables, EveryLanguageHasTheSameKeysAndPlaceholders) {
    const Texts english = ReadTable("", "0");
    for (const std::string language : {"Korean", "Thai"}) {
        Texts translated = ReadTable("_" + language, "1");
        for (const auto& [key, text] : english) {
            // Taking each matched row out leaves only keys that English lacks, which the
            // comparison with an empty table then prints.
            const auto row = translated.extract(key);
            if (row) {
                EXPECT_EQ(Placeholders(row.mapped()), Placeholders(text)) << key << " in " << language;
            } else {
                ADD_FAILURE() << language << " lacks " << key;
            }
        }
        EXPECT_EQ(translated, Texts()) << "only " << language << " has these";
    }
}

TEST(StringTables, NoKeyIsShownInPlaceOfItsText) {
    const Texts english = ReadTable("", "0");
    // The lookahead passes over ST_KEY_ID itself but would still take a name such as ST_KEY_IDLE.
    const std::pair<const char*, const char*> users[] = {
        {"src", R"re(ST_KEY_(?!ID\b)\w+ =\s+"(\w+)")re"},
        {"assets", R"re("CTextLocalizer":\s*\{\s*"key":\s*"([^"]+)")re"},
        {"assets/Levels", R"(\n(?:stage|about) +([^\n]+))"},
        // The store shows its products' names and descriptions through the table.
        {"assets/Tables/Global/G_SaleProductInfoTable.json", R"re("(?:Name|Desc)": "([^"]+)")re"},
    };
    for (const auto& [folder, pattern] : users) {
        for (const auto& [key, file] : test::Mentions(test::SourceDir() / folder, pattern)) {
            EXPECT_TRUE(english.contains(key)) << key << " of " << file;
        }
    }
}

}  // namespace
