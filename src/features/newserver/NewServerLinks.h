#pragma once
// The hooks the new-server activities provide to the layers below (InstallNewServerLinks) and
// the ones they need of the main screen above them (set by InstallMainGUILinks).
#include <functional>

struct NewServerLinks {
    // Pad_MainGUI: show or hide the new-server entry (app icon 34).
    std::function<void(bool)> showNewServerEntry;
    // Pad_MainGUI.SetZeroBuyEnd(time, type): the zero-price offer's end (seconds, 64-bit) and type.
    std::function<void(int64_t, int)> setZeroBuyEnd;
    static NewServerLinks& links();
};

void InstallNewServerLinks();
