#include "game/screens/store/post_items_node.h"

#include <climits>

#include "foundation/named_enum.h"
#include "foundation/values/format.h"
#include "foundation/values/text.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"

namespace Func {
namespace {

// No posted item nests deeper, and writing out what does would take the stack.
constexpr int MAX_DEPTH = 32;
constexpr std::size_t MAX_QUOTE_LENGTH = 200;
// A long list of entries that cannot be read is quoted this far, so that the log stays readable.
constexpr int MAX_NUM_QUOTED_ENTRIES = 10;

// Whether its brackets nest deeper than MAX_DEPTH outside strings. A text that is no JSON may be judged
// either way, as the parser refuses it anyway.
bool IsTooDeep(std::string_view a_oText) {
    int nDepth = 0;
    bool bIsInString = false;
    for (std::size_t i = 0; i < a_oText.size(); ++i) {
        const char nLetter = a_oText[i];
        if (bIsInString) {
            i += nLetter == '\\' ? 1 : 0;
            bIsInString = nLetter != '"';
        } else if (nLetter == '"') {
            bIsInString = true;
        } else if ((nLetter == '[' || nLetter == '{') && ++nDepth > MAX_DEPTH) {
            return true;
        } else if (nLetter == ']' || nLetter == '}') {
            --nDepth;
        }
    }
    return false;
}

// Discarded when the text is not JSON or nests too deep.
template <class TJson>
TJson Parse(std::string_view a_oText) {
    return IsTooDeep(a_oText) ? TJson(TJson::value_t::discarded)
                              : TJson::parse(a_oText, nullptr, /*allow_exceptions=*/false);
}

// Cut at a character's start, so that what is left stays UTF-8.
std::string CutShort(std::string a_oText) {
    if (a_oText.size() <= MAX_QUOTE_LENGTH) {
        return a_oText;
    }
    std::size_t nEnd = MAX_QUOTE_LENGTH;
    while (nEnd > 0 && (static_cast<unsigned char>(a_oText[nEnd]) & 0xC0) == 0x80) {
        --nEnd;
    }
    return a_oText.substr(0, nEnd) + "…";
}

}  // namespace

// What is no UTF-8 text is escaped as the log does. A '<' is escaped too.
std::string QuoteText(std::string_view a_oText) {
    std::string oEscaped;
    for (const char nLetter : a_oText) {
        oEscaped += nLetter == '"'    ? "\\\""
                    : nLetter == '\\' ? "\\\\"
                    : nLetter == '\n' ? "\\n"
                    : nLetter == '<'  ? "\\x3c"
                                      : std::string(1, nLetter);
    }
    return "\"" + CutShort(engine::Printable(oEscaped)) + "\"";
}

namespace {

// A JSON value that was read is valid UTF-8 already.
std::string QuoteJSON(const RawJson& a_oJSON) {
    std::string oText;
    for (const char nLetter : a_oJSON.dump()) {
        oText += nLetter == '<' ? "\\u003c" : std::string(1, nLetter);
    }
    return CutShort(std::move(oText));
}

// Whoever posts an item may well write its count as a number.
std::optional<std::string> TextOf(const RawJson& a_oEntry, const char* a_oKey) {
    const auto oField = a_oEntry.find(a_oKey);
    if (oField == a_oEntry.end() || !(oField->is_string() || oField->is_number_integer())) {
        return std::nullopt;
    }
    return oField->is_string() ? oField->get<std::string>() : oField->dump();
}

// A member by its name or its number. NONE and MAX_VAL are no kinds of item.
std::optional<EItemKinds> ReadKinds(const std::string& a_oText) {
    const std::optional<std::int64_t> oVal = CExtension::ExToTryWholeVal(a_oText);
    for (const NamedEnum::STMember& stMember : NamedEnum::MEMBERS<EItemKinds>) {
        const auto eKinds = static_cast<EItemKinds>(stMember.m_nVal);
        if (eKinds != EItemKinds::NONE && eKinds != EItemKinds::MAX_VAL &&
            (a_oText == stMember.m_oName || oVal == stMember.m_nVal)) {
            return eKinds;
        }
    }
    return std::nullopt;
}

void LogUnreadNode(const std::string& a_oJSONStr, std::string_view a_oReason) {
    engine::Log(engine::LogType::kError,
                CFunc::Format("The posted items cannot be read, and stay in the cloud as they are: {0}: {1}",
                              a_oReason, QuoteText(a_oJSONStr)));
}

}  // namespace

std::optional<RawJson> ReadPostItemsNode(const std::string& a_oJSONStr) {
    RawJson oRaw = a_oJSONStr.empty() ? RawJson() : Parse<RawJson>(a_oJSONStr);
    if (oRaw.is_discarded()) {
        LogUnreadNode(a_oJSONStr, "it is not JSON, or it nests too deep");
        return std::nullopt;
    }
    if (!oRaw.is_null() && !oRaw.is_object()) {
        LogUnreadNode(a_oJSONStr, "it is not an object");
        return std::nullopt;
    }
    if (!oRaw.contains(KEY_POST_ITEMS_ROOT)) {
        oRaw[KEY_POST_ITEMS_ROOT] = RawJson::array();
    }
    if (!oRaw[KEY_POST_ITEMS_ROOT].is_array()) {
        LogUnreadNode(a_oJSONStr, "its Root is not a list");
        return std::nullopt;
    }
    return oRaw;
}

std::variant<STItemInfo, std::string> ReadPostItem(const RawJson& a_oEntry) {
    if (!a_oEntry.is_object()) {
        return "it is not an object";
    }
    const std::optional<std::string> oCount = TextOf(a_oEntry, "m_oNumItems");
    const std::optional<std::int64_t> oNumItems =
        oCount ? CExtension::ExToTryWholeVal(*oCount) : std::nullopt;
    if (!oNumItems || *oNumItems < 1 || *oNumItems > INT_MAX) {
        return "its m_oNumItems is not a whole number from 1 to 2147483647";
    }
    const std::optional<std::string> oKindsText = TextOf(a_oEntry, "m_oItemKinds");
    const std::optional<EItemKinds> oKinds = oKindsText ? ReadKinds(*oKindsText) : std::nullopt;
    if (!oKinds) {
        return "its m_oItemKinds names no kind of item";
    }
    return STItemInfo{static_cast<int>(*oNumItems), *oKinds};
}

std::string PostItemKey(const RawJson& a_oEntry) {
    return nlohmann::json(a_oEntry).dump();
}

std::optional<nlohmann::json> ReadJSONList(const std::string& a_oJSONStr) {
    nlohmann::json oList = a_oJSONStr.empty() ? nlohmann::json::array() : Parse<nlohmann::json>(a_oJSONStr);
    if (!oList.is_array()) {
        return std::nullopt;
    }
    return oList;
}

void CPostItemRefusals::Add(const RawJson& a_oEntry, const std::string& a_oReason) {
    if (++m_nNumRefusals <= MAX_NUM_QUOTED_ENTRIES) {
        engine::Log(engine::LogType::kError,
                    CFunc::Format("The posted item {0} is not granted, and stays in the cloud: {1}",
                                  QuoteJSON(a_oEntry), a_oReason));
    }
}

CPostItemRefusals::~CPostItemRefusals() {
    if (m_nNumRefusals > MAX_NUM_QUOTED_ENTRIES) {
        engine::Log(engine::LogType::kError,
                    CFunc::Format("{0} more posted items are not granted, and stay in the cloud",
                                  m_nNumRefusals - MAX_NUM_QUOTED_ENTRIES));
    }
}

}  // namespace Func
