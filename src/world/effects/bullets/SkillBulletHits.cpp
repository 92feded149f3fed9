/*
 * Connects a placed skill effect to the damage calculation: wiring copies targets, layers and a
 * hit filter from the skill record into the effect's settings and adds a collision handler, which
 * later turns a reported hit into damage. Filter and handlers run long after wiring, when the
 * caster may be gone, so they keep refs and a skill id and look up caster and release row again on
 * each hit. Every successful wiring that touches the settings leaves a destroy callback that
 * undoes the targets and the handler. A bullet and a poison array can be wired on the same
 * settings, in that order, and their callbacks then chain.
 */
#include "world/effects/bullets/SkillBulletHits.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "hotfix/Hook.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/SkillProcess.h"
#include "world/combat/WorldServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"

namespace {

// A mask holds one bit per layer, so layer 22 becomes 1 << 22 = 4194304; passing the bare layer
// number would select other layers.
constexpr int kGroundMask = 1 << SkillBulletHits::kGroundLayer;

// A component on the effect's root wins; the children are searched only when the root has none.
// The result may be null, and both wirings test for it.
engine::Ref<engine::EffectSettings> SettingsOf(engine::GameObject& go) {
    if (auto s = go.GetComponent<engine::EffectSettings>()) return s;
    return go.GetComponentInChildren<engine::EffectSettings>(true);
}

// A hit can land on a child of the character, so the controller is looked for up the parents. Null
// means that no character was hit, which callers treat as a case of its own and not as an error.
BaseController* CharacterOn(const engine::Ref<engine::Transform>& t) {
    if (!t) return nullptr;
    engine::Ref<engine::GameObject> g = t->gameObject();
    return g ? g->GetComponentInParent<BaseController>().get() : nullptr;
}

// Null covers both absent skill data and a skill without a row. The callers differ on it: the hit
// filter may reject the hit, while the damage handlers still go on and pass the null row along.
const T_base_skill_release* ReleaseRow(int skillId) {
    PlayerSkillsData* d = GameDataManager::skillsData.get();
    return d ? d->GetBaseSkillReleaseBySkid(skillId) : nullptr;
}

// The caster as the handlers see it: present, the main player and valid.
BaseController* MainSource(const engine::Ref<BaseController>& src) {
    BaseController* s = src.get();
    if (!s || s->ObType != eObjectType::MajorCharacter || !s->IsValid()) return nullptr;
    return s;
}

// The destroy callback of one wiring: drops the targets and the handler it added; an earlier
// callback of the same use (a poison array wired after its bullet) runs too.
void SetDestroyCallback(engine::EffectSettings& s, int handlerId) {
    // The earlier callback has to be moved out before the assignment below overwrites it, or the
    // handler it should remove would stay on the settings.
    std::function<void()> earlier = std::move(s.DestroyCallback);
    engine::Ref<engine::EffectSettings> ref(&s);
    s.DestroyCallback = [ref, handlerId, earlier = std::move(earlier)] {
        if (engine::EffectSettings* st = ref.get()) {
            st->Target = {};
            st->Targets.clear();
            // Id 0 means that this wiring added no handler, as for a bullet whose caster is
            // neither the main player nor a monster.
            if (handlerId) st->RemoveCollisionEnter(handlerId);
        }
        // Runs outside the null check, and after this wiring's own cleanup. With a bullet handler
        // 3 and a poison handler 4, destroying the effect removes 4 first, then 3.
        if (earlier) earlier();
    };
}

}  // namespace

bool SkillBulletHits::WireBullet(const std::shared_ptr<EffectDate>& record, engine::GameObject& go) {
    CORV_HOTFIX_HOOK(bool, "__SkillBulletHits__WireBullet_EffectDate_GameObject_Boolean__Delegate", nullptr, record,
                     &go);
    // The cast gives null for a null record as well as for one of another kind, hence the second
    // test of record in the log line.
    auto data = std::dynamic_pointer_cast<SkillEffectData>(record);
    if (!data) {
        engine::LogError("SkillBulletHits: bullet effect " + (record ? record->EffectName : std::string()) +
                         " without a skill record");
        return false;
    }
    engine::Ref<engine::EffectSettings> settings = SettingsOf(go);
    if (!settings) return false;
    engine::EffectSettings& s = *settings;
    s.TargetPosition = data->TargetPosition;
    engine::Ref<engine::Transform> targetChild = go.transform()->Find("Target");
    if (!targetChild) return false;
    // A bullet with several targets takes the whole list from the record. Without one, the
    // template's own "Target" child stands in, so the bullet still has somewhere to fly.
    if (data->EffectMoveType == MoveType::BulletWithTargets) {
        if (!data->TargetObjects.empty()) {
            s.Targets = data->TargetObjects;
        } else {
            data->TargetObject = targetChild;
            s.Targets.push_back(targetChild);
        }
    } else {
        engine::Ref<engine::Transform> t = data->TargetObject ? data->TargetObject : targetChild;
        s.Target = t->gameObject();
    }
    switch (data->EffectMoveType) {
    case MoveType::Bullet:
    case MoveType::BulletWithTargets:
    case MoveType::BulletUsePos:
        s.IsHitThrough = false;
        break;
    case MoveType::BulletNoCollider:
        s.IsHitThrough = true;
        break;
    default:
        break;  // following the caster keeps the template's value
    }
    // Mask -1 has all bits set: every layer is reported and the filter alone decides what counts.
    // For the other target types the mask admits only the ground.
    if (data->EffectTargetType == TargetType::Other) {
        s.LayerMask = -1;
        s.UseHitCheck = true;
        s.HitCheckCondition = GetBulletCheckCondition(settings, data);
    } else {
        s.LayerMask = kGroundMask;
    }
    BaseController* src = data->Src.get();
    // Stays empty for any other caster, such as a partner, or when the caster is already gone: the
    // bullet is still wired and flies, but its hits start no damage from here.
    engine::EffectSettings::CollisionHandler handler;
    if (src && src->ObType == eObjectType::MajorCharacter) handler = GetBulletCollison(src, data->SkillID);
    else if (src && src->ObType == eObjectType::Monster) handler = GetBulletMonsterCollison(src, data->SkillID);
    const int id = handler ? s.AddCollisionEnter(std::move(handler)) : 0;
    SetDestroyCallback(s, id);
    return true;
}

// Goes from the skill id to its table row and tests that row's base skill id. A missing table or
// row gives false, so the skill is handled as an ordinary one.
bool SkillBulletHits::IsPoisonArraySkill(int skillId) {
    CORV_HOTFIX_HOOK(bool, "__SkillBulletHits__IsPoisonArraySkill_Int32_Boolean__Delegate", nullptr, skillId);
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    const T_base_zd_skill* row = zd ? zd->dict.Get(skillId) : nullptr;
    return row && SkillProcess::CheckID(row->BASE_SKILL_ID);
}

bool SkillBulletHits::WirePoisonArray(const std::shared_ptr<EffectDate>& record, engine::GameObject& go) {
    CORV_HOTFIX_HOOK(bool, "__SkillBulletHits__WirePoisonArray_EffectDate_GameObject_Boolean__Delegate", nullptr,
                     record, &go);
    auto data = std::dynamic_pointer_cast<SkillEffectData>(record);
    // A record of another kind or another skill returns true, because having nothing to wire is no
    // reason to cancel the effect.
    if (!data || !IsPoisonArraySkill(data->SkillID)) return true;
    engine::Ref<engine::Transform> targetChild = go.transform()->Find("Target");
    if (!targetChild) {
        engine::LogError("特效制作问题 子弹特效没有Target");
        return false;
    }
    targetChild->SetPosition(data->ShowPosition);
    engine::Ref<engine::EffectSettings> settings = SettingsOf(go);
    if (!settings) return true;  // templates of these skills carry one; nothing to report to otherwise
    settings->LayerMask = kGroundMask;
    // Added whatever the caster's type is; the handler itself checks for a valid main player when
    // the hit arrives.
    const int id = settings->AddCollisionEnter(GetDuZhenCollison(data->Src.get(), data->SkillID));
    SetDestroyCallback(*settings, id);
    return true;
}

std::function<bool(const engine::RaycastHit&)> SkillBulletHits::GetBulletCheckCondition(
    engine::Ref<engine::EffectSettings> settings, const std::shared_ptr<SkillEffectData>& data) {
    CORV_HOTFIX_HOOK(std::function<bool(const engine::RaycastHit&)>,
                     "__SkillBulletHits__GetBulletCheckCondition_EffectSettings_Object_Func__Delegate", nullptr,
                     settings, data);
    // The record goes with its effect; a filter outliving it rejects every hit.
    std::weak_ptr<SkillEffectData> weak = data;
    // True means the hit counts. The tests run from general to specific: ignored layers, the
    // caster itself, a locked target, then the alliance rule of the skill.
    return [settings, weak](const engine::RaycastHit& hit) {
        std::shared_ptr<SkillEffectData> d = weak.lock();
        engine::Ref<engine::Transform> t = hit.transform();
        if (!t || !d) return false;
        engine::Ref<engine::GameObject> hitGo = t->gameObject();
        const int layer = hitGo ? hitGo->layer() : 0;
        if (layer == kNpcLayer || layer == kProtectAreaLayer || layer == kTransparentFxLayer) return false;
        BaseController* src = d->Src.get();
        if (!src || !src->IsValid()) return false;
        // The caster can be met through two transforms, its own and its move agent's; without both
        // tests a bullet could hit the one who fired it.
        if (t == src->CacheTrans) return false;
        if (src->MoveAgent && t == src->MoveAgent->transform()) return false;
        BaseController* character = CharacterOn(t);
        const engine::EffectSettings* s = settings.get();
        // With a locked target everything else is refused, scenery included. If TargetID is "m12",
        // both a wall (no character) and fighter "m13" give false.
        if (!d->TargetID.empty() && s && s->OnlyHitTarget && (!character || character->FighterID != d->TargetID))
            return false;
        // Scenery counts as a hit without an alliance test, as does anything hit by an effect with
        // no skill id.
        if (d->SkillID == 0 || !character) return true;
        const bool main = src->ObType == eObjectType::MajorCharacter;
        const bool partner = src->ObType == eObjectType::Partner;
        // The alliance rule is applied here only for the main player and the player's own
        // partners; hits from other casters are accepted as they are.
        if (!main && !partner) return true;
        if (partner) {
            PlayController* pc = PlayController::Instance();
            if (!pc || !pc->IsPlayerPartner(src->FighterID)) return true;
        }
        const T_base_skill_release* row = ReleaseRow(d->SkillID);
        // Without a row there is no alliance rule to compare, so the character is not hit.
        if (!row) return false;
        return SkillProcess::CheckTargetAllianceMatch(src, character, row->TARGETALLIANCE);
    };
}

engine::EffectSettings::CollisionHandler SkillBulletHits::GetBulletCollison(BaseController* src, int skillId) {
    CORV_HOTFIX_HOOK(engine::EffectSettings::CollisionHandler,
                     "__SkillBulletHits__GetBulletCollison_BaseController_Int32_Action__Delegate", nullptr, src,
                     skillId);
    engine::Ref<BaseController> source(src);
    return [source, skillId](engine::EffectSettings*, const engine::CollisionInfo& info) {
        BaseController* s = MainSource(source);
        if (!s) return;
        engine::Ref<engine::Transform> hitT = info.Hit.transform();
        if (!hitT && !info.Target) return;
        if (!PlayerManager::Instance()) return;
        // With useSetTarget the report concerns the given target, so place and object come from it
        // and not from the ray hit. If that target is null, the point falls back to zero.
        engine::Ref<engine::Transform> obj = info.useSetTarget ? info.Target : hitT;
        engine::Vector3 point = info.useSetTarget ? (obj ? obj->position() : engine::Vector3{}) : info.Hit.point;
        BaseController* character = CharacterOn(obj);
        const T_base_skill_release* row = ReleaseRow(skillId);
        engine::Vector2 area{0, 0};
        // For this damage type the transform really hit replaces the object and its scale gives
        // the area, z first: scale (2, 1, 6) becomes {6, 2}. The character and point were worked
        // out before and stay as they are.
        if (row && row->DAMAGETYPE == 8 && hitT) {
            obj = hitT;
            const engine::Vector3 sc = hitT->localScale();
            area = {sc.z, sc.x};
        }
        // Stays empty when no character was hit, the row is missing or the alliance does not
        // match. The calculation still runs, with the point and the object.
        std::string target;
        if (character && row && SkillProcess::CheckTargetAllianceMatch(s, character, row->TARGETALLIANCE))
            target = character->FighterID;
        SkillProcess::CalculateDamageResult(s, target, skillId, row, point, obj.get(), area, 0, 0);
    };
}

// The collision serves only as a signal and its details are unused: the damage process is told
// which monster and which skill, and does the rest.
engine::EffectSettings::CollisionHandler SkillBulletHits::GetBulletMonsterCollison(BaseController* src,
                                                                                  int skillId) {
    CORV_HOTFIX_HOOK(engine::EffectSettings::CollisionHandler,
                     "__SkillBulletHits__GetBulletMonsterCollison_BaseController_Int32_Action__Delegate", nullptr, src,
                     skillId);
    engine::Ref<BaseController> source(src);
    return [source, skillId](engine::EffectSettings*, const engine::CollisionInfo&) {
        BaseController* s = source.get();
        if (!s || s->ObType != eObjectType::Monster) return;
        if (DamageProcess* dp = WorldServices::DamageProcess.get()) dp->TriggerBulletDelayDamage(s->FighterID, skillId);
    };
}

engine::EffectSettings::CollisionHandler SkillBulletHits::GetDuZhenCollison(BaseController* src, int skillId) {
    CORV_HOTFIX_HOOK(engine::EffectSettings::CollisionHandler,
                     "__SkillBulletHits__GetDuZhenCollison_BaseController_Int32_Action__Delegate", nullptr, src,
                     skillId);
    engine::Ref<BaseController> source(src);
    return [source, skillId](engine::EffectSettings* sender, const engine::CollisionInfo& info) {
        BaseController* s = MainSource(source);
        if (!s) return;
        if (!info.Hit.transform() && !info.Target) return;
        if (!PlayerManager::Instance()) return;
        const T_base_skill_release* row = ReleaseRow(skillId);
        // The place is where the effect itself lies, with the hit point as fallback when there is
        // no sender. No target, object or area is passed, so the calculation has only the point to
        // go by.
        const engine::Vector3 point = sender ? sender->transform()->position() : info.Hit.point;
        SkillProcess::CalculateDamageResult(s, std::string(), skillId, row, point, nullptr, {0, 0}, 0, 0);
    };
}
