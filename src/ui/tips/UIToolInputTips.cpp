/*
 * Builds a number as text from presses on named keypad buttons and reports it while it is being
 * typed. OnClick takes the name of the pressed button, PressKey edits str by it and hands a
 * non-empty result to the save callbacks. The ok key closes the pad, and hiding it by whatever way
 * ends in OnDisable, which runs the close callbacks and drops both callback lists.
 */
#include "ui/tips/UIToolInputTips.h"

#include <charconv>
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"

CORV_TYPE(UIToolInputTips, engine::Behaviour, engine::Field("maxValue", &UIToolInputTips::maxValue),
          engine::Method("OnClick", &UIToolInputTips::OnClick), engine::Method("close", &UIToolInputTips::close));

namespace {
// The text as an unsigned 32-bit decimal number; 0 when it does not read.
uint32_t ReadU32(const std::string& s) {
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}
}  // namespace

// A given callback replaces the stored one, while an empty one leaves it in place. The typed text
// starts empty on each call.
void UIToolInputTips::Show(bool isShow, std::function<void(const std::string&)> act, std::function<void()> DoneAct,
                           engine::Vector3 pos, int max) {
    if (act) ActionOnSave.assign(1, std::move(act));
    if (DoneAct) ActionOnClose.assign(1, std::move(DoneAct));
    transform()->SetLocalPosition(pos);
    maxValue = max;
    gameObject()->SetActive(isShow);
    str.clear();
}

void UIToolInputTips::OnClick() {
    CORV_HOTFIX_HOOK(void, "__UIToolInputTips__OnClick_Void__Delegate", this);
    if (!UIButton::current) return;
    PressKey(UIButton::current->gameObject()->name());
}

void UIToolInputTips::PressKey(const std::string& buttonName) {
    CORV_HOTFIX_HOOK(void, "__UIToolInputTips__PressKey_String_Void__Delegate", this, buttonName);
    std::string key = buttonName;
    // Leaves the bare key: "btn_7" becomes "7" and "btn_del" becomes "del".
    for (size_t p; (p = key.find("btn_")) != std::string::npos;) key.erase(p, 4);
    if (key == "del") {
        if (!str.empty()) str.pop_back();
    } else if (key == "max") {
        str = std::to_string(maxValue);
    } else if (key == "ok") {
        close();
    } else {
        str += key;
        // A maxValue of 0 means no limit. With 50, typing 5 and then 7 makes 57, which is replaced
        // by "50". Both sides are widened to 64 bits so that signed and unsigned values compare
        // correctly.
        if (maxValue != 0 && int64_t(ReadU32(str)) > int64_t(maxValue)) str = std::to_string(maxValue);
    }
    if (!str.empty()) {
        // Copied because a callback may close the pad, which clears ActionOnSave during the loop.
        std::vector<std::function<void(const std::string&)>> run = ActionOnSave;
        for (auto& f : run)
            if (f) f(str);
    }
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void UIToolInputTips::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolInputTips__close_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void UIToolInputTips::OnEnable() { CORV_HOTFIX_HOOK(void, "__UIToolInputTips__OnEnable_Void__Delegate", this); }

void UIToolInputTips::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__UIToolInputTips__OnDisable_Void__Delegate", this);
    // Hiding runs close, and close hides every tip and so this pad again: the guard lets the
    // close callbacks run once instead of looping.
    if (closing_) return;
    closing_ = true;
    close();
    ActionOnSave.clear();
    // The list is taken out and emptied before the calls, so a close callback that a running one
    // registers through Show is kept for the next closing.
    std::vector<std::function<void()>> run = std::move(ActionOnClose);
    ActionOnClose.clear();
    for (auto& f : run)
        if (f) f();
    closing_ = false;
}
