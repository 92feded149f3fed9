#pragma once
// Where scripted actions aimed at UI objects by path go. The UI camera registers itself;
// actions at screen points do not come here, they become engine touches (Input) that the
// UI camera reads like any other touch.
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class UiDispatcher {
public:
    virtual ~UiDispatcher() = default;
    // Each returns false with a reason in *error when the target cannot take the action
    // (no such object, inactive, not a widget); the script then fails with that reason.
    // Where a finger aimed at the object lands: the centre of its collider (of its widget when
    // it has none) on the screen, in pixels from the bottom-left. Refused when the object is
    // missing or inactive, when that point lies off the screen, and when a finger there would
    // reach neither the object nor one of its children (the reason names what lies on top).
    virtual bool Aim(std::string_view path, Vector2* point, std::string* error) = 0;
    // A press and a release delivered to exactly this object in one frame, under a cover or
    // without a collider alike (the script's "poke").
    virtual bool Tap(std::string_view path, std::string* error) = 0;
    virtual bool Press(std::string_view path, bool pressed, std::string* error) = 0;
    // A drag step of delta screen pixels on the object pressed at path.
    virtual bool Drag(std::string_view path, Vector2 delta, std::string* error) = 0;
    // Text into the input at path, or into the selected input when path is empty.
    virtual bool Type(std::string_view path, std::string_view text, std::string* error) = 0;
    // Empties the input at path (selecting it, as a tap would).
    virtual bool Clear(std::string_view path, std::string* error) = 0;
};

// The registered dispatcher (nullptr when none). The caller keeps ownership; clear it
// (SetUiDispatcher(nullptr)) before the dispatcher goes away.
void SetUiDispatcher(UiDispatcher* dispatcher);
UiDispatcher* GetUiDispatcher();

}  // namespace engine
