/*
 * Finds objects by name, downwards from an object or a scene's roots and upwards through the
 * parents. ExFindChild tests one object and passes its children to FindAmong, which calls
 * ExFindChild on each in turn, so a whole branch is searched before the next sibling. A failed
 * search returns null, except in ExRequireChild, which turns it into an error.
 */
#include "foundation/scene/search.h"

#include "platform/base/error.h"

namespace {

// Case counts either way. With the sub-name flag an empty text matches every object, without it
// only one whose name is empty.
bool IsMatch(const engine::Object& a_oObj, std::string_view a_oName, bool a_bIsEnableSubName) {
    return a_bIsEnableSubName ? a_oObj.Name().find(a_oName) != std::string::npos : a_oObj.Name() == a_oName;
}

engine::Object* FindAmong(const std::vector<engine::Object*>& a_oObjList, std::string_view a_oName,
                          bool a_bIsEnableSubName) {
    for (engine::Object* oObj : a_oObjList) {
        // Passes true whatever the first caller chose: leaving out the object itself applies only
        // to the start of the search.
        if (auto* oFound = CAccessExtension::ExFindChild(oObj, a_oName, true, a_bIsEnableSubName)) {
            return oFound;
        }
    }
    return nullptr;
}

}  // namespace

engine::Object* CAccessExtension::ExFindChild(engine::Object* a_oSender, std::string_view a_oName,
                                              bool a_bIsIncludeSelf, bool a_bIsEnableSubName) {
    // One return serves two cases: a null sender gives null, and a sender that matches gives
    // itself.
    if (!a_oSender || (a_bIsIncludeSelf && IsMatch(*a_oSender, a_oName, a_bIsEnableSubName))) {
        return a_oSender;
    }
    return FindAmong(a_oSender->Children(), a_oName, a_bIsEnableSubName);
}

engine::Object* CAccessExtension::ExFindChild(const engine::Scene* a_oSender, std::string_view a_oName,
                                              bool a_bIsEnableSubName) {
    return a_oSender ? FindAmong(a_oSender->Roots(), a_oName, a_bIsEnableSubName) : nullptr;
}

engine::Object* CExtension::ExFindParent(engine::Object* a_oSender, std::string_view a_oName,
                                         bool a_bIsIncludeSelf, bool a_bIsEnableSubName) {
    if (!a_oSender || (a_bIsIncludeSelf && IsMatch(*a_oSender, a_oName, a_bIsEnableSubName))) {
        return a_oSender;
    }
    return ExFindParent(a_oSender->Parent(), a_oName, true, a_bIsEnableSubName);
}

void CFunc::EnumerateScenes(const std::function<bool(engine::Scene*)>& a_oCallback) {
    for (engine::Scene* oScene : engine::scenes::Loaded()) {
        // An empty callback ends the loop at once, as calling an empty std::function would throw.
        if (!a_oCallback || !a_oCallback(oScene)) {
            return;
        }
    }
}

engine::Object* CExtension::ExRequireChild(const engine::Handle<engine::Object>& a_oSender,
                                           std::string_view a_oName) {
    if (!a_oSender) {
        // The epitaph tells the two failures apart. If it is empty, the message says that the
        // holder is missing too; if it is "Menu" and the name is "Ok", the message reads "Menu had
        // been destroyed before Ok was sought in it".
        const std::string oHolder = a_oSender.Epitaph();
        throw engine::Error(oHolder.empty()
                                ? std::string(a_oName) + " is missing, and so is what was to hold it"
                                : oHolder + " had been destroyed before " + std::string(a_oName) +
                                      " was sought in it");
    }
    // The search includes the sender, so a sender that bears the name is itself the result.
    return engine::Require(ExFindChild(a_oSender, a_oName), *a_oSender, a_oName);
}
