#pragma once
// What the UI framework calls on feature panels, the title display and feature data objects
// beyond PadBase. The feature classes derive from these, so the framework reaches them
// through a cast and needs none of the features' headers or objects.
#include <string>

#include "ui/NpcTalkType.h"

// The NPC dialog.
struct NpcTalkCalls {
    virtual ~NpcTalkCalls() = default;
    virtual void ShowPad(bool isShow, NpcTalkType type) = 0;
    virtual void OnOpenTimelineTalk(int modleid, const std::string& str) = 0;
};

// The bag panel's 3D model.
struct BagModelCalls {
    virtual ~BagModelCalls() = default;
    virtual void ShowModel(bool isShow) = 0;
};

// The elf-prediction panel and its data object: recompute or show the current state.
struct ElfStateCalls {
    virtual ~ElfStateCalls() = default;
    virtual void UpdateState() = 0;
};

// The panel that shows another player's information.
struct LookInfoCalls {
    virtual ~LookInfoCalls() = default;
    virtual void ShowPad(bool isShow, int cid, int type) = 0;
};

// The main screen's title display.
struct TitleShowCalls {
    virtual ~TitleShowCalls() = default;
    virtual void ShowTitleMainGUI(bool isShow) = 0;
    virtual void ChangeAlpha(bool isShow) = 0;
};

// The instance data object's challenge red-dot rule.
struct ChallengeRedCalls {
    virtual ~ChallengeRedCalls() = default;
    virtual bool CheckChallengeRed() = 0;
};
