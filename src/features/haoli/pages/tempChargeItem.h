#pragma once
// One reward tier of the recharge pages with its claim button, in four kinds: 1 the event's
// charge total, 2 continuous-charge days, 3 today's charge total, 4 diamonds spent. The page
// fills it; it reads the role and the hub's data and sends its own claim.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
struct T_base_common_reward;
struct T_base_pay_reward;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class tempChargeItem : public engine::Behaviour {
public:
    // State: the page's first sort key.
    static constexpr int32_t kReceived = 0, kBelowTarget = 1, kClaimable = 2;

    void Awake() override;

    void SetInfo(const T_base_pay_reward& data, int32_t type);
    void SetInfo(const T_base_common_reward& data, int32_t type);
    void SetState();
    void SetBagItemEffect(engine::Ref<engine::Transform> parent);
    void OnClickFunBtn();
    // The pages' order: higher State first, equal states by Index ascending.
    static int SortChargeFun(const tempChargeItem& a, const tempChargeItem& b);

    engine::Ref<UILabel> Title;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempBagitem;
    engine::Ref<engine::GameObject> HaveReceive;
    engine::Ref<UIButton> FunBtn;
    engine::Ref<UILabel> Pro;
    engine::Ref<UILabel> BtnLab;
    std::vector<engine::Ref<GuiBagItem>> ItemList;
    int32_t State = 0;
    int32_t Index = 0;
    int32_t _type = 1;
    const T_base_pay_reward* Config = nullptr;
    const T_base_common_reward* CommonReward = nullptr;
    std::vector<int32_t> _effectItem;

private:
    // The amount the player has for a kind-1 or kind-4 tier.
    int32_t PayAmount() const;
    bool Received() const;
    void SetButton(bool reached);
};
