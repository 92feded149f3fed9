#pragma once
// One hunter card of the boss panel's hunter page: the rolled boss's banner and name and its
// state, appeared or in one of its revival steps with the time until the step ends; refreshed
// once a second of real time while the boss revives. A click selects it on the host panel.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/boss_auction.pb.h"

namespace engine {
class GameObject;
}
class Pad_BossNew;
class UILabel;
class UISprite;
struct T_base_scene_monster;

class template_hunter_window : public engine::Behaviour {
public:
    void Update() override;
    void SetData(const Com::Message::huangyeBossInfoMsg& data);
    void OnClickHunterCard();
    void InitStatus();
    // The refresh step: the step in progress with its time left, or the boss appeared.
    void Refresh(int32_t nowSeconds);

    engine::Ref<UILabel> bossName, status, time;
    engine::Ref<UISprite> statusbg, bg, red;
    engine::Ref<engine::GameObject> timeParent;
    engine::Ref<Pad_BossNew> Parent;

    // The boss's state (none until the first list).
    std::optional<Com::Message::huangyeBossInfoMsg> Data;
    const T_base_scene_monster* Config = nullptr;
    // End time (server seconds) of each revival step, in step order.
    std::vector<int32_t> statusList;
    float endTime = 0;
    float gapTime = 0;
    int32_t CurState = 0;

private:
    void SetAppeared();
    void SetReviving(int32_t step);
};
