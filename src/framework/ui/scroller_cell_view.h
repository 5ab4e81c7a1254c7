#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/list_view.h"

// The base of a list's cells. A cell is used again for other rows, so Init comes more than once.
class CScrollerCellView : public engine::ListCell {
public:
    struct STParams {
        engine::Handle<engine::ListView> m_oScroller;
    };

    struct STCallbackParams {
        // With the ID of what was selected.
        std::function<void(CScrollerCellView*, std::int64_t)> m_oSelCallback;
    };

    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
        m_stParams = a_stParams;
        m_stCallbackParams = a_stCallbackParams;
    }

    engine::ListView* Scroller() const { return m_stParams.m_oScroller; }

protected:
    STParams m_stParams;
    STCallbackParams m_stCallbackParams;
};
