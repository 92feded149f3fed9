/*
 * Shows or hides a text tip and gives its button one of three chain actions. show picks the action
 * from the tip's name and keeps it in action_; the click listener bound in Awake later runs
 * OnBtnClick, which dispatches on that value. Each of the three handlers hides the tooltips
 * through UIToolTipManager.
 */
#include "features/equip/forge/UIToolTextTip.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(UIToolTextTip, engine::Behaviour, Field("Title", &UIToolTextTip::Title), Field("texts", &UIToolTextTip::texts),
          Field("Btn", &UIToolTextTip::Btn), Field("BtnName", &UIToolTextTip::BtnName),
          Field("TipObj", &UIToolTextTip::TipObj), Field("BtnStrs", &UIToolTextTip::BtnStrs),
          // Only the scripts show the chains' tip: they name it by its object.
          engine::StaticMethod("show", &ILH::OnObject<UIToolTextTip, &UIToolTextTip::show, std::string, std::string, bool, bool>));

namespace {

// The chains a bag link names, with the action and caption (BtnStrs entry) of each.
struct ChainLink {
    const char* name;
    // An index into BtnStrs, whose entries must therefore keep the order of the chains.
    size_t caption;
};
constexpr ChainLink kChainLinks[] = {{"强化连锁", 0}, {"镶嵌连锁", 1}, {"赋属连锁", 2}};

void HideTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

}  // namespace

void UIToolTextTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__Awake_Void__Delegate", this);
    if (!Btn) return;
    // GetComponent only finds a listener already on the button's object. Without one the error is
    // logged and the button stays unwired, though the tip itself still shows.
    engine::Ref<UIEventListener> listener = Btn->gameObject()->GetComponent<UIEventListener>();
    if (!listener) {
        engine::LogError("there is no UIEventListener on " + Btn->gameObject()->name());
        return;
    }
    engine::Ref<UIToolTextTip> self(this);
    listener->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnBtnClick();
    };
}

void UIToolTextTip::OnBtnClick() {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__OnBtnClick_Void__Delegate", this);
    switch (action_) {
        case BtnAction::Strong: OnClickStrong(); break;
        case BtnAction::Inlay: OnClickInlay(); break;
        case BtnAction::Attribute: OnClickAttribute(); break;
        // Until a bag link has named a chain, action_ is None and a click does nothing.
        case BtnAction::None: break;
    }
}

void UIToolTextTip::show(const std::string& name, const std::string& info, bool isshow, bool isbaglink) {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__show_String_String_Boolean_Boolean_Void__Delegate", this, name, info, isshow,
                     isbaglink);
    if (!isshow) {
        // Hiding clears the texts and turns off the button and TipObj, but keeps action_ and the
        // caption for the next show.
        if (Title) Title->SetText("");
        if (texts) texts->SetText("");
        if (Btn) Btn->gameObject()->SetActive(false);
        if (TipObj) TipObj->SetActive(false);
        return;
    }
    if (Btn) Btn->gameObject()->SetActive(isbaglink);
    if (isbaglink) {
        // Another name keeps the previous caption and action.
        constexpr BtnAction kActions[] = {BtnAction::Strong, BtnAction::Inlay, BtnAction::Attribute};
        // kActions runs parallel to kChainLinks: "镶嵌连锁" matches at index 1 and gives Inlay with
        // caption BtnStrs[1]. A new chain needs an entry in both arrays, or the index would run
        // past the end of kActions.
        for (size_t i = 0; i < std::size(kChainLinks); ++i) {
            if (name != kChainLinks[i].name) continue;
            action_ = kActions[i];
            // If BtnStrs is too short, the old caption stays, but the action has already changed.
            if (BtnName && kChainLinks[i].caption < BtnStrs.size()) BtnName->SetText(BtnStrs[kChainLinks[i].caption]);
        }
    }
    if (texts) texts->SetText(info);
    if (Title) Title->SetText(name);
    // TipObj is turned on last, when the texts and the button are ready.
    if (TipObj) TipObj->SetActive(true);
}

void UIToolTextTip::OnClickStrong() {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__OnClickStrong_Void__Delegate", this);
    HideTips();
}

void UIToolTextTip::OnClickInlay() {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__OnClickInlay_Void__Delegate", this);
    HideTips();
}

void UIToolTextTip::OnClickAttribute() {
    CORV_HOTFIX_HOOK(void, "__UIToolTextTip__OnClickAttribute_Void__Delegate", this);
    HideTips();
}
