#pragma once
// The engine's built-in plain text: a string, a font size and a colour.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Text : public Behaviour {
public:
    std::string text;
    int fontSize = 14;
    Color color = Color::black();
};

}  // namespace engine
