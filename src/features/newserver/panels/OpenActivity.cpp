#include "features/newserver/panels/OpenActivity.h"

#include "common/Extensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIScrollView.h"

CORV_TYPE(OpenActivity, engine::Behaviour);

void OpenActivity::Show(const Group& list) {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__Show_List_Void__Delegate", this, &list);
    gameObject()->SetActive(true);
    ShowEvent(list);
    Invoke([this] { ResetScrollViews(); }, 0.05f);
}

void OpenActivity::ShowEvent(const Group&) {}

void OpenActivity::Hide() {
    CORV_HOTFIX_HOOK(void, "__OpenActivity__Hide_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void OpenActivity::Awake() {}
void OpenActivity::OnEnable() {}
void OpenActivity::Start() {}
void OpenActivity::OnDisable() {}
bool OpenActivity::CheckRed() { return false; }

void OpenActivity::ResetScrollViews() {
    for (const engine::Ref<engine::GameObject>& go : Extensions::FindChildrenByName(gameObject(), "Scroll View"))
        if (go)
            if (engine::Ref<UIScrollView> view = go->GetComponent<UIScrollView>()) view->ResetPosition();
}
