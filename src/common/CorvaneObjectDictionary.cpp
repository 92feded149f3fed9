/*
 * Holds names and objects in two parallel vectors, where equal indexes form a pair, and finds a
 * name by linear search. Adding and removing change both vectors together to keep the pairs
 * aligned. A missing name makes Get warn, Set throw and Remove do nothing.
 */
#include "common/CorvaneObjectDictionary.h"

#include <stdexcept>

#include "engine/Log.h"

int CorvaneObjectDictionary::IndexOf(std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return int(i);
    return -1;
}

void CorvaneObjectDictionary::Add(std::string key, engine::Ref<engine::Object> value) {
    if (ContainsKey(key)) {
        std::string msg = key + " Already Exist";
        engine::LogError(msg);
        throw std::invalid_argument(msg);
    }
    keys.push_back(std::move(key));
    values.push_back(value);
}

void CorvaneObjectDictionary::AddWhithoutException(std::string key, engine::Ref<engine::Object> value) {
    // A repeated name keeps its first value, without a log or an exception.
    if (ContainsKey(key)) return;
    keys.push_back(std::move(key));
    values.push_back(value);
}

engine::Ref<engine::Object> CorvaneObjectDictionary::Get(std::string_view key) const {
    int i = IndexOf(key);
    if (i < 0) {
        engine::LogWarning(std::string(key) + " is not exist");
        return {};
    }
    return values[size_t(i)];
}

void CorvaneObjectDictionary::Set(std::string_view key, engine::Ref<engine::Object> value) {
    int i = IndexOf(key);
    if (i < 0) throw std::out_of_range(std::string(key) + " Not Exist");
    values[size_t(i)] = value;
}

void CorvaneObjectDictionary::Remove(std::string_view key) {
    int i = IndexOf(key);
    if (i < 0) return;
    // With keys a, b, c, removing b erases index 1 from both vectors, so c moves to 1 together
    // with its value.
    keys.erase(keys.begin() + i);
    values.erase(values.begin() + i);
}
