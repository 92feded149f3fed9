/*
 * Runs a panel whose view depends on the role's floaterState and on isShowPadOpen, which tells a
 * fresh opening from a bottle opened while the panel is up. ShowPad sets that flag and draws the
 * state; the OpenFloater message clears it and draws again, so that state 2 then shows the rewards
 * instead of the finished view. The button clicks only send requests, and the view changes when a
 * message arrives through ProcessEvent. OpenFloater fills the reward grid from the shared bottle
 * data and reuses the cells made before.
 */
#include "features/social/panels/Pad_DriftingBottle.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/GameTexts.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/role/RoleInfo.h"
#include "features/social/Pad_DriftingBottleData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
// The listed names are spelled exactly like the members, GetPanle and rewdItem included;
// isShowPadOpen is run-time state and is not listed.
CORV_TYPE(Pad_DriftingBottle, PadBase, Field("OpenTweenScale", &Pad_DriftingBottle::OpenTweenScale),
          Field("InputDes", &Pad_DriftingBottle::InputDes), Field("GetPanle", &Pad_DriftingBottle::GetPanle),
          Field("OpenPanle", &Pad_DriftingBottle::OpenPanle),
          Field("OpenPanlePingzi", &Pad_DriftingBottle::OpenPanlePingzi),
          Field("OpenPanlePingziMsg", &Pad_DriftingBottle::OpenPanlePingziMsg),
          Field("OverObj", &Pad_DriftingBottle::OverObj), Field("CloseObj", &Pad_DriftingBottle::CloseObj),
          Field("GetFloaterBtn", &Pad_DriftingBottle::GetFloaterBtn),
          Field("OpenFloaterBtn", &Pad_DriftingBottle::OpenFloaterBtn),
          Field("LiuYanDes", &Pad_DriftingBottle::LiuYanDes), Field("TempBagItem", &Pad_DriftingBottle::TempBagItem),
          Field("rewdItem", &Pad_DriftingBottle::rewdItem), Field("textDes", &Pad_DriftingBottle::textDes));

namespace {

std::string T(std::string_view group, const std::string& key) { return common::GameTexts::Language(group, key); }

// Skips an object that is not set, so UpdateState can switch its views without testing each one.
void Active(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void Pad_DriftingBottle::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_drift";
    if (TempBagItem) TempBagItem->SetActive(false);
}

void Pad_DriftingBottle::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadDriftingBottleEvents>();
}

void Pad_DriftingBottle::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_DriftingBottle> self(this);
    using Click = void (Pad_DriftingBottle::*)(engine::Ref<engine::GameObject>);
    auto bind = [&self](engine::Ref<engine::GameObject> go, Click f) {
        if (!go) return;
        // The handler copies self, because bind holds only a reference to a local that is gone
        // when InitUiEvents returns. It tests the copy at click time, before calling the method.
        UIEventListener::Get(go)->onClick = [self, f](engine::Ref<engine::GameObject> clicked) {
            if (self) (self.get()->*f)(clicked);
        };
    };
    if (OpenFloaterBtn) bind(OpenFloaterBtn->gameObject(), &Pad_DriftingBottle::OnClickOpenFloater);
    if (GetFloaterBtn) bind(GetFloaterBtn->gameObject(), &Pad_DriftingBottle::OnClickGetFloater);
    bind(CloseObj, &Pad_DriftingBottle::Close);
}

void Pad_DriftingBottle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__InitLanguage_Void__Delegate", this);
    if (InputDes) InputDes->SetValue(T("driftingbottle", "inputtext"));
    for (size_t i = 0; i < textDes.size(); ++i)
        if (textDes[i]) textDes[i]->SetText(T("driftingbottle", "textdes_" + std::to_string(i)));
    // Without role data, or with zero open days, d stays 0 and no random number is drawn, so Range
    // never gets an empty span.
    const int days = PlayerManager::characterInfo ? PlayerManager::characterInfo->OpenServiceDays : 0;
    const int d = days > 0 ? engine::Random::Range(0, days) : 0;
    // Replaces what the loop above wrote into label 3: the same text with a day added. With d = 3
    // it ends in "3" and the todaybefore text, with d = 0 in the today text.
    if (textDes.size() > 3 && textDes[3])
        textDes[3]->SetText(T("driftingbottle", "textdes_3") +
                            (d == 0 ? T("social", "today") : std::to_string(d) + T("social", "todaybefore")));
    if (LiuYanDes) LiuYanDes->SetText(T("driftingbottle", "message_" + std::to_string(engine::Random::Range(0, 10))));
}

void Pad_DriftingBottle::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__ShowPad_Boolean_Void__Delegate", this, isShow);
    // Drops the callback of an earlier close first. If the panel is shown again while still
    // shrinking, that callback would otherwise hide it at the end of the grow animation.
    if (OpenTweenScale) OpenTweenScale->onFinished.clear();
    if (isShow) {
        PadBase::ShowPad(true);
        if (OpenTweenScale) OpenTweenScale->PlayForward();
        // Must be set before UpdateState, which reads it to choose between the finished view and
        // the rewards for state 2.
        isShowPadOpen = true;
        UpdateState();
        return;
    }
    // With no animation there is no end to wait for, so the panel is hidden at once.
    if (!OpenTweenScale) {
        PadBase::ShowPad(false);
        return;
    }
    engine::Ref<Pad_DriftingBottle> self(this);
    OpenTweenScale->AddOnFinished(EventDelegate([self] {
        // Calls the base version on purpose: the override would start the reverse animation again
        // instead of hiding the panel.
        if (self) self->PadBase::ShowPad(false);
    }));
    OpenTweenScale->PlayReverse();
}

void Pad_DriftingBottle::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId == uint16_t(PadDriftingBottleEvents::OpenFloater)) {
        // From here on state 2 means a bottle opened during this showing, so UpdateState takes its
        // second branch and lists the rewards. The flag stays false until the next ShowPad(true).
        isShowPadOpen = false;
        UpdateState();
    } else if (msg.msgId == uint16_t(PadDriftingBottleEvents::UpdateState)) {
        UpdateState();
    }
}

void Pad_DriftingBottle::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__UpdateState_Void__Delegate", this);
    // Without role data the state is -1. That and any value other than 0 or 2 match no branch, so
    // the views stay as they were.
    const int state = PlayerManager::characterInfo ? PlayerManager::characterInfo->floaterState : -1;
    // Has to be tested before the plain state 2 branch, which would otherwise also catch a bottle
    // already opened when the panel is shown.
    if (isShowPadOpen && state == 2) {
        Active(GetPanle, false);
        Active(OpenPanle, false);
        Active(OverObj, true);
    } else if (state == 2) {
        Active(OverObj, false);
        Active(OpenPanlePingzi, false);
        Active(OpenPanle, true);
        Active(OpenPanlePingziMsg, true);
        OpenFloater();
    } else if (state == 0) {
        Active(OverObj, false);
        Active(OpenPanlePingziMsg, false);
        Active(OpenPanle, true);
        Active(OpenPanlePingzi, true);
    }
}

void Pad_DriftingBottle::OpenFloater() {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__OpenFloater_Void__Delegate", this);
    auto* data = PadDataManager::Get<Pad_DriftingBottleData>("_driftingBottleData");
    if (!data || !rewdItem) return;
    engine::Ref<engine::Transform> grid = rewdItem->gameObject()->transform();
    const int n = int(data->Reward.size());
    // Cells are kept between calls. With 5 cells and 3 rewards the last 2 are hidden; with 2 cells
    // and 3 rewards the loop below adds one.
    for (int i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(i < n);
    while (TempBagItem && grid->childCount() < n) {
        engine::Ref<engine::GameObject> cell = UITools::AddChild(rewdItem->gameObject(), TempBagItem);
        cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        cell->SetActive(true);
    }
    rewdItem->Reposition();
    int i = 0;
    for (const auto& [id, count] : data->Reward) {
        // Without TempBagItem no cells can be added, so there may be fewer cells than rewards; the
        // rest are then left out.
        if (i >= grid->childCount()) break;
        engine::Ref<engine::GameObject> go = grid->GetChild(i++)->gameObject();
        if (engine::Ref<GuiBagItem> cell = go->GetComponent<GuiBagItem>()) {
            cell->SetValue(GuiBagItem::Value(id), false);
            cell->SetCountLabel(UIUtility::GetSuitBagItemNum(count));
        }
        go->SetActive(true);
    }
}

void Pad_DriftingBottle::OnClickOpenFloater(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__OnClickOpenFloater_GameObject_Void__Delegate", this, go);
    CservicesDailyActivity::SendOpenFloater();
}

void Pad_DriftingBottle::OnClickGetFloater(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__OnClickGetFloater_GameObject_Void__Delegate", this, go);
    // Fishes out today's bottle; the reply carries the new state, which redraws the panel.
    CservicesDailyActivity::SendGetFloater();
}

void Pad_DriftingBottle::Close(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottle__Close_GameObject_Void__Delegate", this, go);
    ShowPad(false);
}
