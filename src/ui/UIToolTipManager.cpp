#include "ui/UIToolTipManager.h"

namespace {
UIToolTipManager* g_instance = nullptr;
}

UIToolTipManager* UIToolTipManager::Instance() { return g_instance; }
void UIToolTipManager::SetInstance(UIToolTipManager* instance) { g_instance = instance; }

void UIToolTipManager::ShowPopTipMessage(const std::string& text, int, int tipType, int code) {
    if (tipType != TYPE_NONE || text.empty()) return;
    lastPopTip = text;
    lastPopTipCode = code;
}

void UIToolReconnect::Show(int tryNumber, int maximum) {
    ShowFlag = true;
    lastTry = tryNumber;
    lastMaximum = maximum;
    active = true;
}

void UIToolReconnect::Show(int seconds, std::string t) {
    totalTime = seconds;
    ShowFlag = true;
    text = std::move(t);
    active = true;
}

void UIToolReconnect::Hide() {
    ShowFlag = false;
    active = false;
}

void UIToolSystemTip::Show(std::string t, std::function<void()> confirm, std::function<void()> cancel,
                           std::string confirmT, std::string cancelT) {
    active = true;
    title = std::move(t);
    confirmText = std::move(confirmT);
    cancelText = std::move(cancelT);
    confirm_ = std::move(confirm);
    cancel_ = std::move(cancel);
}

void UIToolSystemTip::Confirm() {
    active = false;
    if (confirm_) confirm_();
}

void UIToolSystemTip::Cancel() {
    active = false;
    if (cancel_) cancel_();
}
