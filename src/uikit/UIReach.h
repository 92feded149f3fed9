#pragma once
// What a finger can do with the controls a player sees under one object (a panel, a tip, a
// screen): every active button, toggle, input, event listener and drag area needs a collider of
// its own, a centre on the screen that a finger at it reaches (the control or one of its
// children) where a player aims at it (the middle of what it shows; a screen-wide backdrop
// beside what lies on it), and something that answers the tap. A control is not at fault when a
// panel opened over it, or a pop-up's modal mask, lies on top, nor when its panel's clip hides it
// (a row scrolled away); a template marks a control its game leaves without an answer with a
// UITapLeftOpen component that says why.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class UITapLeftOpen : public engine::Behaviour {
public:
    std::string why;
};

struct UIReachFault {
    std::string path;  // the control's path from the scene root
    std::string what;  // why a finger cannot use it
};

std::vector<UIReachFault> UIReachFaults(engine::Ref<engine::GameObject> root);

// The screen-wide mask of a pop-up the object does not belong to that lies on top where a finger
// aims at it (null when none): the pop-up goes before the object takes a finger.
engine::Ref<engine::GameObject> UIModalCover(engine::GameObject& go);

// What the top object (an open panel, or a tip, dialog or pop-up inside one) lets through: the
// controls behind it that a finger reaches where a player aims at them. Behind it lie, at every
// level from it up to the UI root, the siblings of it and of what holds it that draw under it
// (at a lower panel depth; below the UI root also at its own, earlier in the scene), and,
// wherever they draw, the objects of `behind` (the main screen with its overlays and sub-panels)
// except the top itself; the controls within `kept` (what the panel leaves in use in front of
// it) take a finger by design, and with keepBeside so do the controls beside what the panel
// shows (a window that leaves the screen around it in use). With world (a map lies behind the
// UI) a spot of the screen where a finger meets no control of the UI reaches the map (walks the
// hero, picks a player): one such fault (path "world") names the first spot and how many.
struct UILetThroughRule {
    std::vector<engine::Ref<engine::GameObject>> behind;
    std::vector<engine::Ref<engine::GameObject>> kept;
    bool keepBeside = false;
    bool world = false;
};
std::vector<UIReachFault> UILetThrough(engine::Ref<engine::GameObject> top, const UILetThroughRule& rule);

// Every scroll view below root whose content does not fit its clip, dragged by a finger on its
// rows (down where a player aims at a row, six moves of 20 px towards the rows out of sight, up;
// on the next of its first four rows a finger reaches while the list has not moved): a fault
// where no finger reaches a row and where no such drag moves the rows. A list under a pop-up's
// mask or another panel waits for it. The lists are put back where they were. dragged, when
// given, counts the lists dragged.
std::vector<UIReachFault> UIScrollFaults(engine::Ref<engine::GameObject> root, int* dragged = nullptr);

// A control the game switched off (its collider turned off: greyed, locked, a guide step that
// takes no tap anywhere): it takes no tap on purpose.
bool UISwitchedOff(engine::GameObject& go);
