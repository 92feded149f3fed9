#pragma once
// The guild feast page of the activity tab: the guild's first player as a model, when the feast
// opens, its rewards and the way into the guild territory where it is held.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiModelBag;
class Tog_Active;
class UIGrid;
class UILabel;
struct ModelEquipInfo;
namespace Com::Message {
class PlayerFacadeMsg;
}
namespace engine {
class GameObject;
}

class Clan_Feast : public engine::Behaviour {
public:
    static constexpr int32_t kActivityId = 80;
    static constexpr int32_t kTerritoryMap = 52505;
    static constexpr int32_t kModelScale = 200;
    // The player information request's source.
    static constexpr int32_t kFirstPlayerSource = 102;

    void Awake() override;
    void OnEnable() override;

    void InitLanguage();
    void InitInfo();
    void UpdateModelData();
    void OnClickEnter();
    void OnClickFirstPlayer();
    void OnClose();
    // The weapon and cloth styles the fashions give: type 1 the right-hand weapon, type 2 the
    // cloth, a later one of a type replacing an earlier one; unknown ids are skipped.
    static void ApplyFashions(const Com::Message::PlayerFacadeMsg& face, ModelEquipInfo& info);

    engine::Ref<UILabel> Name, ActiveTime;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> tempBagitem;
    engine::Ref<UIGrid> Grid;
    engine::Ref<Tog_Active> TogActive;
    int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    std::vector<std::string> tempRewardIds;
    int32_t _firstPlayerId = 0;
    engine::Ref<UILabel> LeftTitle, ActiveDes, RewardTitle, Condition, EnterBtnLab;
};
