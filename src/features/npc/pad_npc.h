#pragma once
// The NPC dialog panel (its object is "Pad_Npc"). So far: the show forms the UI manager uses
// and the timeline talk.
#include <string>

#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class UILabel;

class pad_npc : public PadBase, public NpcTalkCalls {
public:
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    // A talk shown at the bottom first hides the main-screen parts, the title bar and the
    // head names, then shows the dialog.
    void ShowPad(bool isShow, NpcTalkType type) override;
    void OnOpenTimelineTalk(int modleid, const std::string& str) override;

    // The link the dialog follows when it closes (the panel it replaced); PadBase writes it.
    static std::string& NpcCallbackUrl();

    NpcTalkType talkType = NpcTalkType::TALK_TYPE_DOWN;
    int talkModelId = 0;
    std::string talkText;
    // Whether the talk is a finished one without reward (timeline talks).
    bool talkFinished = false;
    // Cutscene talks: the background a tap on which resumes the combo tutorial, whether the
    // combo tutorial's talk runs, and the speaker's name label.
    engine::Ref<engine::GameObject> bg;
    bool isTimelineTalking = false;
    engine::Ref<UILabel> npcName;
};
