// The fashion panel's model view: the character in the player's look minus what the show
// toggles hide, one fashion part at a time on it or a whole fashion model instead, the day or
// night background, the particles of the preview tab, dragging and the restore button.
#include <string>

#include "common/Extensions.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/fashion/FashionPanelTools.h"
#include "features/fashion/Pad_Fashion.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIButton.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using namespace fashionpanel;

namespace {

// Gives null both for a table that is not loaded and for an id without a row, so callers need one
// check only.
const T_base_modelshow* ModelShow(int32_t id) {
    const auto* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

// What a fashion type changes on a character that is shown (A) and on one built again (B); a
// null entry changes nothing.
using PartChange = void (GuiModelBag::*)(int);
// The changes are member pointers, so one lookup by type serves a model that is already shown and
// one that is still to be built. setsRightWeapon marks a row whose style must also go into
// _showRightWeaponStyle, because CheckShowType brings the weapon back from that field.
struct FashionPartRow {
    int32_t type;
    PartChange shown;
    PartChange rebuilt;
    bool setsRightWeapon;
};
// A type that is not listed, such as 5, changes no part. Type 4 has no change for a rebuilt
// character, which keeps the wings InitModel gave it, and type 11 uses a different call in each
// case.
constexpr FashionPartRow kFashionParts[] = {
    {1, &GuiModelBag::ChangeWeapon, &GuiModelBag::ChangeWeapon, true},
    {2, &GuiModelBag::ChangeCloth, &GuiModelBag::ChangeCloth, false},
    {3, &GuiModelBag::ChangeToufa, &GuiModelBag::ChangeToufa, false},
    {4, &GuiModelBag::ChangeWing, nullptr, false},
    {7, &GuiModelBag::ChangeShield, &GuiModelBag::ChangeShield, false},
    {8, &GuiModelBag::ChangeGlove, &GuiModelBag::ChangeGlove, false},
    {11, &GuiModelBag::ChangeWarSoul, &GuiModelBag::LoadRoleEffectNoBc, false},
};

// The result points into a constant table, so a callback may hold it for as long as it likes.
const FashionPartRow* PartRow(int32_t type) {
    for (const FashionPartRow& row : kFashionParts)
        if (row.type == type) return &row;
    return nullptr;
}

// The show flag's part: kept style, the style in equipinf, and its change.
void ApplyShown(GuiModelBag& bag, bool shown, int32_t kept, int32_t& current, PartChange change) {
    // Showing is skipped when the model already has the kept style, while hiding sends 0 on each
    // call, even if current is 0 already.
    if (shown) {
        if (current != kept) {
            (bag.*change)(kept);
            // current refers to a field of equipinf, so storing the style here is what lets the
            // next call see that nothing has to change.
            current = kept;
        }
    } else {
        (bag.*change)(0);
        current = 0;
    }
}

}  // namespace

// Builds the character from the current look and the four show flags. The flags must be up to date
// before the call, as hidden parts are left out of the build and not removed afterwards. doneAct
// is handed to the spawn and does not run when modelParent is null.
void Pad_Fashion::InitModel(std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__InitModel_Action_Void__Delegate", this, doneAct);
    const auto& look = TipServices::Get().mainPlayerLook;
    const std::optional<ModelEquipInfo> now = look ? look() : std::nullopt;
    // Without a look the build goes on with default equipment; job and sex still come from the
    // role if there is one.
    equipinf = now.value_or(ModelEquipInfo{});
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        equipinf.Job = role->CAREER;
        equipinf.Sex = int32_t(role->sex);
    }
    // The full styles are kept before the flags zero them. With wings 305 hidden, _showWingsStyle
    // is 305 and equipinf.WingsStyle is 0; when the toggle goes on, CheckShowType sees the
    // difference and calls ChangeWing(305). Copied after the zeroing, the style would be lost.
    _showLeftWeaponStyle = equipinf.LeftWeaponStyle;
    _showRightWeaponStyle = equipinf.RightWeaponStyle;
    _showGloveStyle = equipinf.GloveStyle;
    _showTailStyle = equipinf.TailStyle;
    _showWingsStyle = equipinf.WingsStyle;
    if (!_showWeapon) equipinf.LeftWeaponStyle = equipinf.RightWeaponStyle = 0;
    if (!_showGlove) equipinf.GloveStyle = 0;
    if (!_showTail) equipinf.TailStyle = 0;
    if (!_showWing) equipinf.WingsStyle = 0;
    // No toggle governs the war soul: each build starts without one, and a part change of type 11
    // puts it on.
    equipinf.WarSoul = 0;
    if (modelParent) modelParent->SpawnGuiCharModel(equipinf, kModelScale, std::move(doneAct), 0, 0);
}

// With the character already shown, act runs at once, before this returns. Otherwise the view is
// emptied first and act goes along with the new build as its completion callback.
void Pad_Fashion::ShowMajorModel(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowMajorModel_Action_Void__Delegate", this, act);
    if (_curFashionModelType == eFashionModelType::MajorModel) {
        if (act) act();
    } else {
        RemoveFullFashionModel();
        InitModel(std::move(act));
    }
    _curFashionModelType = eFashionModelType::MajorModel;
}

// flag does not affect the result: both values show the same model.
void Pad_Fashion::ShowFullFashionModelEvent(int32_t modelId, bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowFullFashionModelEvent_Int32_Boolean_Void__Delegate", this, modelId,
                     flag);
    (void)flag;
    ShowFullFashionModel(modelId);
}

// The character must be removed before the whole model is spawned, or both would stand under
// modelParent. The type is set even if modelId has no row.
void Pad_Fashion::ShowFullFashionModel(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowFullFashionModel_Int32_Void__Delegate", this, modelId);
    if (_curFashionModelType == eFashionModelType::MajorModel) RemoveFullFashionModel();
    _curFashionModelType = eFashionModelType::FullModel;
    GenergateModel(modelId);
}

// Deletes whatever stands under modelParent, so it serves both directions: it clears a whole model
// before the character returns, and the character before a whole model.
void Pad_Fashion::RemoveFullFashionModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__RemoveFullFashionModel_Void__Delegate", this);
    if (modelParent) Extensions::DeleteAllChildren(modelParent->gameObject());
}

// An id without a row spawns nothing and leaves the children of modelParent as they are.
void Pad_Fashion::GenergateModel(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__GenergateModel_Int32_Void__Delegate", this, modelId);
    if (!modelParent) return;
    if (const T_base_modelshow* row = ModelShow(modelId)) modelParent->SpawnNuiModel(*row, 0, {});
}

// Puts one part on the character, which is first built again if a whole model is in its place. The
// background follows style1 even when the type has no row in kFashionParts.
void Pad_Fashion::ChangeMajorModelPart(int32_t type, int32_t style1) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ChangeMajorModelPart_Int32_Int32_Void__Delegate", this, type, style1);
    CheckNightBg(style1);
    const FashionPartRow* row = PartRow(type);
    // The callbacks may run after this call has returned, so they hold a reference they can test
    // instead of a bare this.
    engine::Ref<Pad_Fashion> self(this);
    if (_curFashionModelType == eFashionModelType::MajorModel) {
        // The type is MajorModel here, so ShowMajorModel runs the callback directly without a new
        // build.
        ShowMajorModel([self, row, style1] {
            if (!self || !row || !self->modelParent) return;
            // Keeps the weapon being tried on as the one to show, so switching the weapon toggle
            // off and on does not fall back to the worn one.
            if (row->setsRightWeapon) self->_showRightWeaponStyle = style1;
            (self->modelParent.get()->*row->shown)(style1);
        });
        return;
    }
    // A whole model is shown: the character is built again and the type stays FullModel, so
    // every further part builds it again until ShowMajorModel runs.
    InitModel([self, row, style1] {
        if (!self || !row || !self->modelParent || !row->rebuilt) return;
        if (row->setsRightWeapon) self->_showRightWeaponStyle = style1;
        (self->modelParent.get()->*row->rebuilt)(style1);
    });
}

// The style doubles as the id in the model table. A row that names related particles selects the
// night background; a style without a row, or without such particles, gets the day one.
void Pad_Fashion::CheckNightBg(int32_t style) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__CheckNightBg_Int32_Void__Delegate", this, style);
    const T_base_modelshow* row = ModelShow(style);
    const bool night = row && !row->RelaEquipParticleID.empty();
    Show(NightMainBg, night);
    Show(TrendsObj, !night);
    Show(MainBg, !night);
}

void Pad_Fashion::ShowModelParticle(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ShowModelParticle_Boolean_Void__Delegate", this, show);
    if (!modelParent) return;
    // The true argument includes inactive children. Without it, systems switched off by an earlier
    // call would not be found when they are to be shown again.
    for (const engine::Ref<engine::ParticleSystem>& ps :
         modelParent->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->gameObject()->SetActive(show);
}

void Pad_Fashion::OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnDragModel_GameObject_Vector2_Void__Delegate", this, go, delta);
    (void)go;
    // The child is looked up on the first drag that finds one and then reused while the reference
    // holds.
    if (!modelChild) {
        if (!modelParent || modelParent->transform()->childCount() == 0) return;
        modelChild = modelParent->transform()->GetChild(0);
    }
    // The axis points down, so a drag of 10 to the right turns the model by -10 about the world's
    // up axis, whatever its own tilt.
    modelChild->Rotate(engine::Vector3{0, -1, 0}, delta.x, engine::Space::World);
}

// A toggle that is missing counts as off, so its part is hidden.
void Pad_Fashion::TogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__TogValueChange_Void__Delegate", this);
    _showWeapon = WeaponTog && WeaponTog->value();
    _showGlove = GloveTog && GloveTog->value();
    _showTail = TailTog && TailTog->value();
    _showWing = WingTog && WingTog->value();
    CheckShowType();
}

// Applies the flags to the model in place, without building it again, by comparing equipinf with
// the styles InitModel kept. InitModel must therefore have run first. The weapon flag governs both
// hands: the left one through ChangeShield, the right one through ChangeWeapon.
void Pad_Fashion::CheckShowType() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__CheckShowType_Void__Delegate", this);
    if (!modelParent) return;
    GuiModelBag& bag = *modelParent;
    if (_showWeapon) {
        if (equipinf.LeftWeaponStyle != _showLeftWeaponStyle) {
            bag.ChangeShield(_showLeftWeaponStyle);
            equipinf.LeftWeaponStyle = _showLeftWeaponStyle;
        }
        if (equipinf.RightWeaponStyle != _showRightWeaponStyle) {
            bag.ChangeWeapon(_showRightWeaponStyle);
            equipinf.RightWeaponStyle = _showRightWeaponStyle;
        }
    } else {
        if (equipinf.LeftWeaponStyle > 0) {
            bag.ChangeShield(0);
            equipinf.LeftWeaponStyle = 0;
        }
        if (equipinf.RightWeaponStyle > 0) {
            bag.ChangeWeapon(0);
            equipinf.RightWeaponStyle = 0;
        }
    }
    ApplyShown(bag, _showGlove, _showGloveStyle, equipinf.GloveStyle, &GuiModelBag::ChangeGlove);
    ApplyShown(bag, _showTail, _showTailStyle, equipinf.TailStyle, &GuiModelBag::ChangeTail);
    ApplyShown(bag, _showWing, _showWingsStyle, equipinf.WingsStyle, &GuiModelBag::ChangeWing);
}

// Leaves one of the two buttons visible, the one that undoes this click; OnClickHideTog is the
// mirror image.
void Pad_Fashion::OnClickShowTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickShowTog_Void__Delegate", this);
    Show(TogGridObj, true);
    Show(HideTogBtn, true);
    Show(ShowTogBtn, false);
    ClickSound();
}

void Pad_Fashion::OnClickHideTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickHideTog_Void__Delegate", this);
    Show(TogGridObj, false);
    Show(HideTogBtn, false);
    Show(ShowTogBtn, true);
    ClickSound();
}

void Pad_Fashion::Clear() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__Clear_Void__Delegate", this);
    // The flags are set directly as well, so an InitModel that follows builds without these parts
    // even if a toggle is missing.
    _showWeapon = _showGlove = _showTail = _showWing = false;
    for (const engine::Ref<UIToggle>* t : {&WeaponTog, &GloveTog, &TailTog, &WingTog})
        if (*t) (*t)->Set(false, true);
}

// Clear has to come before InitModel, which reads the flags. The worn fashions are then put back
// through the same events a normal change uses.
void Pad_Fashion::OnClickRestore() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickRestore_Void__Delegate", this);
    Clear();
    InitModel({});
    if (const Pad_FasionShowData* data = FashionData()) {
        const auto* table = LoadConfigManager::FashionContainer;
        for (int32_t id : data->equipFashionId) {
            // An id of 0 is an empty slot and is passed over, as is an id without a row.
            const T_base_fashion* row = id > 0 && table ? table->dict.Get(id) : nullptr;
            if (!row) continue;
            // A row with a nonzero FASHION_SHOW replaces the whole model; otherwise a row of TYPE
            // 2 and STYLE 310 sends the pair 2, 310 as a part change.
            if (row->FASHION_SHOW != 0)
                GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel,
                                                             row->FASHION_SHOW, false);
            else
                GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, row->TYPE,
                                                                row->STYLE);
        }
    }
    ClickSound();
}
