#pragma once
// One boss of the Fuyin forbidden-ground page's list: its name, level and revival state, or the
// warning that the player's set equipment misses the boss's five-element needs. A click walks
// the player to the boss; on arrival a dead boss sends the walk on to the list's next entry.
#include <cstdint>

#include "common/TimeData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class UILabel;
struct T_base_scene_monster;
struct T_base_monster;
struct ZldtBossListCalls;

class TempZldtBoss : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void SetInfo(int monid, int index);
    void OnClickBoss(engine::Ref<engine::GameObject> go);
    // What the arrival of the walk does: the next entry while this boss is dead, else auto-fight.
    void OnArrive();

    // The page that owns the list (ZldtBossListCalls), set in its entry template.
    engine::Ref<engine::Behaviour> Parent;
    engine::Ref<UILabel> Name, Lvl, TimeLab;
    engine::Ref<engine::GameObject> Bg;

    int32_t _reviveTime = 0;
    TimeData _reviveTimeData{0};
    const T_base_scene_monster* Config = nullptr;
    engine::Vector2 BossPos{0, 0};
    bool _isDie = false;
    int32_t _index = 0;
    const T_base_monster* _monConfig = nullptr;
    bool _suitFiveAtt = false;

private:
    ZldtBossListCalls* List() const;
};
