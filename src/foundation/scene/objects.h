// Making and removing scene objects. An object is first placed as a root, at scale 1, angle 0 and position 0
// unless told otherwise, and then put under its parent, where it keeps either those local values or its place
// in the world.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/required.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"

// What a clone is made from: a template, or its resource path. Throws engine::Error when there is none.
class CCloneOrigin {
public:
    CCloneOrigin(const char* a_oObjPath);
    CCloneOrigin(const std::string& a_oObjPath);
    CCloneOrigin(std::shared_ptr<engine::Template> a_oTemplate);

    const std::shared_ptr<engine::Template>& Template() const { return m_oTemplate; }

private:
    std::shared_ptr<engine::Template> m_oTemplate;
};

namespace CFactory {

// An empty object.
engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stScale,
                          engine::Vec3 a_stAngle, engine::Vec3 a_stPos, bool a_bIsStayWorldState = false);
engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stPos,
                          bool a_bIsStayWorldState = false);
engine::Object* CreateObj(const std::string& a_oName, engine::Object* a_oParent,
                          bool a_bIsStayWorldState = false);

// An object with a new component.
template <class T>
T* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stScale,
             engine::Vec3 a_stAngle, engine::Vec3 a_stPos, bool a_bIsStayWorldState = false) {
    return CreateObj(a_oName, a_oParent, a_stScale, a_stAngle, a_stPos, a_bIsStayWorldState)->Add<T>();
}

template <class T>
T* CreateObj(const std::string& a_oName, engine::Object* a_oParent, engine::Vec3 a_stPos,
             bool a_bIsStayWorldState = false) {
    return CreateObj(a_oName, a_oParent, a_stPos, a_bIsStayWorldState)->Add<T>();
}

template <class T>
T* CreateObj(const std::string& a_oName, engine::Object* a_oParent, bool a_bIsStayWorldState = false) {
    return CreateObj(a_oName, a_oParent, a_bIsStayWorldState)->Add<T>();
}

// The clone's OnCreate hooks run before it has its name, place and parent.
engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, engine::Vec3 a_stScale, engine::Vec3 a_stAngle,
                               engine::Vec3 a_stPos, bool a_bIsStayWorldState = false);
engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, engine::Vec3 a_stPos,
                               bool a_bIsStayWorldState = false);
engine::Object* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                               engine::Object* a_oParent, bool a_bIsStayWorldState = false);

// The clone's first component of the type, or null.
// The first `T` on or below a new clone. Without one, the clone is discarded and the error names its
// template.
template <class T>
T* RequireOnClone(engine::Object* a_oObj) {
    T* oComponent = a_oObj->GetInChildren<T>();
    if (!oComponent) {
        engine::Discard(a_oObj);
        engine::RequireComponent<T>(*a_oObj);
    }
    return oComponent;
}

template <class T>
T* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                  engine::Vec3 a_stScale, engine::Vec3 a_stAngle, engine::Vec3 a_stPos,
                  bool a_bIsStayWorldState = false) {
    return RequireOnClone<T>(
        CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_stScale, a_stAngle, a_stPos, a_bIsStayWorldState));
}

template <class T>
T* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                  engine::Vec3 a_stPos, bool a_bIsStayWorldState = false) {
    return RequireOnClone<T>(CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_stPos, a_bIsStayWorldState));
}

template <class T>
T* CreateCloneObj(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                  bool a_bIsStayWorldState = false) {
    return RequireOnClone<T>(CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_bIsStayWorldState));
}

// A centred layer. The template has an image.
engine::Object* CreateTouchResponder(const std::string& a_oName, const CCloneOrigin& a_oOrigin,
                                     engine::Object* a_oParent, engine::Vec3 a_stSize, engine::Vec3 a_stPos,
                                     engine::Color a_stColor);

engine::ObjectPool CreateObjsPool(const CCloneOrigin& a_oOrigin, engine::Object* a_oParent, int a_nNumObjs);

// At the end of the frame. Null is no error.
void RemoveObj(engine::Object* a_oObj);
void RemoveObj(engine::Component* a_oComponent);

}  // namespace CFactory
