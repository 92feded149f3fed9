#pragma once
// The activity-calendar data object (registry field "_activeData"). Partial: the activity
// calendar completes it; so far today's activity ids, which the tips layer's notices read.
#include <vector>

#include "ui/PadData_base.h"

class Pad_ActiveData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // Rebuilds CurrentDayActive: every daily activity whose DATE text holds today's weekday
    // number by server time (Sunday 1 to Saturday 7).
    void GetCurrentDayActive();
    // The same for a given weekday number (1-7).
    void GetCurrentDayActive(int weekday);

    std::vector<int> CurrentDayActive;
    // Activities running now (the activity calendar keeps them).
    std::vector<int> OpenActives;
    bool ActiveIsOpen(int id) const {
        for (int a : OpenActives)
            if (a == id) return true;
        return false;
    }
};
