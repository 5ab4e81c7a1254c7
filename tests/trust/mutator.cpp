/*
 * Damages valid input in two ways: SpoilBytes edits the raw string, and SpoilTree edits a decoded
 * CPackedVal tree that is then written out again. The functions for the formats roll between the
 * two, and Base64 input is decoded and handed on to the MessagePack function. Text inside a tree
 * goes back through SpoilBytes, so the two ways meet there. The random choices come from the
 * caller's Dice, so adding, removing or reordering a draw changes what a given seed produces.
 */
#include "trust/mutator.h"

#include <limits>
#include <vector>

#include "platform/base/error.h"

namespace trust {
namespace {

using namespace std::string_view_literals;

// Bounds the edits of one SpoilBytes call and, separately, of one SpoilTree call.
constexpr int kMostChanges = 3;
constexpr int kLongestRun = 40;

// Punctuation of the text formats, broken UTF-8, and MessagePack headers that promise too much.
constexpr std::string_view kTokens[] = {"\"",
                                        ",",
                                        "\n",
                                        "\r",
                                        "\\n",
                                        "\\ud800",
                                        "=",
                                        "{",
                                        "}",
                                        "[",
                                        "]",
                                        ":",
                                        "null",
                                        "-",
                                        ".",
                                        "1e999",
                                        "nan",
                                        "99999999999999999999",
                                        "{0}",
                                        "\0"sv,
                                        "\xef\xbb\xbf",
                                        "\xe0\x80",
                                        "\xc0",
                                        "\xc1",
                                        "\xdd\xff\xff\xff\xff",
                                        "\xdf\x7f\xff\xff\xff",
                                        "\xdb\xff\xff\xff\xff",
                                        "\xc9\xff\xff\xff\xff",
                                        "\xcf\xff\xff\xff\xff\xff\xff\xff\xff"};

// The edges of 32 and 64 bits. The one just past INT32_MAX is added in 64 bits, because the same
// sum in int would overflow.
constexpr std::int64_t kIntegers[] = {0,
                                      1,
                                      -1,
                                      2,
                                      15,
                                      255,
                                      10'000,
                                      10'000'000,
                                      INT32_MAX,
                                      INT32_MIN,
                                      std::int64_t{INT32_MAX} + 1,
                                      INT64_MAX,
                                      INT64_MIN};

// Numbers at the edges of 32 bits written as text, one beyond a float's range, dates at both ends,
// and bytes that are not UTF-8.
constexpr const char* kTexts[] = {"",     "-1",  "2147483647",          "-2147483648",         "1e40",
                                  "NONE", "{1}", "0000/00/00 00:00:00", "9999/12/31 23:59:59", "\xff\xfe"};

void ChangeBytes(std::string& bytes, Dice& dice) {
    // The end of the string is a valid position too, so an empty string works: Below(1) gives 0,
    // and the edits then append or do nothing.
    const std::size_t at = dice.Below(bytes.size() + 1);
    const std::size_t length = dice.Between(1, kLongestRun);
    // Of twelve rolls, three overwrite a byte, four put in a token, two erase, and one each
    // copies, cuts short or nests.
    const int change = dice.Below(12);
    if (change < 3) {
        bytes.replace(at, 1, 1, static_cast<char>(dice.Below(256)));
    } else if (change < 7) {
        // Drops zero to two bytes for the token, so it is either inserted or written over
        // something. The tokens are string views, which keeps the lone NUL as one byte instead of
        // an empty string.
        bytes.replace(at, dice.Below(3), dice.Pick(kTokens));
    } else if (change < 9) {
        // A run that reaches past the end is clipped: 40 bytes from position 90 of 100 erase ten.
        bytes.erase(at, length);
    } else if (change < 10) {
        // substr makes its own copy before the insert moves anything, so the source may overlap
        // the place it goes to.
        bytes.insert(at, bytes.substr(dice.Below(bytes.size() + 1), length));
    } else if (change < 11) {
        bytes.resize(at);
    } else {
        // Nesting, as JSON or as MessagePack.
        bytes.insert(at, dice.OneIn(50) ? 50'000 : 100, dice.OneIn(2) ? '[' : '\x91');
    }
}

// Most slots of a record are nil and never read, so those are left out.
void ListNodes(CPackedVal& node, std::vector<CPackedVal*>& nodes) {
    // The list is empty only at the root, so a nil root is still listed and the caller has at
    // least one node to pick.
    if (!node.IsNil() || nodes.empty()) {
        // These point into the tree itself and hold only until a container in it changes.
        nodes.push_back(&node);
    }
    if (auto* array = std::get_if<CPackedVal::Array>(&node.m_oData)) {
        for (CPackedVal& element : *array) {
            ListNodes(element, nodes);
        }
    } else if (auto* map = std::get_if<CPackedVal::Map>(&node.m_oData)) {
        for (auto& [key, value] : *map) {
            // Keys are nodes like the values, so a key can change its type or come to equal
            // another key.
            ListNodes(key, nodes);
            ListNodes(value, nodes);
        }
    }
}

CPackedVal AnyValue(Dice& dice) {
    // Kinds that numbers and texts leave out, with a double too large for a float and a NaN.
    static const CPackedVal kOthers[] = {{},
                                         {true},
                                         {0.5},
                                         {-1e300},
                                         {std::numeric_limits<float>::quiet_NaN()},
                                         {CPackedVal::Array{}},
                                         {CPackedVal::Map{}}};
    // Integers, texts and the rest get a third each, however long their tables are.
    const int kind = dice.Below(3);
    return kind == 0   ? CPackedVal{dice.Pick(kIntegers)}
           : kind == 1 ? CPackedVal{std::string(dice.Pick(kTexts))}
                       : dice.Pick(kOthers);
}

template <class List>
void DropOrRepeat(List& list, Dice& dice) {
    // An empty list has no element to choose, so it stays as it is.
    if (!list.empty()) {
        const auto element = list.begin() + dice.Below(list.size());
        // The copy is made before the insert, which may move the elements. From [a, b, c] with b
        // chosen comes [a, c] or [a, b, c, b]; in a map the second result repeats a key.
        dice.OneIn(2) ? list.erase(element) : list.insert(list.end(), typename List::value_type(*element));
    }
}

void ChangeTree(CPackedVal& root, Dice& dice) {
    // Listed afresh for each change, since the one before may have freed or moved nodes.
    std::vector<CPackedVal*> nodes;
    ListNodes(root, nodes);
    CPackedVal& node = *dice.Pick(nodes);
    // One time in four the node is replaced whole. Otherwise it changes within its type: an
    // integer may have its low three bits flipped, as 5 ^ 3 = 6, while nil, booleans and doubles
    // stay as they are.
    if (dice.OneIn(4)) {
        // The chosen node may lie inside the one it replaces, or contain it. Copying it first
        // keeps the source alive during the assignment, and copying a parent into its child
        // deepens the tree without making a cycle.
        node = dice.OneIn(3) ? CPackedVal(*dice.Pick(nodes)) : AnyValue(dice);
    } else if (auto* integer = std::get_if<std::int64_t>(&node.m_oData)) {
        *integer = dice.OneIn(2) ? dice.Pick(kIntegers) : *integer ^ dice.Between(1, 7);
    } else if (auto* text = std::get_if<std::string>(&node.m_oData)) {
        *text = dice.OneIn(2) ? dice.Pick(kTexts) : SpoilBytes(*text, dice);
    } else if (auto* array = std::get_if<CPackedVal::Array>(&node.m_oData)) {
        DropOrRepeat(*array, dice);
    } else if (auto* map = std::get_if<CPackedVal::Map>(&node.m_oData)) {
        DropOrRepeat(*map, dice);
    }
}

CPackedVal SpoilTree(CPackedVal root, Dice& dice) {
    for (int changes = dice.Between(1, kMostChanges); changes > 0; --changes) {
        ChangeTree(root, dice);
    }
    return root;
}

}  // namespace

std::string SpoilBytes(std::string bytes, Dice& dice) {
    for (int changes = dice.Between(1, kMostChanges); changes > 0; --changes) {
        ChangeBytes(bytes, dice);
    }
    return bytes;
}

std::string SpoilMsgPack(const std::string& bytes, Dice& dice) {
    return dice.OneIn(2) ? SpoilBytes(bytes, dice)
                         : Packing::ToMsgPack(SpoilTree(Packing::FromMsgPack(bytes), dice));
}

std::string SpoilJson(const std::string& text, Dice& dice) {
    if (dice.OneIn(2)) {
        try {
            // A failure here leaves `text` untouched, so the fall through to SpoilBytes starts
            // from the sound input, though the dice have moved on.
            return Packing::ToJSON(SpoilTree(Packing::FromJSON(text), dice));
        } catch (const engine::Error&) {
            // Not every tree can be written as JSON.
        }
    }
    return SpoilBytes(text, dice);
}

std::string SpoilBase64(const std::string& text, Dice& dice) {
    // One in eight spoils the Base64 text itself. The other seven split evenly in SpoilMsgPack, so
    // 7/16 spoil the packed bytes and 7/16 the tree.
    return dice.OneIn(8) ? SpoilBytes(text, dice)
                         : Packing::ToBase64(SpoilMsgPack(Packing::FromBase64(text), dice));
}

}  // namespace trust
