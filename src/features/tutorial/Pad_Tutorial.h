#pragma once
// The tutorial panel. Partial: whether the guide shown is a mission tip, which lets auto-play
// run on while it shows, and the two guides of the combo tutorial.
class Pad_Tutorial {
public:
    static inline int isMissionTip = 0;
    // The panel's copy while it exists (the tutorial part sets it).
    static inline Pad_Tutorial* Current = nullptr;
    virtual ~Pad_Tutorial() = default;
    // The skill guide and the normal-attack guide a cutscene's combo tutorial starts; the
    // tutorial part gives them their steps.
    virtual void SkillTutorial() {}
    virtual void NomalAttackTutorial() {}
    // Re-checks whether a tutorial step is due (the task track asks after its main entry).
    virtual void CheckTutorial(bool) {}
};
