/*
 * Turns one wash record into what a row shows, and the row's two buttons into a server request and
 * a lock flag. SetInfo is the way in: it stores the row's id and attribute, then fills either the
 * attribute block or the opening block. SetNeedItem leaves its verdict in _canActive, which
 * OnClickActive reads when the button is pressed. That click only sends the request; the row
 * itself looks the same until SetInfo is called again.
 */
#include "features/pet/panel/PetWashChild.h"

#include <algorithm>
#include <charconv>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/WashAttData.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

// InitEvent binds the two click handlers by the names registered here, so a handler's name and the
// string used there must change together.
CORV_TYPE(PetWashChild, engine::Behaviour, Field("ActiveObj", &PetWashChild::ActiveObj),
          Field("ShowAttObj", &PetWashChild::ShowAttObj), Field("NeedItem", &PetWashChild::NeedItem),
          Field("NeedItemCont", &PetWashChild::NeedItemCont), Field("AcitveButton", &PetWashChild::AcitveButton),
          Field("OpenLab", &PetWashChild::OpenLab), Field("CanAciteObj", &PetWashChild::CanAciteObj),
          Field("NoActiceObj", &PetWashChild::NoActiceObj), Field("LockTog", &PetWashChild::LockTog),
          Field("ChangeLockBtn", &PetWashChild::ChangeLockBtn), Field("AttLab", &PetWashChild::AttLab),
          Field("Bg", &PetWashChild::Bg), Method("OnClickActive", &PetWashChild::OnClickActive),
          Method("OnClickLock", &PetWashChild::OnClickLock));

namespace {

// Passed as the first argument of SendWashPet to open a row, together with the row's id and an
// empty list.
constexpr int32_t kActivate = 3;

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void ShowObj(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace

// The colour of a quality index of the quality words (an index past the words: the last).
std::string PetWashChild::QualFont(int qual) {
    CORV_HOTFIX_HOOK(std::string, "__PetWashChild__QualFont_Int32_String__Delegate", nullptr, qual);
    const auto& words = BagConst::FontQualStrings;
    // Negatives are raised to 0 before the cast, since a negative int would become a huge size_t
    // and pick the last word. With 5 words, -2 gives index 0, 3 gives 3 and 9 gives 4.
    const size_t at = std::min(size_t(std::max(qual, 0)), words.size() - 1);
    return UIUtility::GetItemQualFont(words[at]);
}

void PetWashChild::SetInfo(const WashAttData* data) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__SetInfo_WashAttData_Void__Delegate", this, data);
    if (!data) {
        Show(false);
        SetOpenLab(Text("WashNotActive"));
        return;
    }
    // Stored for open and closed rows alike, before the branches below; OnClickActive later sends
    // SelectId.
    SelectId = data->Id;
    SelectAttId = data->AttInt;
    SelectValue = data->AttValue;
    Show(data->IsAcitve);
    InitEvent();
    // The page names each row by its index.
    int index = 0;
    const std::string& name = gameObject()->name();
    // A name that does not start with a digit leaves index at 0, so such a row is drawn like row
    // 0.
    std::from_chars(name.data(), name.data() + name.size(), index);
    SetBg(index);
    if (data->IsAcitve) {
        SetAtt(data->AttInt, data->AttValue, data->QualIndex);
        return;
    }
    // A closed row that can open lists its item; one that cannot gives its reason in OpenLab.
    // ChangeCanActiveObj then shows the block that was just filled.
    if (data->CanActive)
        SetNeedItem(data->NeedItem);
    else
        SetOpenLab(data->OpenStr);
    ChangeCanActiveObj(data->CanActive);
}

void PetWashChild::Show(bool showAtt) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__Show_Boolean_Void__Delegate", this, showAtt);
    ShowObj(ActiveObj, !showAtt);
    ShowObj(ShowAttObj, showAtt);
}

void PetWashChild::SetOpenLab(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__SetOpenLab_String_Void__Delegate", this, txt);
    SetLab(OpenLab, txt);
}

void PetWashChild::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__InitEvent_Void__Delegate", this);
    // SetInfo calls this each time it gets a record, but the caption and the handlers need setting
    // only once.
    if (!_first) return;
    _first = false;
    const engine::Ref<engine::Behaviour> self(this);
    if (AcitveButton) {
        engine::Ref<engine::Transform> t = AcitveButton->transform();
        // The caption is found by position: it must be a UILabel on the button's first child,
        // otherwise it keeps its text.
        if (t->childCount() > 0)
            if (auto lab = t->GetChild(0)->gameObject()->GetComponent<UILabel>()) lab->SetText(Text("WashActive"));
        EventDelegate::Set(AcitveButton->onClick, EventDelegate(self, "OnClickActive"));
    }
    if (ChangeLockBtn) EventDelegate::Set(ChangeLockBtn->onClick, EventDelegate(self, "OnClickLock"));
}

void PetWashChild::SetBg(int index) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__SetBg_Int32_Void__Delegate", this, index);
    // Even rows show the background and odd rows hide it, which stripes the list.
    ShowObj(Bg, index % 2 == 0);
}

void PetWashChild::SetAtt(int key, float value, int qual) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__SetAtt_Int32_Single_Int32_Void__Delegate", this, key, value, qual);
    // An id below 1 means an open row without an attribute, so there is no value to lock and the
    // toggle is hidden.
    if (key < 1) {
        if (LockTog) LockTog->gameObject()->SetActive(false);
        SetLab(AttLab, std::string(UIConst::Font_C4) + Text("WashNo"));
        return;
    }
    // The same row may have hidden its toggle for an empty attribute earlier, so it has to be
    // switched on again here.
    if (LockTog) LockTog->gameObject()->SetActive(true);
    // A negative quality becomes index 1 here; left to QualFont, it would be raised to 0 instead.
    SetLab(AttLab, QualFont(qual < 0 ? 1 : qual) + UIUtility::GetAttName(key) +
                       ":" + common::NumberFormat::ToString(value));
}

void PetWashChild::SetNeedItem(const std::vector<BaseItemInfo>& item) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__SetNeedItem_BaseItemInfo_arr__Void__Delegate", this, item);
    if (item.empty()) {
        _canActive = false;
        return;
    }
    const BaseItemInfo& first = item[0];
    if (NeedItem) NeedItem->SetIntValue(int32_t(first.tpid));
    SetLab(NeedItemCont, UIUtility::GetOwnItemStr(int32_t(first.tpid), int32_t(first.cnt), "/"));
    // Only the first item decides. With a need of 5, owning 5 gives true and owning 4 gives false.
    // The count is taken now, so later bag changes do not reach _canActive until this runs again.
    _canActive = BagPacks::Instance().GetItemCount(int32_t(first.tpid)) >= int64_t(first.cnt);
}

void PetWashChild::ChangeCanActiveObj(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__ChangeCanActiveObj_Boolean_Void__Delegate", this, show);
    ShowObj(CanAciteObj, show);
    ShowObj(NoActiceObj, !show);
}

void PetWashChild::ResetLockTog() {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__ResetLockTog_Void__Delegate", this);
    // Cleared directly as well, so the flag is right even on a row without a toggle.
    Lock = false;
    if (LockTog) LockTog->Set(false, false);
}

void PetWashChild::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__OnClickActive_Void__Delegate", this);
    if (SelectId > 0 && _canActive) {
        CServicesPet::SendWashPet(kActivate, SelectId, {});
        return;
    }
    Pop(Text("NoEnoughItem"));
}

void PetWashChild::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__PetWashChild__OnClickLock_Void__Delegate", this);
    // Copies the toggle's state rather than inverting Lock, so a repeated call cannot put the two
    // out of step.
    if (LockTog) Lock = LockTog->value();
}
