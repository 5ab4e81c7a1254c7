/*
 * Turns a CPackedVal tree into JSON text and back. Writing visits the tree recursively to build a
 * Json document, which is then dumped. Reading builds no such document: the parser's events go
 * straight into a CTreeBuilder, whose root is the result.
 */
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/packed_val.h"
#include "foundation/serialization/tree_builder.h"
#include "platform/base/error.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& a_oJSON, bool a_bIsPretty = false) {
    // An indent of -1 puts everything on one line. The replace handler is needed because the
    // default one throws on text that is not UTF-8.
    return a_oJSON.dump(a_bIsPretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

struct STToJSON {
    Json Convert(const CPackedVal& a_oVal) const { return std::visit(*this, a_oVal.m_oData); }

    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(CPackedVal::STForeign) const { return nullptr; }
    Json operator()(bool a_bVal) const { return a_bVal; }
    Json operator()(std::int64_t a_nVal) const { return a_nVal; }
    Json operator()(const std::string& a_oText) const { return a_oText; }

    // By way of its shortest text, so that 0.1f is 0.1 and not the double nearest to it.
    template <std::floating_point T>
    Json operator()(T a_tVal) const {
        // Without this check the text "nan" or "inf" would reach Json::parse, which throws an
        // exception of its own and not an engine::Error.
        if (!std::isfinite(a_tVal)) {
            throw engine::Error(fmt::format("JSON cannot hold the number {}", a_tVal));
        }
        // A text without point or exponent, such as 2, parses as an integer; AsNumber accepts that
        // when it is read back.
        return Json::parse(fmt::format("{}", a_tVal));
    }

    Json operator()(const CPackedVal::Array& a_oArray) const {
        Json oArray = Json::array();
        for (const CPackedVal& oVal : a_oArray) {
            oArray.push_back(Convert(oVal));
        }
        return oArray;
    }

    Json operator()(const CPackedVal::Map& a_oMap) const {
        Json oObject = Json::object();
        for (const auto& [oKey, oVal] : a_oMap) {
            const Json oName = Convert(oKey);
            // Text keys are used as they are, since Dump would put quotes around them. The integer
            // key 7 becomes "7", and ToIntKey turns it back on reading. Keys that end up with the
            // same text share one entry, which keeps the later value.
            oObject[oName.is_string() ? oName.get<std::string>() : Dump(oName)] = Convert(oVal);
        }
        return oObject;
    }
};

// Each event passes on the builder's answer, and the parser stops at false.
struct STReader {
    CTreeBuilder m_oTree;

    bool null() { return m_oTree.Add(std::monostate{}); }
    bool boolean(bool a_bVal) { return m_oTree.Add(a_bVal); }
    bool number_integer(std::int64_t a_nVal) { return m_oTree.Add(a_nVal); }
    // The parser reports integers from zero up here and negative ones through number_integer.
    bool number_unsigned(std::uint64_t a_nVal) { return m_oTree.AddUnsigned(a_nVal); }
    bool number_float(double a_dblVal, const std::string&) { return m_oTree.Add(a_dblVal); }
    bool string(std::string& a_oText) { return m_oTree.Add(std::move(a_oText)); }
    // Keys enter the builder like any value: {"a":1} arrives as Open, "a", 1, CloseMap, and
    // pairing them is left to the builder.
    bool key(std::string& a_oText) { return string(a_oText); }
    bool binary(Json::binary_t&) { return m_oTree.Add(CPackedVal::STForeign{}); }
    bool start_array(std::size_t) { return m_oTree.Open(); }
    bool end_array() { return m_oTree.CloseArray(); }
    bool start_object(std::size_t) { return m_oTree.Open(); }
    bool end_object() { return m_oTree.CloseMap(); }

    bool parse_error(std::size_t a_nPos, const std::string&, const Json::exception&) {
        // Throwing leaves sax_parse at once, so FromJSON cannot return a half-built tree.
        throw engine::Error(fmt::format("the JSON text is malformed at character {}", a_nPos));
    }
};

}  // namespace

namespace Packing {

std::string ToJSON(const CPackedVal& a_oVal, bool a_bIsPretty) {
    return Dump(STToJSON{}.Convert(a_oVal), a_bIsPretty);
}

CPackedVal FromJSON(std::string_view a_oText) {
    STReader stReader;
    Json::sax_parse(a_oText, &stReader);
    return stReader.m_oTree.TakeRoot();
}

}  // namespace Packing
