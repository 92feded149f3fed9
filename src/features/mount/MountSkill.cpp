#include "features/mount/MountSkill.h"

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountSkillControl.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/panel/PetGrowParts.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
CORV_TYPE(MountSkill, PageBase, Field("LeftSkillTransfrom", &MountSkill::LeftSkillTransfrom),
          Field("_defaultOpenCount", &MountSkill::_defaultOpenCount));

namespace {
constexpr int32_t kLockSide = -99;
// Position of the slot widget's child that the last shown slot hides.
constexpr int32_t kLastSlotHiddenChild = 3;

std::string MountText(std::string_view key) { return common::GameTexts::Language("MountPanel", key); }

void Locked(BoxItem& box) { box.SetIcon(MountSkill::kLockSprite, MountSkill::kLockAtlas, true, kLockSide); }

int32_t RiddenMount() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}
}  // namespace

void MountSkill::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _leftSkillObj.clear();
    if (!LeftSkillTransfrom) {
        engine::LogError("mount skill page: no slot holder");
        return;
    }
    // The template's shown slots, in hierarchy order.
    for (const engine::Ref<BoxItem>& box : LeftSkillTransfrom->gameObject()->GetComponentsInChildren<BoxItem>(true))
        if (box && box->gameObject()->activeSelf()) _leftSkillObj.push_back(box);
}

void MountSkill::SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxs) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SetLeftSkillBox_List_Void__Delegate", this, boxs);
    if (!boxs) {
        const size_t shown = size_t(std::max(_defaultOpenCount, 0));
        for (size_t i = 0; i < _leftSkillObj.size(); ++i) {
            const engine::Ref<BoxItem>& box = _leftSkillObj[i];
            if (!box) continue;
            box->gameObject()->SetActive(i < shown);
            if (i >= shown) continue;
            if (_first) box->Init(BoxItem::ShapeEnum::CIRCLE);
            Locked(*box);
        }
        _first = false;
        return;
    }
    const size_t n = boxs->size();
    if (n > 0 && _leftSkillObj.size() >= n && _leftSkillObj[n - 1]) {
        engine::Ref<engine::Transform> last = _leftSkillObj[n - 1]->transform();
        if (last->childCount() > kLastSlotHiddenChild) last->GetChild(kLastSlotHiddenChild)->gameObject()->SetActive(false);
    }
    engine::Ref<MountSkill> self(this);
    for (size_t i = 0; i < _leftSkillObj.size(); ++i) {
        const engine::Ref<BoxItem>& box = _leftSkillObj[i];
        if (!box) continue;
        box->gameObject()->SetActive(i < n);
        // Placed skills are not dragged out on this page.
        if (box->Bg)
            if (auto drag = box->Bg->gameObject()->GetComponent<PetSkillBoxMoveIcon>()) drag->SetEnabled(false);
        if (i >= n) continue;
        if (_first) box->Init(BoxItem::ShapeEnum::CIRCLE);
        const std::shared_ptr<PetSkillBox>& slot = (*boxs)[i];
        if (!slot) {
            engine::LogErrorF("mount skill page: slot {} has no record", i);
            continue;
        }
        if (slot->Islock) {
            box->PetSkillInfo = slot;
            if (box->CirBg) box->CirBg->gameObject()->SetActive(true);
            Locked(*box);
            if (box->Bg)
                UIEventListener::Get(box->Bg->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
                    if (self) self->OpenBox2(go);
                };
            box->OnClickAciton = [self](engine::Ref<BoxItem> item) {
                if (self) self->OpenBox(item);
            };
        } else {
            box->SetPetSkill(slot);
            if (box->CirBg) box->CirBg->gameObject()->SetActive(false);
        }
    }
    _first = false;
}

void MountSkill::SendOpen(const PetSkillBox& slot) {
    CServicesMount::SendPutMountSkillMsg(kOpenSlotRequest, 0, slot.OpenId, RiddenMount());
}

void MountSkill::OpenBox(engine::Ref<BoxItem> item) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OpenBox_BoxItem_Void__Delegate", this, item);
    if (!item || !item->PetSkillInfo || !item->PetSkillInfo->Islock) return;
    std::shared_ptr<PetSkillBox> slot = item->PetSkillInfo;
    if (slot->CostItems.empty()) {
        SendOpen(*slot);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const BagItemPtr& first = slot->CostItems.front();
    const std::string name =
        common::GameTexts::Language("ItemName", std::to_string(first ? first->ItemId : 0));
    tips->ShowDialogTip(DebugTrace::Printf(MountText("OpenMountSkillBoxCost"), name),
                        [slot] {
                            if (UIUtility::HasEngouchItem(&slot->CostItems)) SendOpen(*slot);
                            else pet::grow::MiddleMessage(MountText("CantUpStarStr"));
                        },
                        nullptr);
}

void MountSkill::OpenBox2(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OpenBox2_GameObject_Void__Delegate", this, go);
    engine::Ref<engine::Transform> parent = go ? go->transform()->parent() : engine::Ref<engine::Transform>();
    OpenBox(parent ? parent->gameObject()->GetComponent<BoxItem>() : engine::Ref<BoxItem>());
}

bool MountSkill::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkill__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate", nullptr,
                     info, needActive, errTip);
    const BagPacks& bag = BagPacks::Instance();
    bool items = true;
    if (needActive) {
        items = info.NeedActiveItems &&
                bag.GetItemCount(int32_t(info.NeedActiveItems->tpid)) >= int64_t(info.NeedActiveItems->cnt);
    } else if (info.UpGradeCostItems) {
        for (const auto& cost : *info.UpGradeCostItems)
            if (cost && bag.GetItemCount(int32_t(cost->tpid)) < int64_t(cost->cnt)) items = false;
    }
    return MountSkillControl::CheckSkill(info, items, common::GameTexts::Language("Pet", "SkillNoItem"), errTip);
}
