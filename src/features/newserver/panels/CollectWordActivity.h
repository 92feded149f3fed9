#pragma once
// The word exchange page of the new-server panel: each activity row trades a set of collected
// items (the price of a word row) for its reward a limited number of times; the row reads
// piece + piece + ... = reward, with the exchanges left.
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

class CollectWordActivity : public OpenActivity {
public:
    class Reward {
    public:
        explicit Reward(engine::Ref<engine::GameObject> go);
        void UpdateData(const std::shared_ptr<Pad_NewServerData::NewServerActivity>& data);
        void UpdateItemNum();
        void OnClickFunBtn();

        engine::Ref<engine::GameObject> Go;
        std::shared_ptr<Pad_NewServerData::NewServerActivity> Config;
        engine::Ref<engine::GameObject> Btn;
        engine::Ref<UILabel> BtnLab, LeftTimes;
        engine::Ref<engine::GameObject> ItemParent, SpriteParent, Red;
        std::vector<engine::Ref<GuiBagItem>> items;
        std::vector<engine::Ref<UISprite>> plus;
        // 2 claimable, 1 exchanges left, 0 none left.
        int32_t SortIndex = 0;
        int32_t totalChance = 0;
    };

    void Awake() override;
    void ShowEvent(const Group& list) override;
    void UpdateItemNum();
    int SortFunc(engine::Transform* a, engine::Transform* b) const;

    // Set by the template.
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempReward;

    std::vector<std::unique_ptr<Reward>> rewards;
};
