#pragma once
// The hub's super-value gift pack page (tab 10): the packs of the role's creation day, each
// bought once with real money (its condition of an active week or month card met) and then
// claimed; the time left to midnight.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIButton;
class UIGrid;
class UILabel;
struct T_base_common_reward;
namespace engine {
class GameObject;
}

class Haoli_chaozhilibao : public PageBase {
public:
    static constexpr int kCondKey = 70;

    class GiftPack {
    public:
        GiftPack(Haoli_chaozhilibao* parent, const engine::Ref<engine::GameObject>& go);
        void SetInfo(const T_base_common_reward& row, int index);
        void UpdateState();
        void OnClickFunBtn();

        Haoli_chaozhilibao* Parent = nullptr;
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIButton> FunBtn;
        engine::Ref<UILabel> FunBtnLab;
        engine::Ref<engine::GameObject> Item;
        engine::Ref<UIGrid> Grid;
        engine::Ref<UILabel> Limit;
        engine::Ref<UILabel> Condi;
        int _index = 0;
        const T_base_common_reward* _config = nullptr;
    };

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void OnEnable() override;
    void Update() override;

    void InitGiftPack();
    void UpdateGiftPack();

    engine::Ref<UILabel> GiftPackTitle;
    engine::Ref<UILabel> GiftPackLeftTime;
    std::vector<engine::Ref<engine::GameObject>> GiftGos;
    std::vector<GiftPack> _giftPackList;
    int32_t _todayEnd = 0;
};
