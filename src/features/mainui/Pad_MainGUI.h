#pragma once
// The main screen panel. Partial: the main screen completes it; the world reaches it for the
// right-hand controls (hidden while a carried state must not be left by the skill pad) and
// the change tip.
#include <string>

class Pad_MainGUI {
public:
    virtual ~Pad_MainGUI() = default;
    // The open main screen, none before it exists.
    static Pad_MainGUI* Instance() { return s_instance; }
    static void SetInstance(Pad_MainGUI* gui) { s_instance = gui; }

    virtual void HideRightControl(bool hide) { rightControlHidden = hide; }
    virtual void ShowChangeTips(bool show, const std::string& text) {
        changeTipShown = show;
        changeTip = show ? text : std::string();
    }

    bool rightControlHidden = false;
    bool changeTipShown = false;
    std::string changeTip;

private:
    inline static Pad_MainGUI* s_instance = nullptr;
};
