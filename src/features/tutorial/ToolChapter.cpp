/*
 * Enabling the banner starts a self-running sequence: OnEnable calls OnFadeIn, which dims the main
 * screen and schedules OnFadeOut, and the end of that tween calls OnFinished. OnFinished hides the
 * object and restores the main screen. Both fades drive the same TweenAlpha on mTarget, so each
 * one sets the range and the finish handlers anew. The pictures are loaded on enable and released
 * on disable.
 */
#include "features/tutorial/ToolChapter.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/MainGuiEvents.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(ToolChapter, engine::Behaviour, Field("Chapter_db", &ToolChapter::Chapter_db),
          Field("Chapter_rw", &ToolChapter::Chapter_rw), Field("NewChapter", &ToolChapter::NewChapter),
          Field("Label_UP", &ToolChapter::Label_UP), Field("Label_Down", &ToolChapter::Label_Down),
          Field("Label_Describe", &ToolChapter::Label_Describe), Field("mTarget", &ToolChapter::mTarget));

namespace {

constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
// OnDisable releases by these names; they have to match the names loaded in OnEnable, or a picture
// would stay loaded.
constexpr const char* kPictures[] = {"NewChapter", "Chapter_db", "Chapter_rw"};

void MainScreenAlpha(bool isShow) {
    PostUi(kChangeAlpha, isShow);
}

}  // namespace

void ToolChapter::Start() { CORV_HOTFIX_HOOK(void, "__ToolChapter__Start_Void__Delegate", this); }

void ToolChapter::SetChapter(int mainMissonID) {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__SetChapter_Int32_Void__Delegate", this, mainMissonID);
}

void ToolChapter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__OnEnable_Void__Delegate", this);
    OnFadeIn(kFadeSeconds);
    DynamicUIManager::LoadTexture("NewChapter", NewChapter, {}, true, {});
    DynamicUIManager::LoadTexture("Chapter_db", Chapter_db, {}, true, {});
    DynamicUIManager::LoadTexture("Chapter_rw", Chapter_rw, {}, true, {});
}

void ToolChapter::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__OnDisable_Void__Delegate", this);
    for (const char* name : kPictures) DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose);
}

void ToolChapter::OnFadeIn(float duration) {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__OnFadeIn_Single_Void__Delegate", this, duration);
    MainScreenAlpha(false);
    if (TweenAlpha* tw = mTarget ? mTarget->GetComponent<TweenAlpha>().get() : nullptr) {
        tw->SetEnabled(true);
        tw->from = 0;
        tw->to = 1;
        tw->ResetToBeginning();
        tw->duration = duration;
        tw->PlayForward();
        // A previous show leaves its OnFinished handler on this shared tween; kept, it would hide
        // the banner as soon as the fade-in ended.
        tw->onFinished.clear();
    }
    engine::Ref<ToolChapter> self(this);
    // The delay counts from the start of the fade-in, so 4.0 - 2.5 leaves 1.5 at full opacity
    // before the fade-out.
    Invoke([self] {
        if (self) self->OnFadeOut();
    }, kFadeOutAfter);
}

void ToolChapter::OnFadeOut() {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__OnFadeOut_Void__Delegate", this);
    TweenAlpha* tw = mTarget ? mTarget->GetComponent<TweenAlpha>().get() : nullptr;
    // With no tween there is no end event to wait for, so the banner finishes at once and the main
    // screen still comes back.
    if (!tw) {
        OnFinished();
        return;
    }
    tw->SetEnabled(true);
    tw->from = 1;
    tw->to = 0;
    tw->duration = kFadeSeconds;
    tw->ResetToBeginning();
    tw->PlayForward();
    // Cleared before adding, so OnFinished runs once however often the banner has been shown.
    tw->onFinished.clear();
    engine::Ref<ToolChapter> self(this);
    tw->AddOnFinished(EventDelegate([self] {
        if (self) self->OnFinished();
    }));
}

void ToolChapter::OnFinished() {
    CORV_HOTFIX_HOOK(void, "__ToolChapter__OnFinished_Void__Delegate", this);
    gameObject()->SetActive(false);
    MainScreenAlpha(true);
}
