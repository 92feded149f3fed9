#pragma once
// Base of the feature data objects: which panel and menu entry a feature belongs to, and the
// red-dot and tab-open tests every feature uses.
#include <string>

class PadData_base {
public:
    PadData_base(std::string padName, std::string padMemu);
    virtual ~PadData_base();

    virtual void RefreshUIData();
    virtual bool CheckSingleRed();

    // The menu of PadMemu is open (no level or transfer level still blocks it).
    bool CheckRedCanShow();
    // Open, the player at level 15 or more, and the feature's own red-dot rule holds.
    bool CheckBaseSingleRed();
    // Tab index of panel padname is open for the player (true when no row configures it).
    bool CheckToggleShow(const std::string& padname, int index);
    // False when PadName is empty.
    bool CheckToggleShow(int index);

    std::string PadName;
    std::string PadMemu;
};
