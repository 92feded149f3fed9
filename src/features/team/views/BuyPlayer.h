#pragma once
// The hire window of the team panel: the robots the target's instance offers, as many pre-ticked
// as the team has free places, the hires left, and the buy button with its confirmation.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_team_employee;
class buyPlayerItem;
class UILabel;
namespace engine {
class Transform;
}

class BuyPlayer : public engine::Behaviour {
public:
    static constexpr int32_t kMaxTeam = 5, kMaxEmploy = 10;

    engine::Ref<engine::GameObject> BuyItem;
    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<engine::GameObject> BuyButton, CloseButton;
    engine::Ref<UILabel> BuyDes, Title, MsgTitle, BtnName;
    std::vector<const T_base_team_employee*> _robotList;
    std::vector<engine::Ref<buyPlayerItem>> players;
    std::vector<int32_t> tempId;

    void Awake() override;
    void SetData(int32_t id);
    void Show(bool isShow);
    void UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> templ);
    std::vector<engine::Ref<buyPlayerItem>> GetPlayerIds() const;
    void OnBuyPlayer(engine::Ref<engine::GameObject> go);
    void OnClose(engine::Ref<engine::GameObject> go);
};
