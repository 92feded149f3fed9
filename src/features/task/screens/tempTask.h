#pragma once
// One row of the task panel's lists: a main or branch task, a daily task or a teaser. Its go
// button's label carries the action as a text link; a second button refreshes a daily task's
// stars. The panel clones rows from one template and refills them with SetInfo.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"

class GuiBagItem;
class Pad_Task;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
struct T_base_daily_task;
struct T_base_game_task;
namespace engine {
class Transform;
}

class tempTask : public engine::Behaviour {
public:
    // Button looks: sprite and label style.
    static constexpr const char* kYellowSprite = "大按钮 黄色";
    static constexpr const char* kBlueSprite = "大按钮 蓝色";
    static constexpr const char* kGreenSprite = "绿色按钮";
    static constexpr const char* kStarLit = "星星";
    static constexpr const char* kStarGrey = "灰化五角星";

    // ---- fields, in the game's order ----
    engine::Ref<UILabel> Title, Target, Des;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<engine::GameObject> Star;
    std::vector<engine::Ref<UISprite>> Stars;
    engine::Ref<engine::Transform> Down;
    engine::Ref<UILabel> RewardLab;
    engine::Ref<UILabel> GoBtnLab;
    engine::Ref<UISprite> GoBtnSp;
    int TaskID = 0;
    PlayerTaskData Config;
    engine::Ref<Pad_Task> Parent;
    std::string openUiUrl;
    int MaxStarLvl = 10;

    void Awake() override;

    void SetInfo(const PlayerTaskData& data, int index);
    bool OpenUi(int funtype, const PlayerTaskData& task);
    std::string GetTaskTarget(const T_base_daily_task* data, const PlayerTaskData& task) const;
    std::string GetTaskTarget(const T_base_game_task* data, const PlayerTaskData& task) const;
    void SetStars(int star);
    void OnClickGoBtn();
    void OnClickRefreshBtn();

private:
    void SetTeaser(const PlayerTaskData& data);
    void SetGameTask(const PlayerTaskData& data, const T_base_game_task& row);
    void SetDailyTask(const PlayerTaskData& data, const T_base_daily_task& row);
    // The go button's look: sprite and label style ("yellowbtn", "bluebtn", "greenbtn").
    void SetButtonLook(const char* sprite, const char* style);
    void SetGoLink(const std::string& link, const char* textKey);
    void ShowGoButton(bool show);
};
