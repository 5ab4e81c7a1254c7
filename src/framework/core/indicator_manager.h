#pragma once

#include "framework/core/singleton.h"

// The busy state: the device's spinner and a layer that blocks touches. It lasts until every Show has had its
// Close, and never past the start of a scene.
class CIndicatorManager : public CSingleton<CIndicatorManager> {
public:
    void Show(bool a_bIsShowIndicator = true, bool a_bIsShowBlindUIs = true, bool a_bIsResetRefCount = false);
    void Close(bool a_bIsResetRefCount = false);

    bool IsShow() const { return m_nRefCount > 0; }

private:
    int m_nRefCount = 0;
};
