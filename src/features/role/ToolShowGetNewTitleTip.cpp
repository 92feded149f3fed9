/*
 * Shows a newly gained title and offers a jump to the bag page. Show stores the title and the
 * close action, switches the object on or off and draws the title; the fixed texts and the
 * background click are set up once in OnEnable. Hiding leads to OnDisable, which frees the
 * picture, hides the other tips and runs the stored close actions. hiding_ keeps that clean-up
 * from starting again inside itself.
 */
#include "features/role/ToolShowGetNewTitleTip.h"

#include "common/GameTexts.h"
#include "config/tables/T_base_title.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitle.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

// OnClickSure has two overloads, so the cast picks the one without an argument for registration.
CORV_TYPE(ToolShowGetNewTitleTip, engine::Behaviour, Field("titleLabel", &ToolShowGetNewTitleTip::titleLabel),
          Field("tilteObj", &ToolShowGetNewTitleTip::tilteObj), Field("titleIcon", &ToolShowGetNewTitleTip::titleIcon),
          Field("Bg", &ToolShowGetNewTitleTip::Bg), Field("title", &ToolShowGetNewTitleTip::title),
          Field("leftBtnLab", &ToolShowGetNewTitleTip::leftBtnLab),
          Field("rightBtnLab", &ToolShowGetNewTitleTip::rightBtnLab), Field("tipsLab", &ToolShowGetNewTitleTip::tipsLab),
          Method("close", &ToolShowGetNewTitleTip::close),
          Method("OnClickSure", static_cast<void (ToolShowGetNewTitleTip::*)()>(&ToolShowGetNewTitleTip::OnClickSure)));

namespace {

void SetText(const engine::Ref<UILabel>& l, std::string_view key) {
    if (l) l->SetText(common::GameTexts::Language("bagtitle", key));
}

void HideEveryTip() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

}  // namespace

// Entry for callers that hold the row as an untyped pointer. It must really point to a
// T_base_title, as the cast cannot check it; null stays null.
void ToolShowGetNewTitleTip::Show(bool isShow, const void* title, std::function<void()> DoneAct) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__Show_Boolean_Void_Action_Void__Delegate", this, isShow, title,
                     DoneAct);
    Show(isShow, static_cast<const T_base_title*>(title), std::move(DoneAct));
}

void ToolShowGetNewTitleTip::Show(bool isShow, const T_base_title* title, std::function<void()> DoneAct) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__Show_Boolean_T_base_title_Action_Void__Delegate", this, isShow,
                     title, DoneAct);
    // A given action replaces those already waiting: with two queued, one remains. An empty
    // DoneAct leaves the queue alone, and AddActionOnClose is the way to append.
    if (DoneAct) {
        ActionOnClose.clear();
        ActionOnClose.push_back(std::move(DoneAct));
    }
    _title = title;
    // The action and title are stored before this call, so an OnEnable or OnDisable that it sets
    // off finds them in place.
    gameObject()->SetActive(isShow);
    if (_title) BagTitle::DrawTitle(*_title, titleLabel.get(), titleIcon.get());
    // Runs after DrawTitle, so for a tip being shown the icon ends up with the sprite called ICON.
    // The atlas is set before the name, which is looked up in it, and the size is fitted last.
    if (isShow && _title && titleIcon) {
        if (GUIManager* ui = GUIManager::Instance()) titleIcon->SetAtlas(ui->GetPreloadedAtlas("Pad_Title_Atlas"));
        titleIcon->SetSpriteName(_title->ICON);
        titleIcon->MakePixelPerfect();
    }
}

void ToolShowGetNewTitleTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__OnEnable_Void__Delegate", this);
    // Texts and click are set on the first enable only; later showings reuse them.
    if (initDone_) return;
    initDone_ = true;
    SetText(title, "activeTitle");
    SetText(leftBtnLab, "notgosetting");
    SetText(rightBtnLab, "nowgosetting");
    SetText(tipsLab, "goActive");
    if (Bg) {
        // The click holds a Ref instead of a bare this, so a click arriving after the tip is gone
        // does nothing.
        engine::Ref<ToolShowGetNewTitleTip> self(this);
        Bg->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickSure(go);
        };
    }
}

void ToolShowGetNewTitleTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__OnDisable_Void__Delegate", this);
    // Hiding every tip hides this one again: once is enough.
    if (hiding_) return;
    hiding_ = true;
    if (tilteObj) {
        // The icon lets go of its atlas before the title object is destroyed.
        if (titleIcon) titleIcon->SetAtlas(nullptr);
        engine::Destroy(engine::Ref<engine::Object>(tilteObj));
    }
    HideEveryTip();
    if (!ActionOnClose.empty()) {
        // Moved out first: a close action may show the tip again with new actions.
        std::vector<std::function<void()>> acts = std::move(ActionOnClose);
        // Empties the member before the actions run, so an action they add waits for the next
        // close.
        ActionOnClose.clear();
        // Actions run in the order they were added; empty ones are skipped, since calling an empty
        // std::function throws.
        for (auto& act : acts)
            if (act) act();
    }
    // Lowered only after the actions, so a disable that happens while they run returns at the test
    // above.
    hiding_ = false;
}

void ToolShowGetNewTitleTip::OnClickSure(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__OnClickSure_GameObject_Void__Delegate", this, go);
    OnClickSure();
}

void ToolShowGetNewTitleTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__OnClickSure_Void__Delegate", this);
    // Without a title the click neither opens the bag nor hides the tip.
    if (!_title) return;
    // Linkfun may be unset; the tips are then hidden without opening a page.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_bag_3_0", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    HideEveryTip();
}

// Closes without opening the bag; the close actions still run, through OnDisable.
void ToolShowGetNewTitleTip::close() {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__close_Void__Delegate", this);
    gameObject()->SetActive(false);
    HideEveryTip();
}

// Appends behind the actions already waiting; an empty one is not stored.
void ToolShowGetNewTitleTip::AddActionOnClose(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__AddActionOnClose_Action_Void__Delegate", this, act);
    if (act) ActionOnClose.push_back(std::move(act));
}

// An index past the end is ignored. Later actions move down one place: after removing index 0 of
// three, the former index 1 is index 0, so indexes kept by a caller go stale.
void ToolShowGetNewTitleTip::RemoveActionOnClose(size_t index) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__RemoveActionOnClose_Int32_Void__Delegate", this, index);
    if (index < ActionOnClose.size()) ActionOnClose.erase(ActionOnClose.begin() + std::ptrdiff_t(index));
}
