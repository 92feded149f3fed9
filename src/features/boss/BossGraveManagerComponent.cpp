/*
 * Ages boss graves on two clocks: game time paces the updates, server time decides when a grave is
 * over. Graves is the state everything shares; AddBossGrave fills it, GetUpdateContent only marks
 * expired entries, and Update removes the marked ones in a second pass. The manager is reached
 * through _instance, which Awake sets and OnDestroy clears.
 */
#include "features/boss/BossGraveManagerComponent.h"

#include <vector>

#include "common/TimerManager.h"
#include "config/tables/T_base_monster.h"
#include "engine/Clock.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "ui/UIUtility.h"

CORV_TYPE(BossGraveManagerComponent, engine::Behaviour);

namespace {

// The graves in the world section of the dump.
void WriteGraves(engine::DumpWriter& w) {
    // Instance() rather than EnsureInstance(), so that writing a dump does not create a manager.
    const BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance();
    if (!graves) return;
    for (const auto& [id, g] : graves->Graves) {
        const engine::Vector3 p = g.obj ? g.obj->transform()->position() : engine::Vector3();
        w.Line("grave " + id + " " + g.name + " at " + engine::DumpWriter::Num(p.x) + "," + engine::DumpWriter::Num(p.z) +
               " revives at " + std::to_string(g.reviveTime) + (g.obj && !g.obj->activeSelf() ? " hidden" : "") +
               (g.bossrelivetm.empty() ? "" : " left " + g.bossrelivetm));
    }
}

}  // namespace

BossGraveManagerComponent& BossGraveManagerComponent::EnsureInstance() {
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("BossGraveManager");
    engine::DontDestroyOnLoad(go);
    // Awake has to set _instance during this call, since the return below dereferences it.
    go->AddComponent<BossGraveManagerComponent>();
    return *_instance;
}

void BossGraveManagerComponent::Awake() {
    _instance = this;
    // The flag outlives the component, so a manager created again later does not add the section
    // twice.
    static bool dumped = false;
    if (!dumped) {
        dumped = true;
        engine::DumpHooks::AddSection("world", 0, &WriteGraves);
    }
}

void BossGraveManagerComponent::GetUpdateContent(Grave& g, int64_t serverMs) {
    // The division drops the milliseconds: reviveTime 100 at 98,500 ms leaves 100 - 98 = 2, and at
    // 100,000 ms it leaves 0 and the grave is marked.
    g.lefttm = g.reviveTime - serverMs / 1000;
    if (g.lefttm > 0) {
        // Only a positive time gets here, so the unsigned cast cannot turn a negative one into a
        // huge one.
        g.bossrelivetm = UIUtility::get_time(uint32_t(g.lefttm));
        return;
    }
    g.lefttm = 0;
    g.IsRemoved = true;
}

void BossGraveManagerComponent::Update() {
    if (Graves.empty()) return;
    const float now = engine::Time().time();
    const int64_t serverMs = TimerManager::Main().GetServerMilliseconds();
    engine::Vector3 player;
    // MainPlayerPos may be unset. Without a player the graves keep their current visibility.
    const bool hasPlayer = MainPlayerPos && MainPlayerPos(player);
    bool removed = false;
    for (auto& [id, g] : Graves) {
        if (now < g.updatetimer) continue;
        // Counted from now, not from the old due time, so a long pause leads to one update rather
        // than a burst.
        g.updatetimer = now + 1.0f;
        if (g.obj && hasPlayer) {
            const engine::Vector3 p = g.obj->transform()->position();
            const float dx = p.x - player.x, dz = p.z - player.z;
            // Height is ignored. Offsets of 6 and 8 give 36 + 64 = 100 and still show; 7 and 8
            // give 113 and hide.
            const bool shown = dx * dx + dz * dz <= kShowSqrDistance;
            if (g.obj->activeSelf() != shown) g.obj->SetActive(shown);
        }
        // A hidden grave skips its countdown, so one that expires out of range stays in Graves
        // until it is shown again.
        if (g.obj && !g.obj->activeSelf()) continue;
        GetUpdateContent(g, serverMs);
        removed = removed || g.IsRemoved;
    }
    if (!removed) return;
    // Ids are copied out first because RemoveBossGrave erases from the map being walked.
    std::vector<std::string> gone;
    for (const auto& [id, g] : Graves)
        if (g.IsRemoved) gone.push_back(id);
    for (const std::string& id : gone) RemoveBossGrave(id);
}

void BossGraveManagerComponent::OnDestroy() {
    Clear();
    // Another manager may have taken over _instance; its pointer must survive this one's end.
    if (_instance == this) _instance = nullptr;
}

void BossGraveManagerComponent::AddBossGrave(const std::string& fighterId, const T_base_scene_monster& sceneMonster,
                                             const T_base_monster& monster, int64_t reviveTime, engine::Vector3 pos) {
    // For a fighter that already has a grave only the time changes; the name and position
    // arguments are ignored.
    if (Grave* held = Graves.Find(fighterId)) {
        held->reviveTime = reviveTime;
        return;
    }
    Grave g;
    g.sceneMonsterId = sceneMonster.SCENE_MONSTER_ID;
    g.name = sceneMonster.NAME.empty() ? monster.NAME : sceneMonster.NAME;
    g.reviveTime = reviveTime;
    // Parented to the manager, whose object EnsureInstance keeps across scene loads, so graves
    // last until removed or cleared.
    g.obj = engine::GameObject::Create("grave_" + fighterId, transform());
    g.obj->transform()->SetPosition(pos);
    g.obj->transform()->SetLocalEulerAngles({0, 180, 0});
    Graves.Set(fighterId, std::move(g));
}

void BossGraveManagerComponent::RemoveBossGrave(std::string_view fighterId) {
    Grave* g = Graves.Find(std::string(fighterId));
    if (!g) return;
    // g points into Graves, so the object is destroyed before Remove invalidates the entry.
    if (g->obj) engine::Destroy(g->obj);
    Graves.Remove(std::string(fighterId));
}

void BossGraveManagerComponent::Clear() {
    for (auto& [id, g] : Graves)
        if (g.obj) engine::Destroy(g.obj);
    Graves.Clear();
}
