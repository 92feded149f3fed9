#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown by Ref<T>::operator-> when the object is gone (destroyed or never set).
// Caught and logged at the frame's boundaries (Update, routine steps, invokes, handlers).
class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
