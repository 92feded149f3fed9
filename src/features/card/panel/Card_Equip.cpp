/*
 * Shows each equipment entry with the kind of model its MODEL_TYPE asks for. The model-show kind
 * runs in steps: UpdateHeader stores modelid and spawns the model, OnModelBuilt places it at once
 * or requests an animator controller, and OnAnimatorLoaded places it and attaches the controller.
 * These steps share modelid, the holder midTransform and curAnimatorController, the id of the
 * controller to release on a later model-show selection or on destruction. Cells are created ahead
 * of time in InitResource.
 */
#include "features/card/panel/Card_Equip.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/asset/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/panel/Pad_Card.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/EntityManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using CE = Card_Equip;
using CP = CardCollectPage;

// Registered names differ from the members in places: tempEqp, EqpGrid and EqpSV fill the shared
// tempCell, CellGrid and CellSV. InitResource is registered too, so its name counts outside the
// C++ class.
CORV_TYPE(Card_Equip, CardCollectPage, Field("Parent", &CP::Parent), Field("SucTex", &CP::SucTex),
          Field("Name", &CP::Name), Field("TaskDes", &CP::TaskDes), Field("RwdGrid", &CP::RwdGrid),
          Field("tempBagItem", &CP::tempBagItem), Field("tempEqp", &CP::tempCell), Field("EqpGrid", &CP::CellGrid),
          Field("Model", &CP::Model), Field("EqpSV", &CP::CellSV), Field("SelectBg", &CP::SelectBg),
          Field("_initNum", &CE::_initNum), Field("TogGrid", &CP::TogGrid), Field("tempTog", &CP::tempTog),
          Field("TogName", &CP::TogName), Field("TogPanel", &CP::TogPanel), Field("TogMask", &CP::TogMask),
          Field("MapTogRed", &CP::MapTogRed), Field("LockLab", &CP::LockLab), Field("GoBtnLab", &CP::GoBtnLab),
          Method("OnChangeTog", &CP::OnChangeTog), Method("OnClickGoNow", &CE::OnClickGoNow),
          Method("OnClickTog", &CP::OnClickTog), Method("InitResource", &CE::InitResource),
          Method("UpdateData", &CP::UpdateData), Method("UpdateUpTogRed", &CP::UpdateUpTogRed));

namespace {
// Null when the table is not loaded; callers treat that the same as a row that does not exist.
const T_base_modelshow* ModelShow(int32_t id) {
    const auto* shows = LoadConfigManager::ModelShowContainer;
    return shows ? shows->GetModelShow(id) : nullptr;
}
}  // namespace

const CardPageStyle& Card_Equip::Style() const {
    CORV_HOTFIX_HOOK(const CardPageStyle&, "__Card_Equip__Style_CardPageStyle__Delegate", this);
    // Static because a reference to it is returned. With onOutline false, the zero outline colour
    // is only a filler.
    static constexpr CardPageStyle kStyle{2,    true,          false,      true, false, 23, "card_eqp", "uptog_",
                                          {150, 85, 9, 255}, {255, 255, 255, 255}, false, {0, 0, 0, 0}};
    return kStyle;
}

void Card_Equip::InitResource() {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__InitResource_Void__Delegate", this);
    // Only tops the list up, so repeated calls are cheap: with _initNum at 80 and 78 cells present
    // it makes two, and next time none. The clamp to 0 matters because a negative _initNum cast to
    // size_t would become a huge target.
    while (_cellList.size() < size_t(std::max(_initNum, 0)) && tempCell && CellGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(CellGrid->gameObject(), tempCell);
        // A failed AddChild leaves the list at the same size, so going on would repeat the loop
        // without end.
        if (!go) break;
        _cellList.push_back(std::make_unique<CardCollectCell>(go, Ref<CardCollectPage>(this)));
    }
}

void Card_Equip::OnClickGoNow() {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__OnClickGoNow_Void__Delegate", this);
    // With no entry selected there is neither a tip nor a click sound.
    if (!_curSelectTujian) return;
    ShowItemTip();
    PlayClick();
}

// Lets the base fill its part of the header first, then sets up the model according to MODEL_TYPE:
// 0 hides it, 1 spawns a model-show model, 2 spawns a character wearing the item. Types 1 and 2
// need the Model widget and leave early without it.
void Card_Equip::UpdateHeader(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__UpdateHeader_T_base_tujian_show_Void__Delegate", this, &row);
    CardCollectPage::UpdateHeader(row);
    switch (row.MODEL_TYPE) {
        case 0:
            if (Model) Model->gameObject()->SetActive(false);
            break;
        case 2: {
            if (!Model) return;
            Model->gameObject()->SetActive(true);
            _items = {row.ITEMID};
            const auto* items = LoadConfigManager::ItemContainer;
            // The item table is keyed by text, so item 1203 is looked up as "1203". Its row
            // supplies the sex and career for the character's equipment info.
            const T_base_item* item = items ? items->dict.Get(std::to_string(row.ITEMID)) : nullptr;
            if (!item) {
                engine::LogErrorF("card equipment page: entry {} shows item {} without an item row", row.ID, row.ITEMID);
                return;
            }
            Model->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(item->SEX, item->CAREER, &_items, nullptr), 200,
                                     GuiModelBag::Action(), 0, 0);
            break;
        }
        case 1: {
            if (!Model) return;
            Model->gameObject()->SetActive(true);
            const T_base_modelshow* show = ModelShow(row.MODELID);
            if (!show) return;
            // 0 means that no controller is held. The old one is released here, before the new
            // model is requested, because OnAnimatorLoaded will overwrite the id and the old
            // controller could then no longer be found through it.
            if (curAnimatorController != 0) {
                if (EntityManager* entities = EntityManager::Current())
                    entities->DestroyAnimatorController(curAnimatorController);
                curAnimatorController = 0;
            }
            // Set before the spawn because OnModelBuilt and PlaceHolder look up their row through
            // this member; a callback that ran first would read the previous entry's row.
            modelid = row.MODELID;
            // The callback can run later, so it holds a Ref and tests it instead of relying on a
            // bare this.
            Ref<Card_Equip> self(this);
            Model->SpawnNuiModel(*show, false, [self](int, Ref<engine::GameObject> go, const std::string&) {
                if (self) self->OnModelBuilt(go);
            });
            break;
        }
        // Any other type adds nothing to what the base header did.
        default: break;
    }
}

void Card_Equip::OnModelBuilt(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__OnModelBuilt_GameObject_Void__Delegate", this, go);
    if (!go) return;
    const T_base_modelshow* show = ModelShow(modelid);
    if (!show) return;
    // Without an animator id, such as 0, nothing further has to load and the model is placed right
    // away. Otherwise placement is left to OnAnimatorLoaded.
    if (show->UIANIMATORID < 1) {
        PlaceHolder();
        return;
    }
    // The animator id is itself a key of the model-show table, and no controller is requested
    // unless that row exists.
    if (!ModelShow(show->UIANIMATORID)) return;
    EntityManager* entities = EntityManager::Current();
    if (!entities) {
        engine::LogError("card equipment page: no entity manager for the model's animator controller");
        return;
    }
    auto data = std::make_shared<AnimatorControllerData>();
    // ModelID carries the animator's id here, not modelid. The request is completely filled in,
    // callback included, before it is handed over.
    data->ModelID = show->UIANIMATORID;
    Ref<Card_Equip> self(this);
    data->LoadAssetSuccessCallBack = [self](int guid, engine::AssetPtr controller) {
        if (self) self->OnAnimatorLoaded(guid, std::move(controller));
    };
    entities->SpawnAnimatorController(data);
}

void Card_Equip::OnAnimatorLoaded(int guid, std::shared_ptr<engine::Asset> controller) {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__OnAnimatorLoaded_Int32_Asset_Void__Delegate", this, guid, controller);
    // Has to come first: it creates midTransform on first use, and SetModelParent below is given
    // that transform.
    PlaceHolder();
    if (!Model) return;
    animatorTujian = Model->SetModelParent(midTransform);
    if (!animatorTujian) return;
    // The cast yields null if the loaded asset is not an animator controller, and that null is
    // passed on as it is.
    animatorTujian->SetRuntimeAnimatorController(std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(controller));
    curAnimatorController = guid;
}

// Puts the model under a holder that is created once and then reused. Every call applies the
// position, scale and rotation of the current modelid's row again, so one entry's placement does
// not carry over to the next.
void Card_Equip::PlaceHolder() {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__PlaceHolder_Void__Delegate", this);
    if (!Model) return;
    if (!midTransform) {
        Ref<engine::Transform> parent = Model->GetModelParent();
        Ref<engine::GameObject> holder = parent ? UITools::AddChild(parent->gameObject()) : Ref<engine::GameObject>();
        if (!holder) return;
        midTransform = holder->transform();
    }
    const T_base_modelshow* show = ModelShow(modelid);
    if (!show) return;
    // BOSS_WITDH and BOSS_HEIGHT serve as x and y offsets here, not as sizes: 10 and -120 give the
    // position (10, -120, 150).
    midTransform->SetLocalPosition({float(show->BOSS_WITDH), float(show->BOSS_HEIGHT), 150});
    const float s = float(show->UISCALE);
    midTransform->SetLocalScale({s, s, s});
    // A BOSS_ROT of 0 means a half turn about the y axis; other values are used directly, so 90
    // stays 90 degrees.
    midTransform->SetLocalRotation(engine::Quaternion::Euler(0, show->BOSS_ROT == 0 ? 180.0f : float(show->BOSS_ROT), 0));
    Model->SetModelParent(midTransform);
}

void Card_Equip::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Card_Equip__OnDestroy_Void__Delegate", this);
    // If the entity manager is already gone, there is nothing to call and the id is simply
    // cleared. The base cleanup runs last, after this page has let go of its controller.
    if (curAnimatorController != 0)
        if (EntityManager* entities = EntityManager::Current()) entities->DestroyAnimatorController(curAnimatorController);
    curAnimatorController = 0;
    CardCollectPage::OnDestroy();
}
