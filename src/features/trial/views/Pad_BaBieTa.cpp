/*
 * Pages through the tower's floors and sends the collect, sweep and enter requests. Showing the
 * panel gathers the floor rows and cells once and asks for the player's progress; an UpdateBbtData
 * message then finds the current and next floor and refills the page in view. Each cell draws
 * itself from a config row plus the reward state held in Pad_BaBieTaData, so turning a page sends
 * nothing. Sweep and enter both compare the current floor with the record point from GetJiLuDian,
 * and entering is held back while an earlier entry still waits.
 */
#include "features/trial/views/Pad_BaBieTa.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CServicesInstance.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(TempBaBieItem, engine::Behaviour, Field("JiLuDianObj", &TempBaBieItem::JiLuDianObj),
          Field("Item", &TempBaBieItem::Item), Field("FloorLab", &TempBaBieItem::FloorLab),
          Field("StateTex", &TempBaBieItem::StateTex), Field("JiLuDainLab", &TempBaBieItem::JiLuDainLab));

CORV_TYPE(Pad_BaBieTa, PadBase, Field("CurnFloorLab", &Pad_BaBieTa::CurnFloorLab),
          Field("ItemsParent", &Pad_BaBieTa::ItemsParent), Field("ShowReward", &Pad_BaBieTa::ShowReward),
          Field("SaoDangBtnObj", &Pad_BaBieTa::SaoDangBtnObj), Field("EnterBtnObj", &Pad_BaBieTa::EnterBtnObj),
          Field("LeftArrBtnObj", &Pad_BaBieTa::LeftArrBtnObj), Field("RightArrBtnObj", &Pad_BaBieTa::RightArrBtnObj),
          Field("CloaseBtnObj", &Pad_BaBieTa::CloaseBtnObj), Field("RewadDesLab", &Pad_BaBieTa::RewadDesLab),
          Field("BaBieDesLab", &Pad_BaBieTa::BaBieDesLab), Field("SaoDangBtnLab", &Pad_BaBieTa::SaoDangBtnLab),
          Field("EnterBtnLab", &Pad_BaBieTa::EnterBtnLab),
          Method("GetCurrentEnterFloor", &Pad_BaBieTa::GetCurrentEnterFloor));

using namespace trialviews;

namespace {

std::string BbtText(std::string_view key) { return common::GameTexts::Language("PadBaBieTa", key); }

// Sets a button's onClick, replacing the handler it had. The Ref is tested again at the tap, so a
// handler that outlives its panel does nothing.
void OnTap(const Ref<engine::GameObject>& go, Ref<Pad_BaBieTa> self, void (Pad_BaBieTa::*fn)()) {
    if (!go) return;
    UIEventListener::Get(go)->onClick = [self, fn](Ref<engine::GameObject>) {
        if (self) (self.get()->*fn)();
    };
}

Pad_BaBieTaData* BbtData() { return Pad_BaBieTaData::Get(); }

}  // namespace

// ---- one floor cell ----

void TempBaBieItem::Start() {
    CORV_HOTFIX_HOOK(void, "__TempBaBieItem__Start_Void__Delegate", this);
    if (JiLuDainLab) JiLuDainLab->SetText(BbtText("jiLuDian"));
}

// Cells are reused from page to page, so everything drawn here has to be set again for each row. A
// null row leaves the cell on the floor it had.
void TempBaBieItem::SetData(const T_base_instance* cof) {
    CORV_HOTFIX_HOOK(void, "__TempBaBieItem__SetData_T_base_instance_Void__Delegate", this, cof);
    if (!cof) return;
    // Kept as a bare pointer for the later collect tap, so the row must outlive its use by the
    // cell.
    _cof = cof;
    _floor = cof->INSTANCE_SEQ;
    if (Item) Item->SetValue(GuiBagItem::Value(cof->FIRST_REWARD_INFO), false);
    if (FloorLab) FloorLab->SetText(common::StringFormat::Format(BbtText("itemNum"), _floor));
    Pad_BaBieTaData* tower = BbtData();
    // Set either way, so a cell that showed a record floor on one page loses the marker on the
    // next.
    if (JiLuDianObj) JiLuDianObj->SetActive(tower && tower->isJiLuDian(_floor));
    SetState(cof->INSTANCE_ID);
}

// Looks the reward state up by instance id, not by floor number. No entry hides the badge, 1 shows
// the collectable badge and arms the collect tap, and 2 shows the other badge while the tap stays
// on the tip.
void TempBaBieItem::SetState(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TempBaBieItem__SetState_State_Void__Delegate", this, id);
    const Pad_BaBieTaData* tower = BbtData();
    const int32_t* state = tower ? tower->FloorData().Find(id) : nullptr;
    // Only a collectable reward's tap collects; otherwise the cell shows the item's tip.
    if (Item) Item->SetOnClickAction({}, true);
    // The collect tap is armed further down, so it needs StateTex to be set as well as Item.
    if (!StateTex) return;
    if (!state) {
        // The texture may still be the one loaded for the floor this cell showed before, so it is
        // hidden rather than left.
        StateTex->SetEnabled(false);
        return;
    }
    // A reused cell may have been hidden by the branch above.
    StateTex->SetEnabled(true);
    if (*state == 1) {
        DynamicUIManager::LoadTexture("babiekelingqu", StateTex, {}, true, {});
        Ref<TempBaBieItem> self(this);
        if (Item)
            Item->SetOnClickAction(
                [self](GuiBagItem& g) {
                    if (self) self->OnClickGetReward(g);
                },
                true);
    } else if (*state == 2) {
        DynamicUIManager::LoadTexture("babieyilingqu", StateTex, {}, true, {});
    }
}

// Only sends the request. The badge stays as it is until SetState runs again with the new state,
// for example when UpdateBbtData redraws the page.
void TempBaBieItem::OnClickGetReward(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__TempBaBieItem__OnClickGetReward_GuiBagItem_Void__Delegate", this, &item);
    (void)item;
    if (_cof) CServicesInstance::SendReceiveInsFloor(_cof->INSTANCE_ID);
}

// ---- the panel ----

void Pad_BaBieTa::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__Awake_Void__Delegate", this);
    PadBase::Awake();
    Ref<Pad_BaBieTa> self(this);
    OnTap(CloaseBtnObj, self, &Pad_BaBieTa::OnClickClose);
    OnTap(LeftArrBtnObj, self, &Pad_BaBieTa::OnClickLeftArr);
    OnTap(RightArrBtnObj, self, &Pad_BaBieTa::OnClickRightArr);
    OnTap(SaoDangBtnObj, self, &Pad_BaBieTa::OnClickSaoDang);
    OnTap(EnterBtnObj, self, &Pad_BaBieTa::OnClickEnter);
    if (const T_base_general* row = LoadConfigManager::GetGeneralConfig("babieta")) {
        // Preview cells and ids are paired by position and the shorter list ends the loop: with
        // four cells and "101,102" the first two are filled and the others keep what they had.
        const std::vector<std::string> ids = config::SplitKeep(row->VALUE, ',');
        for (size_t i = 0; i < ShowReward.size() && i < ids.size(); ++i)
            if (ShowReward[i]) ShowReward[i]->SetValue(GuiBagItem::Value(ExtensionMethods::ToInt(ids[i])), false);
    }
}

void Pad_BaBieTa::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadBaBieTaEvents>();
}

void Pad_BaBieTa::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The text key is the name of the label's own object, so renaming that object changes which
    // text is looked up.
    for (auto* l : {&RewadDesLab, &BaBieDesLab, &SaoDangBtnLab, &EnterBtnLab})
        if (*l) (*l)->SetText(BbtText((*l)->gameObject()->name()));
}

void Pad_BaBieTa::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // The rows and cells are made ready before the request goes out. If the tower data is not
    // there yet, UpdateBbtData tries again.
    InitInstance();
    CServicesInstance::SendBbtInsInfo();
}

void Pad_BaBieTa::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (msg.msgId == uint16_t(PadBaBieTaEvents::UpdateBbtData)) UpdateBbtData();
}

void Pad_BaBieTa::InitInstance() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__InitInstance_Void__Delegate", this);
    // The list is taken once and kept. An empty result is not remembered, so the next call asks
    // again.
    if (instanceCof.empty())
        if (Pad_BaBieTaData* tower = BbtData()) {
            instanceCof = tower->GetBaBieInstance();
            // Rounds up so that a part-filled last page counts: 20 floors at 8 to a page give 2 +
            // 1 = 3 pages, 16 give 2 + 0 = 2.
            pageMax = int32_t(instanceCof.size()) / pageMaxNum + (instanceCof.size() % size_t(pageMaxNum) ? 1 : 0);
        }
    // A flag rather than a test for an empty list, so a parent without cells is searched only
    // once. The search takes in inactive children, as cells may be switched off at that time.
    if (!itemsFound && ItemsParent) {
        ItemLists = ItemsParent->GetComponentsInChildren<TempBaBieItem>(true);
        itemsFound = true;
    }
}

void Pad_BaBieTa::UpdateBbtData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__UpdateBbtData_Void__Delegate", this);
    Pad_BaBieTaData* tower = BbtData();
    if (!tower) return;
    InitInstance();
    // Cleared before the search, so progress that matches no row shows floor 0 instead of the
    // floor found last time.
    curnInstanceCof = nullptr;
    for (const T_base_instance* f : instanceCof)
        if (f->INSTANCE_ID == tower->CurnFloorInstanceId()) {
            curnInstanceCof = f;
            break;
        }
    nextInstanceCof = tower->GetNextBaBieInstance();
    if (CurnFloorLab)
        CurnFloorLab->SetText(
            common::StringFormat::Format(BbtText("curnfloor"), curnInstanceCof ? curnInstanceCof->INSTANCE_SEQ : 0));
    // Redraws the page in view, so changed reward states appear without moving the player to
    // another page.
    SetCurnPageData(curPage);
}

// Cell i shows row page * pageMaxNum + i: on page 2, cell 3 shows index 2 * 8 + 3 = 19, the
// twentieth floor. Cells past the last row are switched off. The template should hold pageMaxNum
// cells, since more would repeat floors of the next page and fewer would leave some out.
void Pad_BaBieTa::SetCurnPageData(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__SetCurnPageData_Int32_Void__Delegate", this, page);
    for (size_t i = 0; i < ItemLists.size(); ++i) {
        if (!ItemLists[i]) continue;
        const size_t at = size_t(page) * size_t(pageMaxNum) + i;
        const bool shown = at < instanceCof.size();
        ItemLists[i]->gameObject()->SetActive(shown);
        if (shown) ItemLists[i]->SetData(instanceCof[at]);
    }
}

int32_t Pad_BaBieTa::GetJiLuDian() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BaBieTa__GetJiLuDian_Int32__Delegate", this);
    Pad_BaBieTaData* tower = BbtData();
    if (!tower) return 0;
    const int32_t n = int32_t(tower->FloorData().size());
    int32_t reached = 0;
    // The loop does not stop at the first match and the last one wins, so the points have to be
    // listed in rising order. With points 10, 20 and 30 and 25 floors, 10 and 20 match and the
    // result is 20.
    for (const std::string& p : tower->JiLuDian())
        if (const int32_t point = ExtensionMethods::ToInt(p); n >= point) reached = point;
    return reached;
}

void Pad_BaBieTa::OnClickLeftArr() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnClickLeftArr_Void__Delegate", this);
    if (curPage > 0) {
        --curPage;
        SetCurnPageData(curPage);
    } else {
        MidTip(BbtText("ArrLTips"));
    }
}

void Pad_BaBieTa::OnClickRightArr() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnClickRightArr_Void__Delegate", this);
    // With no floor reached in this climb there is no page to go on to.
    if (!curnInstanceCof) {
        MidTip(BbtText("ArrMaxFloorTips"));
        return;
    }
    const int32_t s = curnInstanceCof->INSTANCE_SEQ;
    const bool more = curPage < pageMax - 1;
    // Going forward needs the last floor of the page in view. On page 0 the limit is 8, so floor 5
    // gets the tip and floor 8 opens page 1, where the limit becomes 16. The last page falls
    // through to its own tip.
    if (s < pageMaxNum * (curPage + 1) && more) {
        MidTip(BbtText("ArrMaxFloorTips"));
    } else if (more) {
        ++curPage;
        SetCurnPageData(curPage);
    } else {
        MidTip(BbtText("ArrRTips"));
    }
}

void Pad_BaBieTa::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnClickSaoDang_Void__Delegate", this);
    const int32_t a = GetJiLuDian();
    if (a == 0) {
        MidTip(BbtText("NoJiLuDian"));
        return;
    }
    // A sweep is offered only below the record point: with a at 20, floor 12 gets the dialog and
    // floor 20 the tip. Having no current floor counts as below.
    if (curnInstanceCof && curnInstanceCof->INSTANCE_SEQ >= a) {
        MidTip(BbtText("NoFloor"));
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(BbtText("SaoDangMaxSeq"), a),
                            [] { CServicesInstance::SendBbtInsSweep(); }, {}, false, false);
}

// At or above the record point the floor is entered at once. Below it, the dialog offers entering
// and sweeping as its two choices.
void Pad_BaBieTa::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnClickEnter_Void__Delegate", this);
    if (!nextInstanceCof || enterWait.Waiting()) return;
    const int32_t a = GetJiLuDian();
    // The id is copied now, so a progress update while the dialog is open does not change the
    // floor that is entered.
    const int32_t next = nextInstanceCof->INSTANCE_ID;
    if (curnInstanceCof && curnInstanceCof->INSTANCE_SEQ >= a) {
        EnterFloor(next);
        return;
    }
    Ref<Pad_BaBieTa> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(BbtText("SaoDangMaxSeq"), a), BbtText("EnterDes"),
                            BbtText("SaoDangDes"),
                            [self, next] {
                                // With the panel gone there is no button to hold back, so the
                                // request is sent directly.
                                if (self) self->EnterFloor(next);
                                else CServicesInstance::SendEnterInstance(next, 0);
                            },
                            [] { CServicesInstance::SendBbtInsSweep(); }, 0, 0, false);
}

void Pad_BaBieTa::EnterFloor(int32_t instanceId) {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__EnterFloor_Int32_Void__Delegate", this, instanceId);
    // Checked again because the dialog's answer comes later, when another entry may already be
    // waiting.
    if (enterWait.Waiting()) return;
    CServicesInstance::SendEnterInstance(instanceId, 0);
    enterWait.Start(EnterBtnObj);
}

void Pad_BaBieTa::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_BaBieTa::GetCurrentEnterFloor() {
    CORV_HOTFIX_HOOK(void, "__Pad_BaBieTa__GetCurrentEnterFloor_Void__Delegate", this);
}
