#pragma once
// One instance of a plain class, created on first request (thread-safe, exactly once).
namespace common {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace common
