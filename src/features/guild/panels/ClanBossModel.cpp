/*
 * Puts a boss model into a page's holder, plays its entrance once it has loaded and turns it by
 * drag. The functions keep no state: the page passes its last boss id and turning component by
 * reference, and Spawn resets the component so that the next Turn looks it up afresh on the
 * holder's first child.
 */
#include "features/guild/panels/ClanBossModel.h"

#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/UIDragRotation.h"

using engine::Ref;

bool ClanBossModel::Spawn(const Ref<GuiModelBag>& holder, const T_base_scene_monster* mon, int& lastMonId,
                          Ref<UIDragRotation>& dragRotate, float scaleFactor, const GuiModelBag::ModelLoaded& loaded) {
    CORV_HOTFIX_HOOK(bool, "__ClanBossModel__Spawn_GuiModelBag_Object_Int32_Object_Single_Action_Boolean__Delegate",
                     nullptr, holder, mon, lastMonId, dragRotate, scaleFactor, loaded);
    // The same boss again is a no-op that returns false, so a page may call this on each refresh
    // without reloading the model.
    if (!mon || mon->SCENE_MONSTER_ID == lastMonId) return false;
    // The component found for the previous boss must not outlive it here, or Turn would skip its
    // lookup and keep turning the old one.
    dragRotate = {};
    // Stored before the row lookup, so a boss without a model row is not looked up again until
    // another id is passed or the page changes lastMonId.
    lastMonId = mon->SCENE_MONSTER_ID;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->dic.Get(mon->STYLE) : nullptr;
    if (!show || !holder) return false;
    // The two scales multiply: a UISCALE of 200 on a page (0.75) gives 150, on a card (0.6) 120.
    holder->SpawnNuiModel(holder->transform(), mon->STYLE, float(show->UISCALE) * scaleFactor, float(show->BOSS_ROT),
                          {}, 0, 0, loaded);
    return true;
}

void ClanBossModel::PlayEntrance(const Ref<engine::GameObject>& model) {
    CORV_HOTFIX_HOOK(void, "__ClanBossModel__PlayEntrance_GameObject_Void__Delegate", nullptr, model);
    if (!model) return;
    Ref<engine::Animator> animator = model->GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetInteger("Action", kEntranceAction);
    Tavik::Util::TimerHeap::AddTimer(kEntranceMs, 0, [animator] {
        // Runs kEntranceMs later, when the model may have been replaced, hence the second test of
        // the captured animator.
        if (animator) animator->SetInteger("Action", kIdleAction);
    });
}

void ClanBossModel::OnModelLoaded(int arg0, Ref<engine::GameObject> model, const std::string& arg2) {
    CORV_HOTFIX_HOOK(void, "__ClanBossModel__OnModelLoaded_Int32_GameObject_String_Void__Delegate", nullptr, arg0,
                     model, arg2);
    PlayEntrance(model);
}

void ClanBossModel::Turn(const Ref<GuiModelBag>& holder, Ref<UIDragRotation>& dragRotate, engine::Vector2 delta,
                         RotationFind find) {
    CORV_HOTFIX_HOOK(void, "__ClanBossModel__Turn_GuiModelBag_Object_Object_Object_Void__Delegate", nullptr, holder,
                     dragRotate, delta, find);
    // A drag can come before the model has loaded; with no child in the holder there is nothing to
    // attach to, and the drag is dropped. Once a component is held, find no longer matters.
    if (!dragRotate && holder && holder->transform()->childCount() > 0) {
        Ref<engine::GameObject> child = holder->transform()->GetChild(0)->gameObject();
        dragRotate = find == RotationFind::TakeOrAdd ? child->GetOrAddComponent<UIDragRotation>()
                                                     : child->AddComponent<UIDragRotation>();
    }
    // With the divisor 3, a drag of (30, -12) reaches the component as (10, -4).
    if (dragRotate) dragRotate->OnDragObject(engine::Vector2(delta.x / kDragDivisor, delta.y / kDragDivisor));
}
