/*
 * Supplies the show and hide sequence that activity pages share. Show works as a template method:
 * pages override ShowEvent to fill themselves and leave the activation and the scroll reset to the
 * base. The lifecycle methods hold nothing but their hotfix hooks, and CheckRed answers false
 * unless overridden.
 */
#include "features/newserver/panels/OpenActivity.h"

#include "common/Extensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIScrollView.h"

CORV_TYPE(OpenActivity, engine::Behaviour);

void OpenActivity::Show(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__Show_List_Void__Delegate", this, &list);
    // Activation precedes the fill, so code in ShowEvent, such as a coroutine start, runs on an
    // active page.
    gameObject()->SetActive(true);
    ShowEvent(list);
    Invoke([this] { ResetScrollViews(); }, 0.05f);
}

void OpenActivity::ShowEvent(const Group& arg0) {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__ShowEvent_List_Void__Delegate", this, arg0);
}

void OpenActivity::Hide() {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__Hide_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void OpenActivity::Awake() { CORV_HOTFIX_HOOK(void, "__OpenActivity__Awake_Void__Delegate", this); }
void OpenActivity::OnEnable() { CORV_HOTFIX_HOOK(void, "__OpenActivity__OnEnable_Void__Delegate", this); }
void OpenActivity::Start() { CORV_HOTFIX_HOOK(void, "__OpenActivity__Start_Void__Delegate", this); }
void OpenActivity::OnDisable() { CORV_HOTFIX_HOOK(void, "__OpenActivity__OnDisable_Void__Delegate", this); }
bool OpenActivity::CheckRed() {
    CORV_HOTFIX_HOOK(bool, "__OpenActivity__CheckRed_Boolean__Delegate", this);
    return false;
}

void OpenActivity::ResetScrollViews() {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__ResetScrollViews_Void__Delegate", this);
    // Handles several scroll views per page, matched by object name; a match without the component
    // is skipped.
    for (const engine::Ref<engine::GameObject>& go : Extensions::FindChildrenByName(gameObject(), "Scroll View"))
        if (go)
            if (engine::Ref<UIScrollView> view = go->GetComponent<UIScrollView>()) view->ResetPosition();
}
