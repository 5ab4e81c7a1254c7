/*
 * Cuts a command line into words and numbers from the front. What is left is a view into the
 * caller's text, which must outlive the object. It starts with a word or is empty, a rule that
 * each method keeps and IsEmpty relies on.
 */
#include "drive/words.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "platform/base/error.h"

namespace drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

template <class T>
T Parse(const std::string& word, std::string_view what) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" fails, as does "1.5" for an integer. from_chars
    // reads "inf" and "nan" as floats, hence isfinite.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw engine::Error(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return number;
}

}  // namespace

std::string Words::Word(std::string_view what) {
    if (IsEmpty()) {
        throw engine::Error(fmt::format("{} is missing", what));
    }
    std::string word(rest_.substr(0, rest_.find_first_of(kSpaces)));
    rest_.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

float Words::Number(std::string_view what) {
    return Parse<float>(Word(what), what);
}

int Words::Integer(std::string_view what) {
    return Parse<int>(Word(what), what);
}

std::string Words::Rest() {
    const std::string_view rest = std::exchange(rest_, {});
    // When nothing is left, npos + 1 wraps to 0 and gives an empty string.
    return std::string(rest.substr(0, rest.find_last_not_of(kSpaces) + 1));
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) {
        throw engine::Error(fmt::format("\"{}\" is one word too many", rest_));
    }
}

void Words::SkipSpaces() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
}

}  // namespace drive
