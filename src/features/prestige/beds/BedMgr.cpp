/*
 * Gives a character its bed and its sleeping pose. It handles two separate beds: the offline
 * sleeper's, tracked by CurrentBedStyle and _offLineBedGUID, and the hall bed, tracked by
 * _currentBedModel, its GUID and _isShowBedModel. Both load through the character gene and report
 * back later, so their callbacks compare the result with the state at that moment, which a removal
 * may have changed meanwhile. Hidden body parts, the state graph and the core model's offset
 * belong to the controller and are put back when a bed goes.
 */
#include "features/prestige/beds/BedMgr.h"

#include <charconv>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/prestige/beds/BedManager.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityManager.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

namespace {

// Load callbacks find the part again through its controller instead of holding this; with no
// controller, no components or a different kind of bed part the result is dropped.
BedMgr* PartOf(BaseController* bc) {
    return bc && bc->components ? dynamic_cast<BedMgr*>(bc->components->bedMgr.get()) : nullptr;
}

const T_base_modelshow* ShowRow(int id) {
    const auto* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

// The sleep action id a bed row names; 0 when it names none.
int SleepAction(const T_base_modelshow& row) {
    int id = 0;
    // from_chars leaves id at 0 when the text is empty or doesn't start with a number; "12" gives
    // 12, and so does "12a".
    std::from_chars(row.BINDPOINT2.data(), row.BINDPOINT2.data() + row.BINDPOINT2.size(), id);
    return id;
}

void DestroyModel(int guid) {
    // Covers the -1 that marks no model, so callers can pass a GUID that was never filled.
    if (guid <= 0) return;
    if (EntityManager* em = EntityManager::Current()) em->DestroyModel(guid);
}

}  // namespace

void BedMgr::ShowParts(bool show, bool withGloves) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__ShowParts_Boolean_Boolean_Void__Delegate", this, show, withGloves);
    CacheModelInfo* info = controller ? controller->cacheModelInfo.get() : nullptr;
    if (!info) return;
    for (std::string_view part : kHiddenParts) {
        if (!withGloves && (part == "gloveleft" || part == "gloveright")) continue;
        info->ShowPart(part, show);
    }
}

void BedMgr::SleepOn(int style, bool needAction) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__SleepOn_Int32_Boolean_Void__Delegate", this, style, needAction);
    const T_base_modelshow* row = ShowRow(style);
    // Callers must have checked controller already. A character already asleep is left alone, so
    // its pose isn't restarted.
    if (!row || !controller->sg || controller->ObState == ObjectState::Sleep) return;
    // A bed just loaded lies down even when its row names no pose (the default one); a re-seat
    // only repeats a pose the row names.
    if (needAction && row->BINDPOINT2.empty()) return;
    controller->sg->GoToState("sleep", SleepStateParams::Allocate(SleepAction(*row)));
}

void BedMgr::ShowOffLineBed(int style) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__ShowOffLineBed_Int32_Void__Delegate", this, style);
    if (style == CurrentBedStyle) return;
    // Recorded before the load starts: a repeated request for this style returns above, and
    // OnOffLineBedLoaded reads it to choose the pose.
    CurrentBedStyle = style;
    if (!controller || !controller->characterGene) return;
    engine::Ref<BaseController> owner(controller);
    _offLineBedGUID = controller->characterGene->CreatBed_SleepShengDian(
        style, std::string(kBedBindPoint),
        [owner](bool ok, int, engine::Ref<engine::GameObject>, const std::string&) {
            if (BedMgr* part = PartOf(owner.get())) part->OnOffLineBedLoaded(ok);
        });
}

void BedMgr::OnOffLineBedLoaded(bool success) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__OnOffLineBedLoaded_Boolean_Void__Delegate", this, success);
    if (!controller) return;
    if (!success) {
        // Forgetting the style lets the same bed be requested again; otherwise ShowOffLineBed
        // would take it as already shown.
        CurrentBedStyle = -1;
        return;
    }
    // A sleeper lies with the bed manager's object, apart from the players walking about.
    if (controller->ObType == eObjectType::RemoteCharacter)
        if (BedManager* beds = BedManager::Instance()) controller->transform()->SetParent(beds->transform());
    // CloseBed during the load has set the style to 0, so a bed arriving late puts nobody to
    // sleep.
    if (CurrentBedStyle > 0) {
        SleepOn(CurrentBedStyle, false);
        ShowParts(false, true);
    }
}

void BedMgr::CloseBed() {
    CORV_HOTFIX_HOOK(void, "__BedMgr__CloseBed_Void__Delegate", this);
    if (!controller) return;
    // Must come before the change to idle below, since the Sleep state is what tells that parts
    // were hidden.
    if (controller->HasModelInfo() && controller->ObState == ObjectState::Sleep) ShowParts(true, true);
    if (CurrentBedStyle != -1) {
        DestroyModel(_offLineBedGUID);
        _offLineBedGUID = -1;
        CurrentBedStyle = -1;
    }
    controller->UpdateCoreModelPostion({0, 0, 0});
    if (controller->sg) controller->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    // Ends at 0 whatever happened above; BedInitReady and OnOffLineBedLoaded lay the character
    // down only for styles above 0.
    CurrentBedStyle = 0;
}

void BedMgr::BedInitReady() {
    CORV_HOTFIX_HOOK(void, "__BedMgr__BedInitReady_Void__Delegate", this);
    if (!controller) return;
    engine::Ref<engine::Transform> root = controller->transform();
    // Kept from the first call until Clear, so a later call doesn't overwrite it with a newer
    // parent.
    if (!characterParent) characterParent = root->parent();
    root->SetLocalPosition({0, 0, 0});
    controller->UpDownNameTrans(true);
    if (CurrentBedStyle >= 1) SleepOn(CurrentBedStyle, true);
}

void BedMgr::ShowBed_ShengDian(int style) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__ShowBed_ShengDian_Int32_Void__Delegate", this, style);
    // An earlier bed, loaded or still loading, goes first. The order matters: the removal sets
    // _isShowBedModel to false, and the next line must have the last word.
    if (_currentBedModel || _currentBedModelGUID != -1) RemoveBed_Shengdian();
    _isShowBedModel = true;
    if (!controller || !controller->characterGene) return;
    engine::Ref<BaseController> owner(controller);
    _currentBedModelGUID = controller->characterGene->CreatBed_SleepShengDian(
        style, std::string(kBedBindPoint),
        [owner](bool ok, int guid, engine::Ref<engine::GameObject> model, const std::string&) {
            if (BedMgr* part = PartOf(owner.get())) part->OnHallBedLoaded(ok, guid, model);
        });
}

void BedMgr::OnHallBedLoaded(bool success, int guid, engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__BedMgr__OnHallBedLoaded_Boolean_Int32_GameObject_Void__Delegate", this, success, guid,
                     model);
    if (!success) {
        _currentBedModel = {};
        return;
    }
    // Done even for a bed no longer wanted; RemoveBed_Shengdian below shows the parts again.
    ShowParts(false, true);
    _currentBedModel = model;
    // Taken away while it loaded: it goes as soon as it is there (by its own GUID, since the
    // removal already let go of the one it knew).
    if (!_isShowBedModel) {
        if (_currentBedModelGUID == -1) _currentBedModelGUID = guid;
        RemoveBed_Shengdian();
    }
}

void BedMgr::RemoveBed_Shengdian() {
    CORV_HOTFIX_HOOK(void, "__BedMgr__RemoveBed_Shengdian_Void__Delegate", this);
    // Cleared ahead of the controller check, so a load still under way always sees that its bed
    // was withdrawn.
    _isShowBedModel = false;
    if (!controller) return;
    if (controller->HasModelInfo()) ShowParts(true, false);
    // The gloves follow what is worn, not what the bed hid.
    controller->ShowGlove();
    if (_currentBedModelGUID != -1) {
        DestroyModel(_currentBedModelGUID);
        _currentBedModelGUID = -1;
        _currentBedModel = {};
    }
    // Undoes any offset the bed gave the model, even when no bed was held.
    controller->UpdateCoreModelPostion({0, 0, 0});
}

void BedMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__BedMgr__Clear_Void__Delegate", this);
    if (controller) {
        // Both beds are closed through the controller, before the base part is cleared.
        controller->CloseBed_ShengDian();
        controller->CloseBed();
    }
    CurrentBedStyle = 0;
    // Forgotten so that the next BedInitReady records the parent afresh.
    characterParent = {};
    TargetCamera = {};
    IBedPart::Clear();
}
