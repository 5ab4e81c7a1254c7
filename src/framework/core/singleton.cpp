/*
 * Gives a runtime type its readable name, after which CSingleton names its object.
 */
#include "framework/core/singleton.h"

#include "platform/base/error.h"

std::string GetClassName(const std::type_info& a_oType) {
    return engine::Demangle(a_oType.name());
}
