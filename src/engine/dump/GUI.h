#pragma once
// Immediate-mode debug GUI: labels and buttons drawn from OnGUI each GUI pass. Nothing is
// drawn; the items of the last complete pass go into the screen dump's "gui" section, and a
// scripted "gui click TEXT" makes the next Button with that text return true.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class GUI {
public:
    struct Item {
        enum class Kind { Label, Button, Box } kind;
        Rect rect;
        std::string text;
        std::string colour;  // the text colour's name; empty for the default
    };

    static void Label(Rect rect, std::string_view text);
    static void Label(Rect rect, std::string_view text, std::string_view colour);
    static void Box(Rect rect, std::string_view text);
    // True in the pass that takes a queued click on a button with this text.
    static bool Button(Rect rect, std::string_view text);

    // Queues a click for the next pass's first button with that text.
    static void Click(std::string text);
    // Items of the last complete pass (or the one running).
    static const std::vector<Item>& items();

    // Starts a new list before each GUI pass and adds the "gui" dump section (once).
    static void Install();
    // Starts a pass: clears the list, drops clicks an earlier pass did not take (logged).
    static void BeginPass();
    static void Reset();
};

}  // namespace engine
