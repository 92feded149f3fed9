#pragma once
// What the skill pad shares with the main screen around it: whether the finger was released
// over the cancel zone, whether that zone shows, and the anger value. The main screen's own
// code lies above the pad, so only plain state is shared here.
namespace skillpad {

inline bool CancelSkill = false;      // released over the cancel zone
inline bool IsShowCancelSkill = false;
inline int AngerValue = 0;

// The finger went down on an aimed skill: the cancel zone shows, not yet entered.
inline void PressSkillDown() {
    CancelSkill = false;
    IsShowCancelSkill = true;
}
inline void SkillBtnUp() { IsShowCancelSkill = false; }

}  // namespace skillpad
