#pragma once
// Verbs of the scripted input that other layers provide: "sdk" (drives the platform SDK
// stand-in's callbacks), "joystick" (replaces the built-in axis form when the world's
// joystick registers), and any later one. A registered verb takes precedence over a
// built-in one of the same name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// args are the words after the verb. Returns false with *error to fail the script.
using InputCommand = std::function<bool(const std::vector<std::string>& args, std::string* error)>;

class InputCommands {
public:
    static bool Register(std::string verb, InputCommand command);
    static void Unregister(std::string_view verb);
    // Nullptr when none.
    static const InputCommand* Find(std::string_view verb);
    static void Reset();
};

}  // namespace engine
