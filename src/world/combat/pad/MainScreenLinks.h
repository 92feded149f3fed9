#pragma once
// What the skill pad does to the main screen around it: the cancel zone shown while an aimed
// skill is held (the finger released over it cancels the skill).
#include "features/mainui/Pad_MainGUI.h"

namespace skillpad {

inline bool CancelSkill() { return Pad_MainGUI::CancelSkill; }

// The finger went down on an aimed skill: the cancel zone shows, not yet entered.
inline void PressSkillDown() {
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
        gui->PressSkillDown(UICamera::currentTouch);
    } else {
        Pad_MainGUI::CancelSkill = false;
        Pad_MainGUI::IsShowCancelSkill = true;
    }
}
inline void SkillBtnUp() {
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SkillBtnUp();
    else Pad_MainGUI::IsShowCancelSkill = false;
}

}  // namespace skillpad
