/*
 * Walks the fighter table to find whom a skill touches and passes the result on as release
 * requests. The searches share one table walk and one set of filters, and they divide the skill
 * table's distances by ten. A timed hit goes from StartSkillDamageProcess, which books frame
 * timers in the caster's state graph, to CalculateDamageResult, which has the targets looked up
 * when the timer fires, and then to SendTargetSkill, which drops or sends the request. State kept
 * between calls is the timer ids and polling records held with the caster's state graph, and the
 * parsed "duzhen_baseid" set, which lasts until ResetCheckIds.
 */
#include "world/combat/SkillProcess.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/TimerHeap.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_damagetrigger.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "core/data/GameDataManager.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/Alliance.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/combat/WorldServices.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;
constexpr int kTimerSlots = CharStateGraph::kTimerSlots;
constexpr int kNoAISummonBuff = 1595;

// Calls f on the fighters in table order until f returns true, so a callback returns false to go
// on and true to stop. Empty table entries are skipped, and without a player manager f is not
// called.
template <class F>
void ForEachFighter(F&& f) {
    PlayerManager* pm = PlayerManager::Instance();
    if (!pm) return;
    for (const auto& kv : pm->Recipients)
        if (kv.second && f(*kv.second)) return;
}

// Squared distance on the ground plane, which saves a square root per fighter. Height plays no
// part: from (0, 0, 0) to (3, 9, 4) the result is 25.
float FlatD2(engine::Vector3 p, engine::Vector3 q) {
    const float dx = q.x - p.x, dz = q.z - p.z;
    return dx * dx + dz * dz;
}

// Only monsters can be unselectable. While the MonsterSelectable link is not set, they all pass.
bool SelectableMonster(const BaseController& f) {
    if (f.ObType != eObjectType::Monster) return true;
    return !CombatWorldLinks::MonsterSelectable || CombatWorldLinks::MonsterSelectable(f);
}

// The candidate filter of every search: valid, selectable, of the alliance, near in height.
bool Candidate(const BaseController& caster, const BaseController& f, int alliance, bool heightTest = true) {
    if (!f.IsValid() || !SelectableMonster(f)) return false;
    if (heightTest && std::fabs(f.Position().y - caster.Position().y) > SkillProcess::ignoreHeight) return false;
    return SkillProcess::CheckTargetAllianceMatch(&caster, &f, alliance);
}

// The same with both heights known (the searches read positions once per fighter).
bool CandidateAt(const BaseController& caster, float casterY, const BaseController& f, float fY, int alliance,
                 bool heightTest) {
    if (!f.IsValid() || !SelectableMonster(f)) return false;
    if (heightTest && std::fabs(fY - casterY) > SkillProcess::ignoreHeight) return false;
    return SkillProcess::CheckTargetAllianceMatch(&caster, &f, alliance);
}

// Without the MonsterType link, or when it gives no type, the answer is no, so no boss prompt is
// shown.
bool IsBoss(const BaseController& f) {
    if (f.ObType != eObjectType::Monster || !CombatWorldLinks::MonsterType) return false;
    const std::optional<eMonsterType> mt = CombatWorldLinks::MonsterType(f);
    return mt && *mt == eMonsterType::Boss;
}

BaseController* Fighter(const std::string& id) {
    PlayerManager* pm = PlayerManager::Instance();
    return pm && !id.empty() ? pm->GetRecipient(id) : nullptr;
}

// Angle in radians between two vectors; 0 for a zero vector.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (la <= 0 || lb <= 0) return 0;
    float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    // Rounding can push the quotient slightly beyond 1 for parallel vectors, and acos would then
    // return NaN.
    c = std::fmax(-1.0f, std::fmin(1.0f, c));
    return std::acos(c);
}

// The angle between forward (of length fwdLen) and v is at most the cone's half-angle, by its
// cosine (no arc cosine per fighter); a zero vector is inside.
bool WithinCone(engine::Vector3 fwd, float fwdLen, engine::Vector3 v, float cosHalf) {
    const float lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (lv <= 0 || fwdLen <= 0) return true;
    // Dividing by both lengths lets fwd and v have any length. The cosine falls as the angle grows
    // from 0 to 180 degrees, so a larger cosine means a smaller angle.
    const float c = (fwd.x * v.x + fwd.y * v.y + fwd.z * v.z) / (lv * fwdLen);
    return c >= cosHalf;
}

engine::Vector3 Sub(engine::Vector3 a, engine::Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Measures distance and angle in three dimensions. fieldDeg is the full opening: 90 accepts less
// than 45 degrees to either side of forward.
bool SightTest(const BaseController& caster, const BaseController& f, float fieldDeg, float dist) {
    const engine::Vector3 d = Sub(f.Position(), caster.Position());
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    engine::Ref<engine::GameObject> go = f.gameObject();
    if (!go || !go->activeInHierarchy()) return false;
    // Nearly on top of the caster the direction means nothing, so such a fighter is seen whatever
    // the angle and dist. The active test above still applies to it.
    if (len <= 0.05f) return true;
    return len < dist && AngleBetween(caster.Forward(), d) < fieldDeg * kDeg * 0.5f;
}

// Flat rectangle ahead of origin (width across, length along forward).
bool RectangleTest(engine::Vector3 origin, engine::Vector3 fwd, engine::Vector3 p, float width, float length) {
    const float vx = p.x - origin.x, vz = p.z - origin.z;
    const float ux = fwd.x, uz = fwd.z;
    const float ul = std::sqrt(ux * ux + uz * uz);
    // A forward vector pointing straight up or down has no direction on the ground, so nothing is
    // inside. The test also keeps the divisions below from dividing by zero.
    if (ul <= 0) return false;
    const float dot = vx * ux + vz * uz;
    if (dot < 0) return false;
    // The cross product over the length of forward is the sideways distance from the centre line.
    // With width 2, length 6 and forward (0, 0, 1), a point at offset (0.8, 0, 5) is 0.8 aside and
    // 5 ahead, so it is inside. At 1.2 aside it is outside, because half the width is 1.
    const float cross = std::fabs(vx * uz - vz * ux) / ul;
    return cross <= width / 2 && dot / ul <= length;
}

// Flat zone centred on centre: a/2 along forward, b/2 across.
bool ZoneTest(engine::Vector3 centre, engine::Vector3 fwd, engine::Vector3 p, float a, float b) {
    const float vx = p.x - centre.x, vz = p.z - centre.z;
    const float ul = std::sqrt(fwd.x * fwd.x + fwd.z * fwd.z);
    if (ul <= 0) return false;
    // Unlike the rectangle, this zone reaches behind its centre as well, so both offsets are
    // compared by their absolute value. With a = 4 and b = 2 it covers 2 ahead, 2 behind and 1 to
    // each side.
    const float along = (vx * fwd.x + vz * fwd.z) / ul;
    const float across = (vx * fwd.z - vz * fwd.x) / ul;
    return std::fabs(along) <= a / 2 && std::fabs(across) <= b / 2;
}

void BossPrompts(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        BaseController* f = Fighter(id);
        if (!f || !IsBoss(*f)) continue;
        if (!Pad_BossData::Instance().ShowBuyDigongNum()) Pad_BossData::Instance().ShowShenjiBossLimit();
    }
}

struct DuzhenIds {
    std::optional<std::unordered_set<int>> ids;
};
DuzhenIds& Duzhen() {
    static DuzhenIds d;
    return d;
}

// Parses the list on first use and keeps the result. The set is created before the value is read,
// so a missing or malformed value gives an empty set and one warning, not a warning per request.
// The reference holds only until ResetCheckIds drops the set.
const std::unordered_set<int>& ParsedDuzhen() {
    DuzhenIds& d = Duzhen();
    if (d.ids) return *d.ids;
    d.ids.emplace();
    if (!config::GeneralValues::Has("duzhen_baseid")) {
        engine::LogWarning("general value duzhen_baseid missing: no skill is released without a target");
        return *d.ids;
    }
    bool bad = false;
    for (const std::string& piece : config::GeneralValues::GetStringList("duzhen_baseid", ',')) {
        size_t used = 0;
        int v = 0;
        try {
            v = std::stoi(piece, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // A piece counts only if stoi consumed all of it: "34x" stops after two of three
        // characters and is refused, as are an empty piece and a number too large for int. One bad
        // piece empties the whole set, so "12,34x" does not leave 12 behind.
        if (used == 0 || used != piece.size()) {
            bad = true;
            d.ids->clear();
            break;
        }
        d.ids->insert(v);
    }
    if (bad) engine::LogWarning("general value duzhen_baseid is not a list of whole numbers: read as empty");
    return *d.ids;
}

}  // namespace

// Decides by the skill table's alliance type, seen from src: 1 asks for an enemy, 2 and 3 for a
// friend, 4 for src itself. An unknown type or a null fighter matches nobody, so a search with
// such a type finds nothing.
bool SkillProcess::CheckTargetAllianceMatch(const BaseController* src, const BaseController* inst, int allianceType) {
    CORV_HOTFIX_HOOK(bool,
                     "__SkillProcess__CheckTargetAllianceMatch_BaseController_BaseController_Int32_Boolean__Delegate",
                     nullptr, src, inst, allianceType);
    if (!src || !inst) return false;
    switch (allianceType) {
        case 1: {
            const Alliance* a = Alliance::Of(const_cast<BaseController*>(src));
            return a && a->isEnemy(inst);
        }
        case 2:
        case 3: {
            const Alliance* a = Alliance::Of(const_cast<BaseController*>(src));
            // Types 2 and 3 ask the same friend test and differ only in the flag passed to it.
            return a && a->isFriend(inst, allianceType == 2);
        }
        case 4: return src->FighterID == inst->FighterID;
        default: return false;
    }
}

// Ranks object types for ObjectTypeCompare: monsters above breakable objects, and everything else
// at 0.
int SkillProcess::GetControllerLevel(int entType) {
    CORV_HOTFIX_HOOK(int, "__SkillProcess__GetControllerLevel_Int32_Int32__Delegate", nullptr, entType);
    if (entType == static_cast<int>(eObjectType::Monster)) return 2;
    if (entType == static_cast<int>(eObjectType::BreakableObj)) return 1;
    return 0;
}

int SkillProcess::ObjectTypeCompare(const BaseController* src, const BaseController* tar) {
    CORV_HOTFIX_HOOK(int, "__SkillProcess__ObjectTypeCompare_BaseController_BaseController_Int32__Delegate", nullptr,
                     src, tar);
    // A null fighter is ranked as object type 0, so the comparison gives a result without both
    // fighters. The sign follows the ranks: a monster (2) against a breakable object (1) gives 1,
    // and the reverse gives -1.
    const int a = GetControllerLevel(src ? static_cast<int>(src->ObType) : 0);
    const int b = GetControllerLevel(tar ? static_cast<int>(tar->ObType) : 0);
    return a > b ? 1 : (a == b ? 0 : -1);
}

BaseController* SkillProcess::GetTargetInSectorRange(BaseController* inst, float radius, float angle,
                                                     int targetAllianceType) {
    CORV_HOTFIX_HOOK(BaseController*, "__SkillProcess__GetTargetInSectorRange_BaseController_Single_Single_Int32_BaseController__Delegate",
                     nullptr, inst, radius, angle, targetAllianceType);
    if (!inst) return nullptr;
    const engine::Vector3 p = inst->Position(), fwd = inst->Forward();
    const float half = angle * 0.5f * kDeg;
    // The half-angle is turned into a cosine once, before the walk. For an angle of 120 the half
    // is 60 degrees and the limit 0.5; for 360 the limit is -1, which lets in every direction.
    const float cosHalf = std::cos(half);
    const float fwdLen = std::sqrt(fwd.x * fwd.x + fwd.y * fwd.y + fwd.z * fwd.z);
    const bool monsterCaster = inst->ObType == eObjectType::Monster;
    BaseController* held = nullptr;
    float best = 0;
    const float reach = inst->BodyRadius() + radius;
    ForEachFighter([&](BaseController& f) {
        // A fighter whose transform is not there yet has no place to measure (it would stand at the origin).
        if (!f.CacheTrans) return false;
        const engine::Vector3 q = f.Position();
        // The radius is measured between body edges, so both body radii are added: radius 5 with
        // two bodies of 0.5 reaches 6 between centres, compared as 36. The distance and cone tests
        // come first, so the alliance is asked only for fighters in the sector.
        const float r = reach + f.BodyRadius();
        const float d2 = FlatD2(p, q);
        if (d2 > r * r) return false;
        if (!WithinCone(fwd, fwdLen, Sub(q, p), cosHalf)) return false;
        if (!CandidateAt(*inst, p.y, f, q.y, targetAllianceType, true)) return false;
        // The strict comparison keeps the earlier fighter in the table when two are equally near.
        if (!held || d2 < best) {
            held = &f;
            best = d2;
        }
        // A monster caster stops at the first fighter that fits, which need not be the nearest.
        // For other casters the walk goes on and the nearest one wins.
        return monsterCaster;
    });
    return held;
}

BaseController* SkillProcess::GetNearestTargetInRange(BaseController* src, float range, int targetAllianceType) {
    CORV_HOTFIX_HOOK(BaseController*, "__SkillProcess__GetNearestTargetInRange_BaseController_Single_Int32_BaseController__Delegate",
                     nullptr, src, range, targetAllianceType);
    if (!src) return nullptr;
    // A target in the 120 degree sector ahead wins over a nearer one beside or behind the caster.
    // The full circle is searched only when the sector is empty.
    BaseController* t = GetTargetInSectorRange(src, range, 120.0f, targetAllianceType);
    if (!t) {
        float best = 0;
        const engine::Vector3 p = src->Position();
        const float reach = range + src->BodyRadius();
        ForEachFighter([&](BaseController& f) {
            const engine::Vector3 q = f.Position();
            const float r = f.BodyRadius() + reach;
            const float d2 = FlatD2(p, q);
            if (d2 > r * r) return false;
            // The height test is off here, so this second search can return a fighter that the
            // sector search refused for its height. It also walks the whole table for monster
            // casters, which therefore get the nearest fighter here.
            if (!CandidateAt(*src, p.y, f, q.y, targetAllianceType, false)) return false;
            if (!t || d2 < best) {
                t = &f;
                best = d2;
            }
            return false;
        });
    }
    // Only the main player is subject to the player rules and owns the selection ring. Other
    // casters leave here, before the ring can be touched.
    if (src->ObType != eObjectType::MajorCharacter) return t;
    auto removeRing = [] {
        if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
    };
    // A refused player ends the search with null; the next nearest fighter is not tried.
    if (t && t->ObType == eObjectType::RemoteCharacter) {
        const BaseAttrInfo* a = t->BaseAttr();
        // Missing attributes count as level 0, so a player whose data is not there is refused too.
        if (!a || a->level == 0) {
            const std::string text = "对方未达到50级，不能PK!";
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MSGBOX, UIToolTipManager::TYPE_NONE, 0);
            else
                engine::LogInfo(text);
            removeRing();
            return nullptr;
        }
        if (t->ContainsCloakingBuff()) {
            removeRing();
            return nullptr;
        }
        return t;
    }
    removeRing();
    return t;
}

// Returns the first fitting fighter in table order, not the nearest, and records it in the
// caster's state graph so that the next call can pass on to another. Without a current state
// nothing is recorded or checked, and each call starts from the front of the table.
std::string SkillProcess::GetsingleCirclePollingTarget(BaseController* inst, const T_base_skill_release& sr,
                                                       bool needCheckRecord) {
    CORV_HOTFIX_HOOK(std::string,
                     "__SkillProcess__GetsingleCirclePollingTarget_BaseController_Object_Boolean_String__Delegate",
                     nullptr, inst, &sr, needCheckRecord);
    if (!inst) return {};
    StateGraphInstance* sg = inst->sg.get();
    const bool hasState = sg && sg->currentState;
    const engine::Vector3 p = inst->Position();
    BaseController* found = nullptr;
    ForEachFighter([&](BaseController& f) {
        if (!Candidate(*inst, f, sr.TARGETALLIANCE)) return false;
        const float r = sr.DAMAGEPARAM1 / 10.0f + inst->BodyRadius() + f.BodyRadius();
        if (FlatD2(p, f.Position()) > r * r) return false;
        if (needCheckRecord && hasState && sg->ContainsRecord(f.FighterID)) return false;
        // The record is made even when needCheckRecord is false. After the caller has cleared the
        // records, the fighter found by the second search thus counts as the first of the new
        // round.
        if (hasState) sg->AddTempRecord(f.FighterID);
        found = &f;
        return true;
    });
    if (!found) return {};
    if (IsBoss(*found)) {
        // This search asks both prompts; the area searches ask the second only after the first said nothing.
        Pad_BossData::Instance().ShowBuyDigongNum();
        Pad_BossData::Instance().ShowShenjiBossLimit();
    }
    return found->FighterID;
}

std::vector<std::string> SkillProcess::SearchEffectTargets(BaseController* src, const T_base_skill_release& sr) {
    CORV_HOTFIX_HOOK(std::vector<std::string>,
                     "__SkillProcess__SearchEffectTargets_BaseController_T_base_skill_release_List__Delegate", nullptr,
                     src, sr);
    std::vector<std::string> list;
    // Only type 1 searches anything; any other value ends with an empty list.
    if (!src || sr.EFFECTTARGETTYPE == 0) return list;
    if (sr.EFFECTTARGETTYPE == 1) {
        ForEachFighter([&](BaseController& f) {
            if (!Candidate(*src, f, sr.TARGETALLIANCE)) return false;
            const float d = sr.EFFECTTARGETPARAM2 / 10.0f + src->BodyRadius() + f.BodyRadius();
            // EFFECTTARGETPARAM1 is the field of view in tenths of a degree and EFFECTTARGETPARAM2
            // the distance in tenths: 900 and 60 give a 90 degree view and 6 units plus both body
            // radii.
            if (SightTest(*src, f, sr.EFFECTTARGETPARAM1 / 10.0f, d)) list.push_back(f.FighterID);
            return false;
        });
    }
    BossPrompts(list);
    return list;
}

// DAMAGETYPE selects the shape and with it the meaning of the two parameters. Types 0, 5 and 9
// return before the table walk below; the area types collect ids in table order, then cut the
// list, then ask the boss prompts.
std::vector<std::string> SkillProcess::GetDamagedSkillTargetIDs(const T_base_skill_release& sr, BaseController* inst,
                                                                engine::Vector3 targetPos,
                                                                const engine::Transform* targetTrans,
                                                                engine::Vector2 scale, const std::string& targetID) {
    CORV_HOTFIX_HOOK(std::vector<std::string>,
                     "__SkillProcess__GetDamagedSkillTargetIDs_T_base_skill_release_BaseController_Vector3_Transform_"
                     "Vector2_String_List__Delegate",
                     nullptr, sr, inst, targetPos, targetTrans, scale, targetID);
    std::vector<std::string> list;
    const int type = sr.DAMAGETYPE;
    // These types take the named target as it is, with no test of range, alliance or validity.
    // They need no caster, which is why the null test comes after them.
    if (type == 0 || type == 5) {
        if (!targetID.empty()) list.push_back(targetID);
        return list;
    }
    if (!inst) return list;
    if (type == 9) {
        std::string id = GetsingleCirclePollingTarget(inst, sr, true);
        // No unrecorded fighter is left in reach, so the round starts over. With A, B and C in
        // reach, successive calls give A, B and C, then the records are cleared and A comes again.
        // If nobody is in reach, the second search is empty too and the list stays empty.
        if (id.empty()) {
            if (inst->sg) inst->sg->ClearTempRecord();
            id = GetsingleCirclePollingTarget(inst, sr, false);
        }
        if (!id.empty()) list.push_back(id);
        return list;
    }
    const float P1 = sr.DAMAGEPARAM1 / 10.0f, P2 = sr.DAMAGEPARAM2 / 10.0f;
    const float Rc = inst->BodyRadius();
    const engine::Vector3 cp = inst->Position(), cf = inst->Forward();
    ForEachFighter([&](BaseController& f) {
        if (!Candidate(*inst, f, sr.TARGETALLIANCE)) return false;
        if (ChackTargetBuff(inst, f.FighterID, kNoAISummonBuff)) return false;
        const float Rt = f.BodyRadius();
        const engine::Vector3 q = f.Position();
        bool pass = false;
        switch (type) {
            case 1:
            // A circle round targetPos, not round the caster, though the caster's body radius
            // still widens it. With DAMAGEPARAM1 = 30 and two bodies of 0.5 the centres must be
            // less than 4 apart.
            case 10: pass = FlatD2(targetPos, q) < (P1 + Rc + Rt) * (P1 + Rc + Rt); break;
            // P1 is the full width and is not widened by the bodies; only the length ahead is.
            case 2: pass = RectangleTest(cp, cf, q, P1, P2 + Rc + Rt); break;
            case 3: pass = SightTest(*inst, f, P1, P2 + Rc + Rt); break;
            case 4:
            // The same circle as type 1, but centred on the caster, so targetPos has no effect.
            case 11: pass = FlatD2(cp, q) < (P1 + Rc + Rt) * (P1 + Rc + Rt); break;
            // The zone lies round the caster, with P1 along its forward and P2 across. Rt is added
            // before halving: P1 = 4 with a body of 0.5 reaches 2.25 ahead and behind.
            case 6: pass = ZoneTest(cp, cf, q, Rt + P1, Rt + P2); break;
            case 7: {
                const float len = std::sqrt(cf.x * cf.x + cf.y * cf.y + cf.z * cf.z);
                const engine::Vector3 dir = len > 0 ? engine::Vector3{cf.x / len, cf.y / len, cf.z / len} : cf;
                const engine::Vector3 ahead{cp.x + dir.x * P1, cp.y + dir.y * P1, cp.z + dir.z * P1};
                pass = FlatD2(ahead, q) < P2;
                break;
            }
            case 8:
                // The zone belongs to targetTrans, with scale.x along its forward and scale.y
                // across; the table's parameters are not used. Without a targetTrans nobody is
                // hit.
                if (targetTrans) {
                    engine::Ref<engine::Transform> ft = f.transform();
                    pass = ft && ZoneTest(targetTrans->position(), targetTrans->forward(), ft->position(),
                                          scale.x + Rt, scale.y + Rt);
                }
                break;
            default: break;
        }
        if (pass) list.push_back(f.FighterID);
        return false;
    });
    // The cut keeps the end of the list: with five fighters found and TARGET_NUMBER 3, the first
    // two in table order are dropped. Zero or less means no limit.
    if (sr.TARGET_NUMBER > 0 && list.size() > static_cast<size_t>(sr.TARGET_NUMBER))
        list.erase(list.begin(), list.end() - sr.TARGET_NUMBER);
    // The pick is made from the list after the cut, and it returns before the boss prompts. It
    // relies on Range leaving out its upper bound, since the result is used as an index.
    if (type == 11 && !list.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
        return {list[static_cast<size_t>(pick)]};
    }
    BossPrompts(list);
    return list;
}

// True means the fighter is to be left out. Without a caster, the follow-type link or a table
// entry for the id, the answer is false and the fighter stays a candidate.
bool SkillProcess::ChackTargetBuff(const BaseController* inst, const std::string& FighterID, int buffID) {
    CORV_HOTFIX_HOOK(bool, "__SkillProcess__ChackTargetBuff_BaseController_String_Int32_Boolean__Delegate", nullptr,
                     inst, FighterID, buffID);
    // Only a summon without AI of its own is kept off fighters carrying the buff.
    if (!inst || inst->ObType != eObjectType::Summon || !CombatWorldLinks::SummonFollowType) return false;
    if (CombatWorldLinks::SummonFollowType(*inst) != eSummonFollowType::NoAI) return false;
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* found = pm ? pm->Recipients.Find(FighterID) : nullptr;
    return found && *found && (*found)->IsContainsBuff(buffID);
}

// Books the hits that the damage trigger row asks for; nothing is computed or sent until a timer
// fires. Without a valid caster, a release row, a trigger row or a state graph, no hit is booked.
void SkillProcess::StartSkillDamageProcess(BaseController* src, const std::string& targetFighterID, int skillId,
                                           const T_base_skill_release* sr, int comboID, int combomul) {
    CORV_HOTFIX_HOOK(void, "__SkillProcess__StartSkillDamageProcess_BaseController_String_Int32_T_base_skill_release_Int32_Int32_Void__Delegate",
                     nullptr, src, targetFighterID, skillId, sr, comboID, combomul);
    if (!src || !src->IsValid() || !sr) return;
    const auto* table = LoadConfigManager::SkillDamageTrigger;
    const T_base_skill_damagetrigger* row = table ? table->dic.Get(sr->BASE_SKILL_ID) : nullptr;
    if (!row) return;
    if (!src->sg || !src->sg->sg) return;
    CharStateGraph& graph = *src->sg->sg;
    const std::string fighter = src->FighterID;
    const int bsid = sr->BASE_SKILL_ID;
    auto schedule = [&](int slot, int delayMs) {
        if (slot < 0 || slot >= kTimerSlots) return;
        // A slot holds one pending hit, with 0 meaning free. Booking a slot again cancels its old
        // timer, so hits left over from an earlier skill in that slot do not fire beside the new
        // ones.
        if (graph.dmgframtimers[slot] != 0) Tavik::Util::FrameTimerHeap::DelTimer(graph.dmgframtimers[slot]);
        uint32_t* cell = &graph.dmgframtimers[slot];
        BaseController* caster = src;
        // A negative delay is raised to 0, because the cast to unsigned would turn it into a very
        // long wait.
        graph.dmgframtimers[slot] = Tavik::Util::FrameTimerHeap::AddTimer(
            static_cast<uint32_t>(std::max(0, delayMs)), 0,
            [fighter, caster, targetFighterID, skillId, bsid, comboID, combomul, cell] {
                *cell = 0;
                // The caster may have gone since; the table still knows it when it has not.
                if (Fighter(fighter) != caster || !caster->IsValid()) return;
                // The release row is looked up again by its id when the timer fires, so the
                // callback holds no pointer into the table. Likewise the position is the caster's
                // at the hit, not at the start of the skill.
                const auto* all = LoadConfigManager::SkillReleaseContainer;
                const T_base_skill_release* row2 = all ? all->GetSkillRelease(bsid) : nullptr;
                CalculateDamageResult(caster, targetFighterID, skillId, row2, caster->Position(), nullptr, {0, 0},
                                      comboID, combomul);
            });
    };
    switch (row->SKILLDAMAGETYPE) {
        case 1: schedule(0, row->DMGPARAM1); break;
        case 3: {
            schedule(0, row->DMGPARAM1);
            int extra = row->DMGPARAM2;
            if (extra > kTimerSlots - 1) {
                engine::LogWarning("damage trigger of base skill " + std::to_string(bsid) + " asks for " +
                                   std::to_string(extra) + " extra hits: " + std::to_string(kTimerSlots - 1) +
                                   " scheduled");
                extra = kTimerSlots - 1;
            }
            // The first hit uses slot 0 and the extra ones follow at equal steps. With DMGPARAM1 =
            // 200, DMGPARAM2 = 2 and DMGPARAM3 = 100, slots 0, 1 and 2 fire after 200, 300 and
            // 400.
            for (int k = 1; k <= extra; ++k) schedule(k, row->DMGPARAM1 + k * row->DMGPARAM3);
            break;
        }
        case 4: {
            const int delays[] = {row->DMGPARAM1, row->DMGPARAM2, row->DMGPARAM3, row->DMGPARAM4, row->DMGPARAM5};
            for (int k = 0; k < 5; ++k)
                if (delays[k] > 0) schedule(k, delays[k]);
            break;
        }
        case 0:
        case 2:
        case 5: break;
        default: engine::LogError("no such damageType"); break;
    }
}

void SkillProcess::CalculateDamageResult(BaseController* inst, const std::string& targetFighterID, int skillid,
                                         const T_base_skill_release* sr, engine::Vector3 position,
                                         const engine::Transform* targetTrans, engine::Vector2 scale, int comboID,
                                         int combomul) {
    CORV_HOTFIX_HOOK(void, "__SkillProcess__CalculateDamageResult_BaseController_String_Int32_T_base_skill_release_Vector3_Transform_Vector2_Int32_Int32_Void__Delegate",
                     nullptr, inst, targetFighterID, skillid, sr, position, targetTrans, scale, comboID, combomul);
    if (!sr) {
        engine::LogError("CalculateDamageResult 无法从DicSkillRelease中获得技能表现表" + std::to_string(skillid));
        return;
    }
    if (!inst) return;
    PlayerSkillsData* data = GameDataManager::skillsData.get();
    // Without skills data the type falls back to 1. The value goes out as the request's posType.
    const int sktype = data ? data->GetSkTypeBySkid(skillid) : 1;
    std::vector<std::string> targets = GetDamagedSkillTargetIDs(*sr, inst, position, targetTrans, scale, targetFighterID);
    // A summon that hits nobody sends nothing at all. For other casters SendTargetSkill decides
    // whether an empty list may go out.
    if (inst->ObType == eObjectType::Summon && targets.empty()) return;
    const std::string att = inst->FighterID;
    SendTargetSkill(att, "", sktype, position, skillid, targets, comboID, combomul);
    // Type 10 sends a second request, 100 ms after the area hit, for the named target alone. The
    // position is the one from the first request, and the callback uses only copied values, so it
    // does not need the caster's object.
    if (sr->DAMAGETYPE == 10) {
        Tavik::Util::TimerHeap::AddTimer(100, 0, [att, sktype, position, skillid, targetFighterID, comboID, combomul] {
            if (targetFighterID.empty()) return;
            SendTargetSkill(att, "", sktype, position, skillid, {targetFighterID}, comboID, combomul);
        });
    }
}

void SkillProcess::SendTargetSkill(const std::string& attID, const std::string& extData, int posType,
                                   engine::Vector3 targetpos, int skid, const std::vector<std::string>& targetsID,
                                   int comboID, int percent) {
    CORV_HOTFIX_HOOK(void, "__SkillProcess__SendTargetSkill_String_String_Int32_Vector3_Int32_List_Int32_Int32_Void__Delegate",
                     nullptr, attID, extData, posType, targetpos, skid, targetsID, comboID, percent);
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    if (const T_base_zd_skill* row = zd ? zd->dict.Get(skid) : nullptr)
        if (!CheckID(row->BASE_SKILL_ID) && targetsID.empty()) return;
    const float s = Astar::Scale;
    // The position is sent as whole grid numbers without the height, and the cast cuts toward
    // zero: at a scale of 10, x = 12.37 goes out as 123 and -12.37 as -123.
    CServicesBattle::SendReleaseSkill(attID, extData, posType, static_cast<int32_t>(targetpos.x * s),
                                      static_cast<int32_t>(targetpos.z * s), skid, targetsID, false, false, 0, 0,
                                      comboID, percent);
}

bool SkillProcess::CheckID(int SkillId) {
    CORV_HOTFIX_HOOK(bool, "__SkillProcess__CheckID_Int32_Boolean__Delegate", nullptr, SkillId);
    return ParsedDuzhen().count(SkillId) > 0;
}

void SkillProcess::ResetCheckIds() {
    CORV_HOTFIX_HOOK(void, "__SkillProcess__ResetCheckIds_Void__Delegate", nullptr);
    // The next CheckID reads the value again, and warns again if it is still missing or malformed.
    Duzhen().ids.reset();
}
