#pragma once
// A listener of the wrong signature for a string-keyed event.
#include <stdexcept>
#include <string>

namespace Tavik::Util {

class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tavik::Util
