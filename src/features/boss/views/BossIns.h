#pragma once
// One boss card of the boss lists: banner, name and level, grey when the player may not go to
// the boss or it is dead, a revive countdown and the attention mark. The hosting list reads the
// card's rows (_mon, _boss, map, zlmap) and isDed for its detail area.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/boss/Pad_BossData.h"
#include "ui/PadBase.h"
#include "world/entity/CacheExtralTransform.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TimeData;
class UIToggle;
class UISprite;
class UILabel;
struct T_base_scene_monster;
struct T_base_monster;
struct T_base_world_boss;
struct T_base_map;
struct T_base_zldt;

// The seconds until the boss of the row revives from its known death time (0 and alive when
// none is known); the monster row of the level a card shows.
namespace BossEntries {
int32_t SecondsLeft(const T_base_scene_monster& row);
const T_base_monster* ShownMonster(const T_base_scene_monster& row, const std::string& defaultKey);
}  // namespace BossEntries

class BossIns : public engine::Behaviour {
public:
    engine::Ref<UIToggle> toggle;
    engine::Ref<UISprite> BossIcon, BossNameBg;
    engine::Ref<UILabel> BossName, ReliveTime;
    engine::Ref<engine::GameObject> TimeBg;
    int32_t _reliveLeftTime = 0;
    BossType bosstype = BossType::WorldBoss;
    engine::Ref<engine::GameObject> Attention;
    engine::Ref<UILabel> Lvl;
    const T_base_scene_monster* _mon = nullptr;
    const T_base_monster* _monData = nullptr;
    const T_base_world_boss* _boss = nullptr;
    const T_base_map* map = nullptr;
    const T_base_zldt* zlmap = nullptr;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;
    bool isDed = false;
    float t = 0;
    bool isRevive = false;

    void Awake() override;
    void Update() override;
    void SetInfo(const T_base_scene_monster& data, BossType bt);
    // The plain world-boss banner card; nothing in the client calls it, a loaded hot-fix may.
    void SetInfo(const T_base_scene_monster& data, const TimeData& time);
    void SetGery(bool isgrey);
    void SetToggle(bool isopen);
    void UpdateAttention();

private:
    void SetShenjiInfo(const T_base_scene_monster& data);
    // World, wild, underground and Fuyin cards: grey, countdown holder, name and level.
    void SetFieldInfo(const T_base_scene_monster& data, const std::string& lvlPrefix, bool lvlLimitText);
    bool MayGo() const;
};

// One row of the boss revive list: name and level, the revive countdown, the revive button while
// the boss is dead and the go-to button while it lives.
class TempBossTimeItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab, ReliveTimeLab;
    engine::Ref<engine::GameObject> ReliveBtn;
    engine::Ref<UILabel> StateLab;
    engine::Ref<engine::GameObject> GoToBossBtn;
    engine::Ref<UILabel> BtnLab;
    BossType bosstype = BossType::WorldBoss;
    const T_base_scene_monster* _mon = nullptr;
    bool isDed = false;
    int32_t _reliveLeftTime = 0;
    int32_t _mapid = 0;
    float t = 0;
    bool isRevive = false;

    void Start() override;
    void Update() override;
    void SetInfo(const T_base_scene_monster& data, BossType bt);
    void SetMapId(const T_base_scene_monster& data);
    void OnClickRelive();
    void OnClickMoveToBoos();
    engine::Vector3 GetNearPos(const T_base_scene_monster& data) const;
    bool CheckSceneAsset(int32_t mapID) const;
};
