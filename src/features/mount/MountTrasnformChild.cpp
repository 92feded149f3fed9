/*
 * Shows one transformation record and turns the single button into the action that fits its state.
 * SetTranfrom stores the record, fills the labels, works out _canActive and binds one of three
 * click methods through Handler, so what a click does is settled at fill time. The click methods
 * take ids from the stored record and the page and send requests; they change nothing in the
 * entry, so a new state shows with the page's next fill. The model is spawned separately, and its
 * callback reads whichever record is stored when it runs.
 */
#include "features/mount/MountTrasnformChild.h"

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagTipSteps.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountTranfromData.h"
#include "features/mount/MountTransfrom.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The three Method names are the strings SetTranfrom passes to Handler, so a click method is
// renamed in both places.
CORV_TYPE(MountTrasnformChild, engine::Behaviour, Field("Father", &MountTrasnformChild::Father),
          Field("Model", &MountTrasnformChild::Model), Field("ModelName", &MountTrasnformChild::ModelName),
          Field("GetFun", &MountTrasnformChild::GetFun), Field("ActiveBtn", &MountTrasnformChild::ActiveBtn),
          Field("AcitveBtnLab", &MountTrasnformChild::AcitveBtnLab), Field("Cost", &MountTrasnformChild::Cost),
          Field("CostLab", &MountTrasnformChild::CostLab), Field("Count", &MountTrasnformChild::Count),
          Field("Item", &MountTrasnformChild::Item), Field("ProTitle", &MountTrasnformChild::ProTitle),
          Field("ProValue", &MountTrasnformChild::ProValue),
          Method("OnClickActiveModel", &MountTrasnformChild::OnClickActiveModel),
          Method("OnClickTranfromModel", &MountTrasnformChild::OnClickTranfromModel),
          Method("OnClickCakTranfromModel", &MountTrasnformChild::OnClickCakTranfromModel));

namespace {

// Request kinds for SendTransferMountMsg: 1 activates a transformation, 2 puts one to use, and 2
// with transformation id 0 ends the use.
constexpr int32_t kGain = 1, kUse = 2;
constexpr uint32_t kEntranceMs = 1000;

std::string Text(std::string_view key) { return common::GameTexts::Language("MountPanel", key); }

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Gives 0 without role data, which OnClickActiveModel treats like having no mount equipped.
int32_t RiddenMount() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}

}  // namespace

void MountTrasnformChild::Awake() {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__Awake_Void__Delegate", this);
    engine::Behaviour::Awake();
    SetLab(ProTitle, Text("ProTitle"));
}

void MountTrasnformChild::Init() {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__Init_Void__Delegate", this);
    if (_firstSet) _firstSet = false;
}

// The page stores its mount id before it fills the entries, so the id and the record belong
// together.
int32_t MountTrasnformChild::PageMountId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountTrasnformChild__PageMountId_Int32__Delegate", this);
    return Father ? Father->MountId() : 0;
}

void MountTrasnformChild::Handler(const char* method) {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__Handler_String_Void__Delegate", this, method);
    if (!ActiveBtn) return;
    // Entries are refilled, so the earlier action must go first; otherwise one click would run
    // both the old and the new one.
    ActiveBtn->onClick.clear();
    EventDelegate::Add(ActiveBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), method));
}

// Null data leaves the entry as it was, old record included. The level is the mount's star level,
// compared with NeedStar.
void MountTrasnformChild::SetTranfrom(const MountTranfromData* data, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__SetTranfrom_MountTranfromData_Int32_Void__Delegate", this, data,
                     level);
    if (!data) return;
    Init();
    SetModel(data->modelId);
    // The old record's cost items go back to the item pool (the pool hands out only items nobody
    // holds any more, so the page's old record may still point at them until it drops it).
    if (_data && _data->NeedBagitem && (!data->NeedBagitem || &*_data->NeedBagitem != &*data->NeedBagitem))
        for (const BagItemPtr& item : *_data->NeedBagitem) BagItemEntity::Release(item);
    _data = data;
    // Starts true so that a record with neither a star need nor a cost list can be activated at
    // once. The click methods bound for an active record don't read it.
    _canActive = true;
    SetLab(ModelName, common::GameTexts::Language("MountModelName", std::to_string(data->modelId)));
    if (ActiveBtn) ActiveBtn->gameObject()->SetActive(true);
    if (data->Active) {
        SetLab(GetFun, Text("IsGet"));
        SetLab(AcitveBtnLab, Text(data->IsWorking ? "CannelTransfrom" : "Transfrom"));
        Handler(data->IsWorking ? "OnClickCakTranfromModel" : "OnClickTranfromModel");
        if (Cost) Cost->SetActive(false);
    } else {
        SetLab(GetFun, Text("NotActive2"));
        if (data->NeedStar > 0) {
            // With NeedStar 3, level 2 gets the d42b09 tag and blocks activation, while level 3
            // gets the 288d2d tag and allows it.
            const char* colour = level < data->NeedStar ? "[d42b09]" : "[288d2d]";
            SetLab(GetFun, common::StringFormat::Format(Text("AutoTransfrom2"), level, data->NeedStar, colour));
            _canActive = level >= data->NeedStar;
        }
        const bool hasCost = data->NeedBagitem.has_value();
        if (Cost) Cost->SetActive(hasCost);
        // The cell and the count show just the first cost item, while the check that sets
        // _canActive is given the whole list.
        const BagItemPtr* first = hasCost && !data->NeedBagitem->empty() ? &data->NeedBagitem->front() : nullptr;
        if (hasCost) {
            if (first && *first) {
                if (Item) {
                    // The needed count stands in the count label beside it, not on the cell.
                    Item->SetBagItemValue(*first);
                    Item->SetCountLabel("");
                }
                const int64_t own = BagPacks::Instance().GetItemCount((*first)->ItemId);
                // The count's label style tells whether the bag holds enough (a style, not a text tag).
                SetLab(Count, std::to_string(own) + "/" + std::to_string((*first)->Num));
                // Owning 3 of 5 shows "3/5" in style a6; 5 of 5 is enough and takes a10.
                if (Count) UIUtility::ChangeFontStyle(*Count, own < (*first)->Num ? "a6" : "a10");
            }
            SetLab(CostLab, Text("Cost"));
            // With a cost list the item check decides _canActive and the star text is cleared, so
            // the star result above counts for records without such a list.
            _canActive = UIUtility::HasEngouchItem(&*data->NeedBagitem);
            SetLab(GetFun, "");
        }
        SetLab(AcitveBtnLab, Text("Active"));
        Handler("OnClickActiveModel");
    }
    std::string lines;
    for (const auto& [key, value] : data->Pro)
        lines += "[cd601a]" + common::GameTexts::Language("AttName", std::to_string(key)) + "[-]" + "[288d2d] +" +
                 UIUtility::GetAttStrByKey(key, float(value)) + "\n";
    SetLab(ProValue, lines);
}

void MountTrasnformChild::SetModel(int32_t moudelId) {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__SetModel_Int32_Void__Delegate", this, moudelId);
    // A refill with the same model, such as after a transformation result, keeps the spawned one
    // instead of loading it and playing its entrance again.
    if (moudelId == _lastId) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->GetModelShow(moudelId) : nullptr;
    if (row && Model) {
        // The entry may be gone when the model arrives, so the callback holds a Ref and tests it
        // before use.
        const engine::Ref<MountTrasnformChild> self(this);
        Model->SpawnNuiModel(Model->transform(), moudelId, float(row->UISCALE), float(row->BOSS_ROT), nullptr, 0,
                             float(row->BOSS_HEIGHT),
                             [self](int guid, engine::Ref<engine::GameObject> go, const std::string& binds) {
                                 if (self) self->SetBirthAnimationSpeed(guid, go, binds);
                             });
    }
    _lastId = moudelId;
}

void MountTrasnformChild::SetBirthAnimationSpeed(int guid, engine::Ref<engine::GameObject> model,
                                                 const std::string& binds) {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__SetBirthAnimationSpeed_Int32_Object_String_Void__Delegate", this,
                     guid, model, binds);
    if (!model) return;
    engine::Ref<engine::Animator> animator = model->GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    // A configured speed of 0 or less leaves the animator's own speed for the entrance; the timer
    // sets it to 1 in either case. The timer holds the animator by Ref and does nothing once that
    // is gone.
    if (_data && _data->AnimationSpeend > 0) animator->speed = _data->AnimationSpeend;
    // The entrance plays at the configured speed for its first second only.
    Tavik::Util::TimerHeap::AddTimer(kEntranceMs, 0, [animator] {
        if (animator) animator->speed = 1;
    });
}

void MountTrasnformChild::OnClickActiveModel() {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__OnClickActiveModel_Void__Delegate", this);
    // Some mount must be in use before anything can be activated, but it need not be the one this
    // page shows. This check comes first, so its message wins over missing items or stars.
    if (RiddenMount() < 1) {
        Pop(Text("NotEquipMount"));
    } else if (_canActive) {
        if (_data) CServicesMount::SendTransferMountMsg(kGain, PageMountId(), _data->BaseId);
    } else {
        int32_t missing = 0;
        // Picks the reason to show. A lacking item is named through the id written to missing;
        // otherwise the star need is given. With no cost list, NeedStar 3 and level 2, lacks is
        // false and the message carries 3.
        const bool lacks = _data && _data->NeedBagitem && !UIUtility::HasEngouchItem(&*_data->NeedBagitem, &missing);
        if (lacks && missing > 0)
            Pop(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                   UIUtility::GetItemNameByItemId(missing)));
        else
            Pop(DebugTrace::Printf(Text("AutoTransfrom"), std::to_string(_data ? _data->NeedStar : 0)));
    }
    bagtips::ClickSound();
}

void MountTrasnformChild::OnClickTranfromModel() {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__OnClickTranfromModel_Void__Delegate", this);
    // Read once so that both requests name the same mount. The transformation request goes out
    // first, and the mount is then equipped if another one, or none, is in use.
    const int32_t mountId = PageMountId();
    if (_data) CServicesMount::SendTransferMountMsg(kUse, mountId, _data->BaseId);
    if (RiddenMount() != mountId) CServicesMount::SendEquipMount(mountId);
    bagtips::ClickSound();
}

void MountTrasnformChild::OnClickCakTranfromModel() {
    CORV_HOTFIX_HOOK(void, "__MountTrasnformChild__OnClickCakTranfromModel_Void__Delegate", this);
    // Id 0 in place of a BaseId ends the current transformation, so no record is needed here.
    CServicesMount::SendTransferMountMsg(kUse, PageMountId(), 0);
    bagtips::ClickSound();
}
