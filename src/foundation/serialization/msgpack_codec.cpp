/*
 * Writes a CPackedVal tree as MessagePack bytes and reads such bytes back. CWriter walks the tree
 * depth first and appends each value to one buffer, while STReader hands the parser's events to a
 * CTreeBuilder. FromMsgPack returns a tree only when a single value takes up the whole input.
 */
#include <bit>

#include <msgpack.hpp>

#include "foundation/serialization/packed_val.h"
#include "foundation/serialization/tree_builder.h"
#include "platform/base/error.h"

namespace {

// Meant for one tree: the buffer is not cleared, so Bytes returns all that was written since the
// writer was made.
class CWriter {
public:
    void Write(const CPackedVal& a_oVal) { std::visit(*this, a_oVal.m_oData); }
    std::string Bytes() const { return {m_oBuffer.data(), m_oBuffer.size()}; }

    void operator()(std::monostate) { m_oPacker.pack_nil(); }
    // The content was dropped at reading, so nil is all that can be written.
    void operator()(CPackedVal::STForeign) { m_oPacker.pack_nil(); }
    void operator()(bool a_bVal) { a_bVal ? m_oPacker.pack_true() : m_oPacker.pack_false(); }
    // Picks the shortest form by value: 5 takes one byte, 200 two and 300 three.
    void operator()(std::int64_t a_nVal) { m_oPacker.pack_int64(a_nVal); }
    void operator()(float a_fVal) { WriteBits('\xca', std::bit_cast<std::uint32_t>(a_fVal)); }
    void operator()(double a_dblVal) { WriteBits('\xcb', std::bit_cast<std::uint64_t>(a_dblVal)); }

    void operator()(const std::string& a_oText) {
        const auto nSize = static_cast<std::uint32_t>(a_oText.size());
        m_oPacker.pack_str(nSize).pack_str_body(a_oText.data(), nSize);
    }

    void operator()(const CPackedVal::Array& a_oArray) {
        m_oPacker.pack_array(static_cast<std::uint32_t>(a_oArray.size()));
        for (const CPackedVal& oVal : a_oArray) {
            Write(oVal);
        }
    }

    void operator()(const CPackedVal::Map& a_oMap) {
        // The header counts pairs, not values, and exactly that many have to follow, each key
        // right before its value.
        m_oPacker.pack_map(static_cast<std::uint32_t>(a_oMap.size()));
        for (const auto& [oKey, oVal] : a_oMap) {
            Write(oKey);
            Write(oVal);
        }
    }

private:
    // The library's own pack_float turns a whole number into an integer.
    template <class T>
    void WriteBits(char a_nMarker, T a_nBits) {
        // The marker comes first, then the bits with the highest byte in front, as MessagePack
        // wants. 1.0f has the bits 3f800000, so the shifts 24, 16, 8 and 0 give ca 3f 80 00 00.
        m_oBuffer.write(&a_nMarker, 1);
        for (int nShift = 8 * (sizeof(T) - 1); nShift >= 0; nShift -= 8) {
            const char nByte = static_cast<char>(a_nBits >> nShift);
            m_oBuffer.write(&nByte, 1);
        }
    }

    // Declared before the packer, which refers to it for as long as it lives.
    msgpack::sbuffer m_oBuffer;
    msgpack::packer<msgpack::sbuffer> m_oPacker{m_oBuffer};
};

// The base class answers the events that need no action, such as the start of a map key, and lets
// the parser go on.
struct STReader : msgpack::null_visitor {
    CTreeBuilder m_oTree;

    bool visit_nil() { return m_oTree.Add(std::monostate{}); }
    bool visit_boolean(bool a_bVal) { return m_oTree.Add(a_bVal); }
    // May exceed the largest int64, the only integer type the tree has, so it takes its own way
    // into the builder.
    bool visit_positive_integer(std::uint64_t a_nVal) { return m_oTree.AddUnsigned(a_nVal); }
    bool visit_negative_integer(std::int64_t a_nVal) { return m_oTree.Add(a_nVal); }
    bool visit_float32(float a_fVal) { return m_oTree.Add(a_fVal); }
    bool visit_float64(double a_dblVal) { return m_oTree.Add(a_dblVal); }
    bool visit_str(const char* a_oText, std::uint32_t a_nSize) {
        // The pointer leads into the input, so the text is copied for the tree to outlive it.
        return m_oTree.Add(std::string(a_oText, a_oText + a_nSize));
    }
    // A placeholder must still be added: without it an array would come out one value short, and
    // the slots behind would move up.
    bool visit_bin(const char*, std::uint32_t) { return m_oTree.Add(CPackedVal::STForeign{}); }
    bool visit_ext(const char*, std::uint32_t) { return m_oTree.Add(CPackedVal::STForeign{}); }
    // The announced count is not used, as a few damaged bytes can claim billions of elements.
    bool start_array(std::uint32_t) { return m_oTree.Open(); }
    bool end_array() { return m_oTree.CloseArray(); }
    bool start_map(std::uint32_t) { return m_oTree.Open(); }
    bool end_map() { return m_oTree.CloseMap(); }
};

}  // namespace

namespace Packing {

std::string ToMsgPack(const CPackedVal& a_oVal) {
    CWriter oWriter;
    oWriter.Write(a_oVal);
    return oWriter.Bytes();
}

CPackedVal FromMsgPack(std::string_view a_oBytes) {
    STReader stReader;
    std::size_t nNumRead = 0;
    // The error events do nothing in null_visitor, so the result of parse is what reveals damage.
    if (!msgpack::parse(a_oBytes.data(), a_oBytes.size(), nNumRead, stReader)) {
        throw engine::Error("the MessagePack data is damaged or cut short");
    }
    // A damaged header can close a record early. Taking it for a short one would lose the rest at the next
    // save.
    if (nNumRead != a_oBytes.size()) {
        // The bytes 91 01 02 are an array of one element that ends after 2 of 3 bytes, so they are
        // refused.
        throw engine::Error("the MessagePack data goes on after its end");
    }
    return stReader.m_oTree.TakeRoot();
}

}  // namespace Packing
