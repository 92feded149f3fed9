#pragma once
// A listener of the wrong signature for a string-keyed event.
#include <exception>
#include <stdexcept>
#include <string>
#include "hotfix/Hook.h"

namespace Tavik::Util {

class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
    // With the failure that caused this one, kept for whoever handles it.
    EventException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const {
        CORV_HOTFIX_HOOK(const std::exception_ptr&, "__EventException__InnerException_Object__Delegate", this);
        return inner_;
    }

private:
    std::exception_ptr inner_;
};

}  // namespace Tavik::Util
