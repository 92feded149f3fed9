#pragma once
// The tip manager: floating messages, dialogs and tool tips of every feature. Only the
// members the network layer uses so far; the UI utilities complete it.
#include <functional>
#include <string>

// The reconnect tip shown while the client reconnects.
class UIToolReconnect {
public:
    // A reconnect try of maximum.
    void Show(int tryNumber, int maximum);
    // A countdown of seconds with the given text.
    void Show(int seconds, std::string text);
    void Hide();
    // Wanted visibility only; the tip follows it at its next frame.
    void ShowHide(bool flag) { ShowFlag = flag; }

    bool ShowFlag = false;
    bool active = false;
    int totalTime = 0;
    int lastTry = 0;
    int lastMaximum = 0;
    std::string text;
};

// The system dialog: a title, a confirm and a cancel button.
class UIToolSystemTip {
public:
    void Show(std::string title, std::function<void()> confirm, std::function<void()> cancel,
              std::string confirmText = {}, std::string cancelText = {});
    void Confirm();
    void Cancel();

    bool active = false;
    std::string title, confirmText, cancelText;

private:
    std::function<void()> confirm_, cancel_;
};

class UIToolTipManager {
public:
    static constexpr int SYSMSG_TYPE_MIDMSG = 10;
    static constexpr int TYPE_NONE = 0;

    // The tip manager, or null before it exists.
    static UIToolTipManager* Instance();
    static void SetInstance(UIToolTipManager* instance);

    void ShowPopTipMessage(const std::string& text, int popTipKind, int tipType, int code);
    // Shows or hides the tips layer (closing every panel shows it again).
    void ShowTipPanel(bool isShow) { tipPanelShown = isShow; }
    bool tipPanelShown = true;

    UIToolReconnect* ToolReconnect = nullptr;
    UIToolSystemTip* ToolSystemTip = nullptr;

    // The last floating message (text, code).
    std::string lastPopTip;
    int lastPopTipCode = 0;
};
