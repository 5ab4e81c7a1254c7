// Finding objects by name, depth first. A name search also visits hidden objects. A component search always
// looks at the object that was named, hidden or not, and below it only at those that are active. Null finds
// nothing.
#pragma once

#include <functional>
#include <string_view>

#include "platform/assets/required.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace CAccessExtension {

// With the sub-name flag, a name matches when it contains the text.
engine::Object* ExFindChild(engine::Object* a_oSender, std::string_view a_oName, bool a_bIsIncludeSelf = true,
                            bool a_bIsEnableSubName = false);
engine::Object* ExFindChild(const engine::Scene* a_oSender, std::string_view a_oName,
                            bool a_bIsEnableSubName = false);

}  // namespace CAccessExtension

namespace CExtension {

using CAccessExtension::ExFindChild;

// The nearest one.
engine::Object* ExFindParent(engine::Object* a_oSender, std::string_view a_oName,
                             bool a_bIsIncludeSelf = true, bool a_bIsEnableSubName = false);

// The first on the object or below it.
template <class T>
T* ExGetComponent(const engine::Object* a_oSender) {
    return a_oSender ? a_oSender->GetInChildren<T>() : nullptr;
}

template <class T>
T* ExFindComponent(engine::Object* a_oSender, std::string_view a_oName, bool a_bIsIncludeSelf = true,
                   bool a_bIsEnableSubName = false) {
    return ExGetComponent<T>(ExFindChild(a_oSender, a_oName, a_bIsIncludeSelf, a_bIsEnableSubName));
}

// Parts that the template of `a_oSender` must hold. When one is not there, the error names the file and the
// spot: the child that is missing, or the child, with the templates it came from, that lacks the component.
// The sender must be a part that was required in its turn; a null one fails, and names the part that was
// sought in it, and the sender too when it was destroyed.
engine::Object* ExRequireChild(const engine::Handle<engine::Object>& a_oSender, std::string_view a_oName);

template <class T>
T* ExRequireComponent(const engine::Handle<engine::Object>& a_oSender, std::string_view a_oName) {
    return engine::RequireComponent<T>(*ExRequireChild(a_oSender, a_oName));
}

template <class T>
T* ExFindComponent(const engine::Scene* a_oSender, std::string_view a_oName,
                   bool a_bIsEnableSubName = false) {
    return ExGetComponent<T>(ExFindChild(a_oSender, a_oName, a_bIsEnableSubName));
}

template <class T>
T* ExFindComponentInParent(engine::Object* a_oSender, std::string_view a_oName, bool a_bIsIncludeSelf = true,
                           bool a_bIsEnableSubName = false) {
    const engine::Object* oParent = ExFindParent(a_oSender, a_oName, a_bIsIncludeSelf, a_bIsEnableSubName);
    return oParent ? oParent->GetInParents<T>() : nullptr;
}

// Stops at the first false, and tells whether it came to the end.
template <class T>
bool ExEnumerateComponents(const engine::Object* a_oSender, const std::function<bool(T*)>& a_oCallback) {
    if (a_oSender && a_oCallback) {
        for (T* oComponent : a_oSender->GetAllInChildren<T>()) {
            if (!a_oCallback(oComponent)) {
                return false;
            }
        }
    }
    return true;
}

template <class T>
bool ExEnumerateComponents(const engine::Scene* a_oSender, const std::function<bool(T*)>& a_oCallback) {
    for (const engine::Object* oRoot : a_oSender ? a_oSender->Roots() : std::vector<engine::Object*>()) {
        if (!ExEnumerateComponents<T>(oRoot, a_oCallback)) {
            return false;
        }
    }
    return true;
}

}  // namespace CExtension

namespace CFunc {

// The loaded scenes in the order of loading, up to the first false.
void EnumerateScenes(const std::function<bool(engine::Scene*)>& a_oCallback);

}  // namespace CFunc
