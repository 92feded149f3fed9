#pragma once
// An authored table from names to engine objects, in the order of adding; names compare
// exactly and stand at most once. Panels and script-driven behaviours look objects up in it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

class CorvaneObjectDictionary {
public:
    CorvaneObjectDictionary() = default;
    CorvaneObjectDictionary(std::string key, engine::Ref<engine::Object> value) { Add(std::move(key), value); }

    int IndexOf(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return IndexOf(key) != -1; }
    // A name already present: logged and std::invalid_argument ("<name> Already Exist").
    void Add(std::string key, engine::Ref<engine::Object> value);
    void AddWhithoutException(std::string key, engine::Ref<engine::Object> value);
    // Missing: a warning "<name> is not exist" and an empty handle.
    engine::Ref<engine::Object> Get(std::string_view key) const;
    // Missing: std::out_of_range ("<name> Not Exist").
    void Set(std::string_view key, engine::Ref<engine::Object> value);
    void Remove(std::string_view key);

    std::vector<std::string> keys;
    std::vector<engine::Ref<engine::Object>> values;
};
