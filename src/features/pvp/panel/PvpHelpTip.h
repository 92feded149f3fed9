#pragma once
// The help window of a matched PvP mode: a help toggle and one toggle per stage of the mode on
// the left; on the right either the two rules paragraphs or the grades of the chosen stage with
// their point ranges (and, in 1v1, each grade's reward). While it is open the 3v3 pages' model
// effects stay hidden.
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"

class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
namespace engine {
class GameObject;
}

class PvpHelpTip : public engine::Behaviour {
public:
    static constexpr int kTogGroup = 44;

    // One grade row.
    struct TempStage {
        explicit TempStage(engine::Ref<engine::GameObject> go);
        void SetInfo(int id, ::PvpPadBase::PvpType type);

        engine::Ref<engine::GameObject> Go;
        std::vector<engine::Ref<UILabel>> Des;
    };

    ::PvpPadBase::PvpType _curType = ::PvpPadBase::PvpType::PVP_1V1;
    engine::Ref<UILabel> TitleLab, DesTitle1, DesTitle2;
    std::map<int, std::vector<int>> _stageData;
    // The stage numbers in the order the table first lists them.
    std::vector<int> _stageOrder;
    std::vector<engine::Ref<UIToggle>> _togList;
    engine::Ref<UIToggle> tempTog;
    engine::Ref<UIGrid> TogGrid;
    engine::Ref<UIScrollView> TogSv, StageSv;
    engine::Ref<UIGrid> StageGrid;
    engine::Ref<UILabel> StageTitle;
    engine::Ref<engine::GameObject> tempStage, HelpTip, StageGo;
    std::vector<TempStage> _stageList;
    engine::Ref<UIScrollView> HelpSv;
    engine::Ref<UILabel> Cont1, Cont2;
    engine::Ref<engine::GameObject> CloseBtn;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool isshow, ::PvpPadBase::PvpType type, int togindex);
    void InitData(int togindex);
    void OnChangeTog();
    void UpdateHelp();
    void UpdateStage(int index);

private:
    // The right side of the toggle named name: the rules or that stage's grades.
    void ShowTog(const std::string& name);
};
