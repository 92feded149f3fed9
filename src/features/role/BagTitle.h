#pragma once
// The title page of the role panel (a page of the bag panel). Here only what the bag panel
// calls on it; the title page's own work completes it.
#include <cstdint>

#include "ui/PageBase.h"

struct T_base_title;

class BagTitle : public PageBase {
public:
    void OpenTitleChanged();
    void OpenTopToggle(int32_t index);
    void ShowTitleTips(const T_base_title& tips);
    void UpdateUsedList();
};
