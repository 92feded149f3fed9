/*
 * Shows the title tip and hides it again when its countdown runs out. SetTitle(true) binds the
 * button on first use, replaces a countdown still in progress and starts CheckTime, which updates
 * the label each second and finishes with SetTitle(false). countdownHost_ and countdown_ belong
 * together: they record which behaviour runs the routine and which routine it is.
 */
#include "features/role/ToolGetTitle.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

CORV_TYPE(ToolGetTitle, engine::Behaviour, Field("TitleTexture", &ToolGetTitle::TitleTexture),
          Field("GetTitleBtn", &ToolGetTitle::GetTitleBtn), Field("GetTitleLab", &ToolGetTitle::GetTitleLab),
          Field("Timer", &ToolGetTitle::Timer), Method("OnClickGet", &ToolGetTitle::OnClickGet),
          // Only the scripts offer a title: they name the tip by its object.
          engine::StaticMethod("SetTitle", &ILH::OnObject<ToolGetTitle, &ToolGetTitle::SetTitle, bool, int>));

void ToolGetTitle::SetTitle(bool show, int id) {
    CORV_HOTFIX_HOOK(void, "__ToolGetTitle__SetTitle_Boolean_Int32_Void__Delegate", this, show, id);
    gameObject()->SetActive(show);
    // Hiding ends here and does not stop a running countdown; the next showing does.
    if (!show) return;
    Init();
    // A countdown still running would hide this showing early: the new one replaces it.
    if (countdownHost_) countdownHost_->StopCoroutine(countdown_);
    countdownHost_ = {};
    engine::Behaviour* host = UIToolTipManager::Instance();
    // Without a tip manager the tip runs the countdown itself.
    if (!host) host = this;
    countdownHost_ = engine::Ref<engine::Behaviour>(host);
    // The handle is kept with its host because the routine must be stopped on the behaviour that
    // started it.
    countdown_ = host->StartCoroutine(CheckTime());
    SetTitleTexture(id);
}

void ToolGetTitle::Init() {
    CORV_HOTFIX_HOOK(void, "__ToolGetTitle__Init_Void__Delegate", this);
    // Showing the tip repeatedly must not bind the click again, so the binding is tried once.
    if (!_firstSet) return;
    if (GetTitleBtn) EventDelegate::Add(GetTitleBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickGet"));
    _firstSet = false;
}

engine::Routine ToolGetTitle::CheckTime() {
    // The routine can run on another object and outlive the tip, so it goes through a Ref and
    // tests it again after the wait.
    engine::Ref<ToolGetTitle> self(this);
    int left = kSeconds;
    while (true) {
        if (!self) co_return;
        if (self->Timer) self->Timer->SetText(std::to_string(left) + "s");
        // left starts at 15: "15s" is shown, then left drops to 14 before the wait. The last label
        // is "1s"; after that wait left is 0 and the tip hides, 15 waits in all.
        left -= 1;
        co_await engine::WaitForSeconds{1};
        if (!self) co_return;
        if (left < 1) {
            // Cleared because this routine is finishing; the next SetTitle(true) then has no ended
            // routine to stop.
            self->countdownHost_ = {};
            self->SetTitle(false, 0);
            co_return;
        }
    }
}

void ToolGetTitle::SetTitleTexture(int id) {
    CORV_HOTFIX_HOOK(void, "__ToolGetTitle__SetTitleTexture_Int32_Void__Delegate", this, id);
}

void ToolGetTitle::OnClickGet() { CORV_HOTFIX_HOOK(void, "__ToolGetTitle__OnClickGet_Void__Delegate", this); }
