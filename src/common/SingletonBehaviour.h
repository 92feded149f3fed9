#pragma once
// One scene behaviour of type T: found in the loaded scenes, or made on a hidden object that
// survives scene loads. A destroyed instance counts as none.
#include <string>

#include "common/Delegate.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/HideFlags.h"
#include "engine/object/Objects.h"

namespace common {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* Instance() {
        engine::Ref<T>& inst = Slot();
        if (inst) return &*inst;
        inst = engine::FindObjectOfType<T>();
        if (!inst) {
            engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::string("(singleton) ") +
                                                                            detail::DemangledName(typeid(T).name()));
            if (go) {
                engine::SetHideAndDontSave(*go);
                engine::DontDestroyOnLoad(go);
                inst = go->template AddComponent<T>();
            }
        }
        if (!inst) {
            engine::LogError("An instance of " + detail::DemangledName(typeid(T).name()) +
                             "is needed in the scene, but there is none.");
            return nullptr;
        }
        return &*inst;
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> inst;
        return inst;
    }
};

}  // namespace common
