/*
 * Passes the number carried by a ShowNotice event to an embedded view, and hides that view when
 * the panel closes. OnEnable subscribes to the panel's message ids, ProcessEvent picks out and
 * unpacks the one it handles, and both ShowPad(false) and OnDisable end in HideView.
 */
#include "features/login/Pad_Notice.h"

#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/Notice.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pad_Notice, PadBase, Field("Notice", &Pad_Notice::Notice));

void Pad_Notice::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
}

void Pad_Notice::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Listened to once however often the panel is enabled.
    if (!msgIds().empty()) UnRegistSelf(this, std::vector<uint16_t>(msgIds()));
    RegistMsgId<PadNoticeEvents>();
}

void Pad_Notice::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    HideView();
}

void Pad_Notice::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId != uint16_t(PadNoticeEvents::ShowNotice)) return;
    // The cast gives null when the message has another payload type, so a ShowNotice event without
    // an int is logged and dropped.
    auto* m = dynamic_cast<MsgOneParam<int>*>(&msg);
    if (!m) {
        engine::LogError("Pad_Notice: the ShowNotice event carries no int");
        return;
    }
    if (!Notice) {
        engine::LogError("Pad_Notice: no announcements view");
        return;
    }
    Notice->ShowNotice(m->Data());
}

void Pad_Notice::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) HideView();
}

void Pad_Notice::HideView() {
    CORV_HOTFIX_HOOK(void, "__Pad_Notice__HideView_Void__Delegate", this);
    // Closing can come here through ShowPad and again through OnDisable; the activeSelf test makes
    // the second call do nothing.
    if (Notice && Notice->gameObject()->activeSelf()) Notice->gameObject()->SetActive(false);
}
