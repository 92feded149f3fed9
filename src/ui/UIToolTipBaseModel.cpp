// The item tip's model view: a mount or pet model of the model-show table, or the player's own
// character wearing the fashion (or fashion set) the item gives, turned by dragging.
#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_mount.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "common/TimerHeap.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"

namespace {

// The character is built at this scale at the holder's origin.
constexpr float kCharScale = 230;
// A drag turns the model by a third of the drag, in degrees.
constexpr float kDragDivisor = 3;
// How long a listed mount plays faster when it appears.
constexpr uint32_t kFastAnimationMs = 1000;

// Gives null both for an unloaded table and for an unknown id, so callers need one test only.
// ShowFashionModel relies on this when it looks up id 0 for "nothing fits".
const T_base_fashion* FashionRow(int id) {
    const auto* table = LoadConfigManager::FashionContainer;
    return table ? table->dict.Get(id) : nullptr;
}

// Sex and career must both fit. SEX 2 and CAREER 0 match any player, so a row with SEX 2 and
// CAREER 3 fits either sex of career 3. Without the role callback the default RoleFacts are
// compared.
bool FitsPlayer(const T_base_fashion& row) {
    const TipServices& s = TipServices::Get();
    const TipServices::RoleFacts role = s.roleFacts ? s.roleFacts() : TipServices::RoleFacts{};
    return (row.SEX == role.sex || row.SEX == 2) && (row.CAREER == role.career || row.CAREER == 0);
}

// Puts one fashion's style on the built character by the fashion's type.
void ApplyFashion(GuiModelBag& bag, int type, int style) {
    // The numbers are the TYPE values of the fashion table. A type not listed changes nothing on
    // the character, so a new kind of fashion needs its own case here.
    switch (type) {
        case 1: bag.ChangeWeapon(style); break;
        case 2: bag.ChangeCloth(style); break;
        case 3: bag.ChangeToufa(style); break;
        case 4: bag.ChangeWing(style); break;
        case 7: bag.ChangeShield(style); break;
        case 8: bag.ChangeGlove(style); break;
        case 11: bag.ChangeWarSoul(style); break;
        default: break;
    }
}

// The fitting fashion ids of a list "id,id,...", in order.
std::vector<int> FittingIds(const std::string& list) {
    std::vector<int> out;
    for (const std::string& piece : config::SplitKeep(list, ',')) {
        const int id = ExtensionMethods::ToInt(piece);
        // Unknown ids and fashions for another sex or career are left out. The order of the list
        // is kept, and both callers depend on it because the first match wins.
        if (const T_base_fashion* row = FashionRow(id); row && FitsPlayer(*row)) out.push_back(id);
    }
    return out;
}

}  // namespace

// Shows a model only for items that are neither in the bag nor worn, and whose sub type the
// callback accepts. A STYLE with a model-show row spawns that model, and a filled SHOW_PRO dresses
// the player's character.
void UIToolTipBase::ShowModelPanel() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowModelPanel_Void__Delegate", this);
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    if (_currentBagItem->posType == PositionType::Bag || _currentBagItem->posType == PositionType::Body) return;
    const T_base_item& row = *_currentBagItem->ItemConfig;
    const TipServices& s = TipServices::Get();
    if (!s.showsModelSubtype || !s.showsModelSubtype(row.SUB_TYPE)) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    if (const T_base_modelshow* show = row.STYLE != 0 && shows ? shows->dic.Get(row.STYLE) : nullptr) {
        if (ModelPanel) ModelPanel->SetActive(true);
        // The cached rotation belongs to the model shown before. Emptying it makes OnDragModel
        // fetch the component from the new model on the next drag.
        _dragRotate = {};
        if (modelBag) {
            engine::Ref<UIToolTipBase> self(this);
            // The callback holds its own reference to the tip and tests it before use, then hands
            // the spawned object on for the speed-up.
            modelBag->SpawnNuiModel(*show, true, [self](int guid, engine::Ref<engine::GameObject> go, const std::string& bind) {
                if (self) self->ToolTipAnimationSpeed(guid, go, bind);
            });
        }
    }
    // This is no alternative to the block above: an item with both a model-show row and a SHOW_PRO
    // text passes through both.
    if (row.SHOW_PRO.empty()) return;
    if (ModelPanel) ModelPanel->SetActive(true);
    // Sub type 4008 wears the whole set, one fashion per type; other sub types wear a single
    // fashion.
    if (row.SUB_TYPE == 4008) ShowFashionsModel(row.SHOW_PRO);
    else ShowFashionModel(row.SHOW_PRO);
}

void UIToolTipBase::CloseModelPanel() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__CloseModelPanel_Void__Delegate", this);
    if (ModelPanel) ModelPanel->SetActive(false);
}

// From a list, the first id that fits the player is worn. A single id is taken as it stands,
// without the check of sex and career.
void UIToolTipBase::ShowFashionModel(const std::string& fashionsInfo) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowFashionModel_String_Void__Delegate", this, fashionsInfo);
    int id = 0;
    if (fashionsInfo.find(',') != std::string::npos) {
        const std::vector<int> fitting = FittingIds(fashionsInfo);
        id = fitting.empty() ? 0 : fitting.front();
    } else {
        id = ExtensionMethods::ToInt(fashionsInfo);
    }
    const T_base_fashion* row = FashionRow(id);
    if (!row) return;
    const int type = row->TYPE, style = row->STYLE;
    engine::Ref<GuiModelBag> bag = modelBag;
    // The callback carries copies of the type, the style and the bag reference, so it needs
    // neither the table row nor the tip when it runs.
    InitModel([bag, type, style] {
        if (bag) ApplyFashion(*bag, type, style);
    });
}

void UIToolTipBase::ShowFashionsModel(const std::string& fashionsInfo) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowFashionsModel_String_Void__Delegate", this, fashionsInfo);
    // The map is a member of the tip, so the set of the previous item has to go before the new ids
    // are added.
    CacheFashionIds.clear();
    const std::vector<int> ids = fashionsInfo.find(',') != std::string::npos
                                     ? FittingIds(fashionsInfo)
                                     : std::vector<int>{ExtensionMethods::ToInt(fashionsInfo)};
    // try_emplace keeps the first id of a type: if 101 and 102 are both of type 2, then 101 is
    // worn and 102 is ignored. Ids without a row are skipped.
    for (int id : ids)
        if (const T_base_fashion* row = FashionRow(id)) CacheFashionIds.try_emplace(row->TYPE, row->ID);
    engine::Ref<UIToolTipBase> self(this);
    InitModel([self] {
        UIToolTipBase* tip = self.get();
        if (!tip || !tip->modelBag) return;
        // The ids are read from the tip when the callback runs, not copied when it is created, so
        // it applies what the map holds at that moment.
        for (const auto& [type, id] : tip->CacheFashionIds)
            if (const T_base_fashion* row = FashionRow(id)) ApplyFashion(*tip->modelBag, type, row->STYLE);
    });
}

// Builds the player's character as the base for the fashions. The dressing step is passed along as
// act and not called here, because it needs a built character to change.
void UIToolTipBase::InitModel(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__InitModel_Action_Void__Delegate", this, act);
    const TipServices& s = TipServices::Get();
    const std::optional<ModelEquipInfo> look = s.mainPlayerLook ? s.mainPlayerLook() : std::nullopt;
    // Without a look nothing is spawned and act is dropped, so no fashion is applied either.
    if (!look) {
        engine::LogWarning("item tip: no main player to dress in the model view");
        return;
    }
    equipinf = *look;
    const TipServices::RoleFacts role = s.roleFacts ? s.roleFacts() : TipServices::RoleFacts{};
    // Job and sex are overwritten from the role facts, the same source FitsPlayer uses, so the
    // built character agrees with the fashions chosen for it.
    equipinf.Job = role.career;
    equipinf.Sex = role.sex;
    if (modelBag) modelBag->SpawnGuiCharModel(equipinf, kCharScale, std::move(act), 0, 0);
}

void UIToolTipBase::OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnDragModel_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    // There may be no model yet, or none any more; GetChild(0) below needs at least one child.
    if (!modelBag || modelBag->transform()->childCount() < 1) return;
    // The component is looked up or added on the first drag and then reused until ShowModelPanel
    // resets it.
    if (!_dragRotate) {
        engine::Ref<engine::GameObject> first = modelBag->transform()->GetChild(0)->gameObject();
        _dragRotate = first->GetOrAddComponent<UIDragRotation>();
    }
    _dragRotate->OnDragObject(engine::Vector2(deltaPos.x / kDragDivisor, deltaPos.y / kDragDivisor));
}

// Runs as the spawn callback of ShowModelPanel. The model-show row is looked up again through the
// current item, and only models whose ID is in the listed set go on to the mount table.
void UIToolTipBase::ToolTipAnimationSpeed(int guid, engine::Ref<engine::GameObject> mountObj, const std::string& bindname) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ToolTipAnimationSpeed_Int32_GameObject_String_Void__Delegate", this, guid,
                     mountObj, bindname);
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->dic.Get(_currentBagItem->ItemConfig->STYLE) : nullptr;
    if (!show) return;
    const TipServices& s = TipServices::Get();
    const std::vector<int32_t> listed = s.tipAnimationSpeedModels ? s.tipAnimationSpeedModels() : std::vector<int32_t>{};
    if (std::find(listed.begin(), listed.end(), show->ID) == listed.end()) return;
    const auto* mounts = LoadConfigManager::MountContainer;
    if (!mounts) return;
    for (const T_base_mount& mount : mounts->list) {
        if (mount.MODLE_ID != show->ID) continue;
        engine::Ref<engine::Animator> animator =
            mountObj ? mountObj->GetComponentInChildren<engine::Animator>(true) : engine::Ref<engine::Animator>();
        // A speed of 0 or less means no speed-up. With 3, the animator plays at three times normal
        // speed until the timer sets it back to 1.
        if (mount.ANIMATIONSPEED > 0 && animator) {
            animator->speed = float(mount.ANIMATIONSPEED);
            Tavik::Util::TimerHeap::AddTimer(kFastAnimationMs, 0, [animator] {
                // Tested again because the model can be gone by the time the timer fires.
                if (animator) animator->speed = 1;
            });
        }
        // The first mount with this model id decides, even if it has no speed of its own; later
        // rows with the same id are not looked at.
        return;
    }
}

void UIToolTipBase::OnDisabled() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnDisabled_Void__Delegate", this);
    // Clears the spawned models when the tip is disabled, so the bag does not keep them while the
    // tip is hidden.
    if (modelBag) modelBag->DestoryAll();
}

int UIToolTipBase::DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> Parent, engine::Vector3 Scale) {
    CORV_HOTFIX_HOOK(int, "__UIToolTipBase__DownLoadEffect_String_Transform_Vector3_Int32__Delegate", this, effectName,
                     Parent, Scale);
    return UIUtility::DownLoadEffect(effectName, std::move(Parent), Scale);
}
