/*
 * Makes scene objects, empty or cloned, and takes them away again. The shorter overloads fill in
 * the default transform and hand on to the fullest one, which sets name and transform before the
 * parent. Cloning needs no null test, because a CCloneOrigin either holds a template or has thrown
 * while it was being built.
 */
#include "foundation/scene/objects.h"

#include "foundation/define/screen.h"
#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/ui/image.h"

// A string literal reaches a CCloneOrigin parameter through this overload. By way of std::string
// it would take two user-defined conversions, and the language applies only one.
CCloneOrigin::CCloneOrigin(const char* a_oObjPath)
    : m_oTemplate(engine::assets::Require<engine::Template>(a_oObjPath)) {}

CCloneOrigin::CCloneOrigin(const std::string& a_oObjPath) : CCloneOrigin(a_oObjPath.c_str()) {}

CCloneOrigin::CCloneOrigin(std::shared_ptr<engine::Template> a_oTemplate)
    : m_oTemplate(std::move(a_oTemplate)) {
    // Tests the member, because the parameter has been moved from and is empty by now.
    if (!m_oTemplate) {
        throw engine::Error("there is no template to clone");
    }
}

namespace CFactory {
namespace {

void Place(engine::Object& a_oObj, engine::Object* a_oParent, engine::Vec3 a_stScale, engine::Vec3 a_stAngle,
           engine::Vec3 a_stPos, bool a_bIsStayWorldState) {
    a_oObj.GetTransform().SetLocalScale(a_stScale);
    a_oObj.GetTransform().SetLocalAngles(a_stAngle);
    a_oObj.GetTransform().SetLocalPosition(a_stPos);
    // Comes last, since the flag decides what the values set above mean. Under an unrotated parent
    // at x = 10 with scale 1, a position of x = 1 ends at world x = 11 without the flag. With it
    // the object stays at world x = 1, and its local x becomes -9.
    a_oObj.SetParent(a_oParent, a_bIsStayWorldState);
}

}  // namespace

engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stScale,
                          engine::Vec3 a_stAngle, engine::Vec3 a_stPos, bool a_bIsStayWorldState) {
    engine::Object* oObj = engine::Object::Create(a_oName);
    Place(*oObj, a_oParent, a_stScale, a_stAngle, a_stPos, a_bIsStayWorldState);
    return oObj;
}

engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stPos,
                          bool a_bIsStayWorldState) {
    return CreateObj(a_oName, a_oParent, engine::Vec3(1), engine::Vec3(0), a_stPos, a_bIsStayWorldState);
}

engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent, bool a_bIsStayWorldState) {
    // The position argument picks the overload above; without it this function would call itself.
    return CreateObj(a_oName, a_oParent, engine::Vec3(0), a_bIsStayWorldState);
}

engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, engine::Vec3 a_stScale, engine::Vec3 a_stAngle,
                               engine::Vec3 a_stPos, bool a_bIsStayWorldState) {
    engine::Object* oObj = a_oOrigin.Template()->Clone();
    // The clone's own name, scale, angle and position are overwritten here and in Place. Whatever
    // lies below its root stays as it was cloned.
    oObj->SetName(a_oName);
    Place(*oObj, a_oParent, a_stScale, a_stAngle, a_stPos, a_bIsStayWorldState);
    return oObj;
}

engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, engine::Vec3 a_stPos, bool a_bIsStayWorldState) {
    return CreateCloneObj(a_oName, a_oOrigin, a_oParent, engine::Vec3(1), engine::Vec3(0), a_stPos,
                          a_bIsStayWorldState);
}

engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, bool a_bIsStayWorldState) {
    return CreateCloneObj(a_oName, a_oOrigin, a_oParent, engine::Vec3(0), a_bIsStayWorldState);
}

engine::Object* CreateTouchResponder(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                                     engine::Object* a_oParent, engine::Vec3 a_stSize, engine::Vec3 a_stPos,
                                     engine::Color a_stColor) {
    engine::Object* oObj = CreateCloneObj(a_oName, a_oOrigin, a_oParent);
    // Runs before the layout, so a clone without an image is given up before more is done to it.
    // The image may sit on a child, while the rectangle below is that of the clone's root.
    RequireOnClone<engine::Image>(oObj)->SetColor(a_stColor);

    engine::Rect& oRect = oObj->EnsureRect();
    oRect.SetPivot(KCDefine::B_ANCHOR_MID_CENTER);
    oRect.SetAnchors(KCDefine::B_ANCHOR_MID_CENTER, KCDefine::B_ANCHOR_MID_CENTER);
    // Size and position are given as Vec3 but used as Vec2, so their z has no effect.
    oRect.SetSizeDelta(engine::Vec2(a_stSize));
    oRect.SetAnchoredPosition(engine::Vec2(a_stPos));
    return oObj;
}

engine::ObjectPool CreateObjsPool(const CCloneOrigin& a_oOrigin, engine::Object* a_oParent, int a_nNumObjs) {
    return {a_oOrigin.Template(), a_oParent, a_nNumObjs};
}

void RemoveObj(engine::Object* a_oObj) {
    engine::Destroy(a_oObj);
}

// Hands over the component itself, not the object that holds it. A bare nullptr is ambiguous
// between the two overloads; a typed null pointer is not.
void RemoveObj(engine::Component* a_oComponent) {
    engine::Destroy(a_oComponent);
}

}  // namespace CFactory
