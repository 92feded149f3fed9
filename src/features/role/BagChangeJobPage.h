#pragma once
// The change-job page of the role panel (a page of the bag panel). Here only what the bag
// panel calls on it; the job page's own work completes it.
#include "ui/PageBase.h"

class BagChangeJobPage : public PageBase {
public:
    void ShowChangJobInfo();
};
