#pragma once
// One donation button: the amount of its kind, the rewards shown, and today's count against the
// daily limit (raised by the player's VIP privilege). The server judges every donation.
#include <cstdint>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_guild_donate;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class template_donation_btn : public engine::Behaviour {
public:
    void Start() override;

    void Init();
    void SetData(const T_base_guild_donate* row);
    void UpdateData();
    void UpdateTimes(int32_t times);
    void ShowTimes();
    void OnClickHouse();

    // Extra daily donations of kind type in a VIP privilege text ("type,count;..."): the last
    // piece of that kind wins; pieces without a readable count are skipped (logged).
    static int32_t VipExtra(std::string_view privilege, int32_t type);

    engine::Ref<UILabel> donation_num, DonationTitle, times_title, times_value;
    engine::Ref<engine::GameObject> RedPoint, BagItem;
    engine::Ref<UIGrid> RewardGrid;
    const T_base_guild_donate* _data = nullptr;
    int32_t _times = 0;
};
