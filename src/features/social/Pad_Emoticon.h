#pragma once
// The emoticon panel. Partial: the chat feature completes it (its sub-window, the common
// emoticons and their list); the main screen's and the chat panel's emoticon buttons show it.
#include "engine/object/Behaviour.h"

class Pad_Emoticon : public engine::Behaviour {
public:
    // The panel in the UI, none before it is made.
    static Pad_Emoticon* Instance() { return s_instance; }
    void Awake() override { s_instance = this; }
    void OnDestroy() override;
    void ShowPad(bool isShow);

private:
    inline static Pad_Emoticon* s_instance = nullptr;
};
