#pragma once

#include "foundation/serialization/saved_record.h"

// The base of the game's saved records and of its level records.
class CBaseInfo : public CSavedRecord {
protected:
    CBaseInfo() = default;
};
