#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/serialization/packed_val.h"
#include "platform/base/error.h"

// Builds a tree from a parser's events. It grows by the values that arrive, never by a length that is
// claimed. Every operation answers true, which tells the parser to go on.
class CTreeBuilder {
public:
    template <class T>
    bool Add(T a_tVal) {
        m_oLevels.back().emplace_back().m_oData.emplace<T>(std::move(a_tVal));
        return true;
    }

    bool AddUnsigned(std::uint64_t a_nVal) {
        return std::in_range<std::int64_t>(a_nVal) ? Add(static_cast<std::int64_t>(a_nVal))
                                                   : Add(static_cast<double>(a_nVal));
    }

    bool Open() {
        if (m_oLevels.size() > CPackedVal::MAX_DEPTH) {
            throw engine::Error("the values are nested too deeply");
        }
        m_oLevels.emplace_back();
        return true;
    }

    bool CloseArray() { return Add(Close()); }

    // The values since Open are keys and values in turn.
    bool CloseMap() {
        CPackedVal::Array oVals = Close();
        CPackedVal::Map oMap;
        for (std::size_t i = 0; i + 1 < oVals.size(); i += 2) {
            oMap.emplace_back(std::move(oVals[i]), std::move(oVals[i + 1]));
        }
        return Add(std::move(oMap));
    }

    CPackedVal TakeRoot() { return std::move(m_oLevels.front().at(0)); }

private:
    CPackedVal::Array Close() {
        CPackedVal::Array oVals = std::move(m_oLevels.back());
        m_oLevels.pop_back();
        return oVals;
    }

    // The root, then the values of each container that is still open.
    std::vector<CPackedVal::Array> m_oLevels{1};
};
