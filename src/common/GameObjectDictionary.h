#pragma once
// A name-to-object list in insertion order: like the authored dictionary, but a missing name
// reads as an empty handle without a warning.
#include "common/CorvaneObjectDictionary.h"
#include "hotfix/Hook.h"

class GameObjectDictionary : public CorvaneObjectDictionary {
public:
    using CorvaneObjectDictionary::CorvaneObjectDictionary;
    engine::Ref<engine::Object> Get(std::string_view key) const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::Object>, "__GameObjectDictionary__Get_String_Object__Delegate", this, key);
        int i = IndexOf(key);
        return i < 0 ? engine::Ref<engine::Object>() : values[size_t(i)];
    }
};
