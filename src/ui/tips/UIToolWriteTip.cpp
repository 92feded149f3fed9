/*
 * Drives a box in which the player writes a text and hands it to a callback. Show fills the
 * labels, stores the callback and activates the object; OnEnable connects the emoticon sprites,
 * whose clicks append a code to the input. OnClick hides the box and passes a non-empty text on,
 * while close drops the callback so that nothing is handed over.
 */
#include "ui/tips/UIToolWriteTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(UIToolWriteTip, engine::Behaviour, engine::Field("Title", &UIToolWriteTip::Title),
          engine::Field("TitleBtn", &UIToolWriteTip::TitleBtn), engine::Field("SrcName", &UIToolWriteTip::SrcName),
          engine::Field("input", &UIToolWriteTip::input), engine::Field("emojis", &UIToolWriteTip::emojis),
          engine::Method("OnToggleEmoji", &UIToolWriteTip::OnToggleEmoji), engine::Method("OnClick", &UIToolWriteTip::OnClick),
          engine::Method("close", &UIToolWriteTip::close));

namespace {
void HideAllTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
void Click() {
    // The host supplies the sound function; while none is set, clicks are silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
}  // namespace

void UIToolWriteTip::Show(const std::string& title, const std::string& titleBtn,
                          std::function<void(const std::string&)> act, const std::string& srcname) {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__Show_String_String_Action_String_Void__Delegate", this, title, titleBtn,
                     act, srcname);
    if (Title) Title->SetText(title);
    if (TitleBtn) TitleBtn->SetText(titleBtn);
    if (SrcName) {
        SrcName->gameObject()->SetActive(true);
        if (srcname.empty()) SrcName->gameObject()->SetActive(false);
        SrcName->SetText(srcname);
    }
    // Replaces the whole list, so repeated calls never stack up callbacks. An empty act leaves the
    // list as it was.
    if (act) ActionOnSave.assign(1, std::move(act));
    gameObject()->SetActive(true);
}

void UIToolWriteTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__OnEnable_Void__Delegate", this);
    // The sprites are connected once, however often the box is reopened. With no emojis object the
    // flag stays false, so the next enable tries again.
    if (hasListened || !emojis) return;
    hasListened = true;
    engine::Ref<UIToolWriteTip> self(this);
    // The argument true includes inactive children, so sprites are found even while the panel is
    // closed.
    for (const auto& sprite : emojis->GetComponentsInChildren<UISprite>(true))
        UIEventListener::Get(sprite->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->AddEmoji(go);
        };
}

void UIToolWriteTip::AddEmoji(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__AddEmoji_GameObject_Void__Delegate", this, go);
    if (!go) return;
    // The sprite's object name becomes part of the text: "hi" and a sprite named "12" give
    // "hi@e12". Renaming a sprite object therefore changes what is written.
    if (input) input->SetValue(input->value() + "@e" + go->name());
    if (emojis) emojis->SetActive(false);
}

void UIToolWriteTip::OnToggleEmoji() {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__OnToggleEmoji_Void__Delegate", this);
    if (emojis) emojis->SetActive(!emojis->activeSelf());
    Click();
}

void UIToolWriteTip::OnClick() {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__OnClick_Void__Delegate", this);
    // Hidden before the callbacks run, so a callback that calls Show leaves the box open.
    gameObject()->SetActive(false);
    HideAllTips();
    const std::string text = input ? input->value() : std::string();
    if (!text.empty()) {
        // Runs over a copy, because a callback may call Show or close and so change ActionOnSave
        // during the loop.
        std::vector<std::function<void(const std::string&)>> run = ActionOnSave;
        for (auto& f : run)
            if (f) f(text);
    }
    Click();
}

void UIToolWriteTip::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolWriteTip__close_Void__Delegate", this);
    ActionOnSave.clear();
    gameObject()->SetActive(false);
    HideAllTips();
    Click();
}
