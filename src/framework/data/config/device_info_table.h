/*
 * Holds two device records, filled together by Read and handed out as const references that last
 * as long as the table.
 */
#pragma once

#include "foundation/records.h"
#include "framework/core/scriptable_obj.h"

// The test devices.
class CDeviceInfoTable : public CScriptableObj<CDeviceInfoTable> {
public:
    void Read(engine::Fields& a_oFields) override;

    const STDeviceInfo& DeviceInfo() const { return m_stDeviceInfo; }
    const STDeviceConfig& DeviceConfig() const { return m_stDeviceConfig; }

private:
    STDeviceInfo m_stDeviceInfo;
    STDeviceConfig m_stDeviceConfig;
};
