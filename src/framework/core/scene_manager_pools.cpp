// A scene's pools of reusable objects.
#include "framework/core/scene_manager.h"
#include "platform/base/error.h"

// Keeps the scene's object pools in one dictionary by key, and spawns and returns objects through
// them. Pools come in through AddObjsPool, and the other methods find them with GetObjsPool or
// take them out by key. An unknown key makes SpawnObj throw, while despawning or removing with one
// does nothing.
void CSceneManager::AddObjsPool(const std::string& a_oKey, engine::ObjectPool a_oObjsPool) {
    m_oObjsPoolDict.try_emplace(a_oKey, std::move(a_oObjsPool));
}

void CSceneManager::AddObjsPool(const std::string& a_oKey, const CCloneOrigin& a_oOrigin,
                                engine::Object* a_oParent) {
    constexpr int nNumObjs = 10;
    // Checked before the pool is built, since try_emplace would drop a second pool only after its
    // objects had been made.
    if (!GetObjsPool(a_oKey)) {
        AddObjsPool(a_oKey, CFactory::CreateObjsPool(a_oOrigin, a_oParent, nNumObjs));
    }
}

engine::ObjectPool* CSceneManager::GetObjsPool(const std::string& a_oKey) {
    const auto oEntry = m_oObjsPoolDict.find(a_oKey);
    // Points into the map, whose nodes do not move, so the pointer holds while other keys come and
    // go, until this key is removed.
    return oEntry == m_oObjsPoolDict.end() ? nullptr : &oEntry->second;
}

void CSceneManager::RemoveObjsPool(const std::string& a_oKey, bool a_bIsDestroy) {
    // Extracting takes the key out first and keeps the pool alive in the node until the block
    // ends. A lookup made during the clean-up no longer finds it.
    if (const auto oEntry = m_oObjsPoolDict.extract(a_oKey)) {
        oEntry.mapped().DestroyWaiting();
        oEntry.mapped().DespawnAll(a_bIsDestroy);
    }
}

engine::Object* CSceneManager::SpawnObj(const std::string& a_oKey, const std::string& a_oName,
                                        engine::Vec3 a_stPos) {
    return SpawnObj(a_oKey, a_oName, engine::Vec3(1), {0, 0, 0}, a_stPos);
}

engine::Object* CSceneManager::SpawnObj(const std::string& a_oKey, const std::string& a_oName,
                                        engine::Vec3 a_stScale, engine::Vec3 a_stAngle,
                                        engine::Vec3 a_stPos) {
    engine::ObjectPool* oPool = GetObjsPool(a_oKey);
    if (!oPool) {
        throw engine::Error("there is no object pool \"" + a_oKey + "\"");
    }
    engine::Object* oObj = oPool->Spawn(a_oName);
    // Set on each spawn, because a reused object may still carry the placement of its last use.
    oObj->GetTransform().SetLocalScale(a_stScale);
    oObj->GetTransform().SetLocalAngles(a_stAngle);
    oObj->GetTransform().SetLocalPosition(a_stPos);
    return oObj;
}

void CSceneManager::DespawnObj(const std::string& a_oKey, engine::Object* a_oObj, bool a_bIsDestroy) {
    if (engine::ObjectPool* oPool = GetObjsPool(a_oKey)) {
        oPool->Despawn(a_oObj, a_bIsDestroy);
    }
}
