#pragma once
// A name-to-object list in insertion order: like the authored dictionary, but a missing name
// reads as an empty handle without a warning.
#include "common/CorvaneObjectDictionary.h"

class GameObjectDictionary : public CorvaneObjectDictionary {
public:
    using CorvaneObjectDictionary::CorvaneObjectDictionary;
    engine::Ref<engine::Object> Get(std::string_view key) const {
        int i = IndexOf(key);
        return i < 0 ? engine::Ref<engine::Object>() : values[size_t(i)];
    }
};
