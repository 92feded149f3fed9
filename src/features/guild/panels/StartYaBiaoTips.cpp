/*
 * Shows a confirm dialog whose outcome is handed back through callbacks. ShowTip activates the
 * object and stores the three callbacks, and the click handlers, bound by name through the type
 * registration, run the matching one. Sure and cancel also hide the dialog, while the toggle
 * leaves it open. The callbacks stay stored after a click, until the next ShowTip replaces them or
 * Disable clears them.
 */
#include "features/guild/panels/StartYaBiaoTips.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

CORV_TYPE(StartYaBiaoTips, engine::Behaviour, Field("TextDes", &StartYaBiaoTips::TextDes),
          Field("NeedMoneyNum", &StartYaBiaoTips::NeedMoneyNum), Field("Toggle", &StartYaBiaoTips::Toggle),
          Method("OnClickSure", &StartYaBiaoTips::OnClickSure),
          Method("OnClickCancel", &StartYaBiaoTips::OnClickCancel),
          Method("OnClickToggle", &StartYaBiaoTips::OnClickToggle));

void StartYaBiaoTips::Awake() {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__Awake_Void__Delegate", this);
    // The index in TextDes picks the text key, so the order of the labels matters: the third label
    // takes yabiaotipsdes2.
    for (size_t i = 0; i < TextDes.size(); ++i)
        clanpage::Lang(TextDes[i], "guildyabiao", "yabiaotipsdes" + std::to_string(i));
}

void StartYaBiaoTips::ShowTip(int moneyNum, std::function<void()> sure, std::function<void()> cancel,
                              std::function<void(bool)> toggle) {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__ShowTip_Int32_Action_Action_Action_Void__Delegate", this, moneyNum,
                     sure, cancel, toggle);
    gameObject()->SetActive(true);
    ActionOnSure = std::move(sure);
    ActionOnCancel = std::move(cancel);
    ActionOnToggle = std::move(toggle);
    clanpage::Text(NeedMoneyNum, std::to_string(moneyNum));
}

void StartYaBiaoTips::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__OnClickSure_Void__Delegate", this);
    // The callback runs before the dialog is hidden, so a dialog shown again from inside it is
    // closed by the next line.
    if (ActionOnSure) ActionOnSure();
    gameObject()->SetActive(false);
}

void StartYaBiaoTips::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__OnClickCancel_Void__Delegate", this);
    if (ActionOnCancel) ActionOnCancel();
    gameObject()->SetActive(false);
}

void StartYaBiaoTips::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__OnClickToggle_Void__Delegate", this);
    // While a toggle is reporting a change, UIToggle::current is that toggle; outside such a
    // report the bound Toggle supplies the value.
    const UIToggle* t = UIToggle::current ? UIToggle::current : Toggle.get();
    if (ActionOnToggle && t) ActionOnToggle(t->value());
}

void StartYaBiaoTips::Disable() {
    CORV_HOTFIX_HOOK(void, "__StartYaBiaoTips__Disable_Void__Delegate", this);
    // Emptying the functions also releases whatever they captured.
    ActionOnSure = nullptr;
    ActionOnCancel = nullptr;
    ActionOnToggle = nullptr;
}
