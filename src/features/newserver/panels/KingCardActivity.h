#pragma once
// The king card page of the new-server panel: one card per activity row (its picture, name,
// goal, rewards and claim), the claimed cards over all cards, a showcase item and the final gift
// once every card is claimed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "features/newserver/panels/OpenActivity.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class KingCardActivity : public OpenActivity {
public:
    class Reward {
    public:
        explicit Reward(engine::Ref<engine::GameObject> go);
        void UpdateData(const std::shared_ptr<Pad_NewServerData::NewServerActivity>& data);
        void OnClickFunBtn();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIGrid> Grid;
        std::shared_ptr<Pad_NewServerData::NewServerActivity> Config;
        engine::Ref<engine::GameObject> Btn;
        engine::Ref<UILabel> BtnLab, IconLab, Des;
        engine::Ref<GuiBagItem> tempItem;
        engine::Ref<UISprite> Icon;
        engine::Ref<engine::GameObject> Weidacheng;
        std::vector<engine::Ref<GuiBagItem>> items;
    };

    void Awake() override;
    void ShowEvent(const Group& list) override;
    void UpdateState();
    void OnClickGift();
    // Claimable cards first, then open ones, then claimed; ties keep the row numbers.
    int SortFunc(engine::Transform* a, engine::Transform* b) const;

    // Set by the template.
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempReward;
    engine::Ref<UILabel> Pro;
    engine::Ref<GuiBagItem> ShowSkill;
    engine::Ref<engine::GameObject> GiftBtn;
    engine::Ref<UILabel> GiftBtnLab;
    engine::Ref<engine::GameObject> GiftRed;

    std::vector<std::unique_ptr<Reward>> rewards;
    int32_t type = 0;
    int32_t havereceive = 0;
    int32_t totalnum = 0;
};
