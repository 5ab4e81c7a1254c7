/*
 * Compares names written in the sources and assets with what lies in the build's asset folder, and
 * checks that font packages come with their licence texts. The expected side is always read from
 * the project itself, so a new name or package is covered without touching the tests.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/project_files.h"
#include "support/paths.h"

namespace {

// By resource path, and by bare name as the atlases know their sprites.
std::set<std::string> BuiltResources() {
    const auto root = test::BuildDir() / "assets";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Images/Shop/Buy.png below the root becomes Images/Shop/Buy, with forward slashes on
        // every platform. Folders are entered as well as files.
        names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        if (entry.path().extension() == ".svg") {
            names.insert(entry.path().stem().string());
        }
    }
    return names;
}

TEST(Resources, WhatCodeAndTemplatesNameIsBuilt) {
    const auto built = BuiltResources();
    const std::pair<const char*, const char*> users[] = {
        {"src", R"re("((?:Images|Sounds|Datas/AgreeScene)/[\w/]*\w|(?:G_UI|UI_Btn|GS)_\w+)")re"},
        {"assets", R"re("((?:Images|Sounds|Prefabs)/[\w/]+)")re"},
    };
    for (const auto& [folder, pattern] : users) {
        const auto mentions = test::Mentions(test::SourceDir() / folder, pattern);
        // Without this, a pattern that no longer matched anything would let the loop below pass
        // with nothing checked.
        EXPECT_FALSE(mentions.empty()) << folder;
        for (const auto& [path, file] : mentions) {
            EXPECT_TRUE(built.contains(path)) << path << " of " << file;
        }
    }
}

// A font package that the build takes faces from is one of the package list's "fonts-" lines.
TEST(Resources, EveryFontPackageShipsItsCopyrightBesideTheFaces) {
    std::istringstream packages(test::Contents(test::SourceDir() / "scripts/packages.txt"));
    int count = 0;
    for (std::string package; std::getline(packages, package);) {
        if (package.starts_with("fonts-")) {
            ++count;
            const auto copyright = test::BuildDir() / "assets/Fonts/Faces" / (package + ".copyright");
            // Stops the test here, since reading an absent file would throw.
            ASSERT_TRUE(std::filesystem::exists(copyright)) << copyright;
            EXPECT_THAT(test::Contents(copyright), testing::HasSubstr("License:")) << copyright;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
