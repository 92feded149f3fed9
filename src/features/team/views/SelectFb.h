#pragma once
// The team target chooser inside the team panel: the targets grouped by type on the left, two
// level wheels (minimum and maximum, in steps of 10 inside the chosen target's range) on the right;
// confirming asks the server for the new target and level range.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/views/ToggleContainer.h"

class UICenterOnChild;
class UIScrollView;
class UILabel;
class UIToggle;

class SelectFb : public engine::Behaviour, public TeamTargetList {
public:
    engine::Ref<engine::Transform> tfListFather;
    engine::Ref<UICenterOnChild> tfCenterLeft, tfCenterRight;
    engine::Ref<ToggleContainer> Container;
    engine::Ref<ToggleContainerItem> ContainerItem;
    engine::Ref<ToggleContainer> CurrnSelectContainer;
    engine::Ref<engine::GameObject> CloseBtn, EnterBtn;
    engine::Ref<engine::GameObject> TempItem;
    engine::Ref<UIScrollView> svCenterLeft, svCenterRight;
    engine::Ref<UILabel> ButtonName;
    bool _isFirstOpen = true;
    int32_t TempNowSelectFbID = 1001;
    int32_t NowSelectFbID = 1001;
    int32_t NowSelectLvMax = 0, NowSelectLvMin = 0;
    int32_t TempNowSelectLvMax = 0, TempNowSelectLvMin = 0;
    std::vector<std::string> LvArr;

    void Start() override;
    void ShowSelectFb(bool isShow);
    void OnClickEnterBtn(engine::Ref<engine::GameObject> go);
    void OnClickCloseBtn(engine::Ref<engine::GameObject> go);
    void LeftOptionValueChanged(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) override;
    void OnClickLeft(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) override;
    void LeftItemToggleChanged() override;
    void SetCurnSelectToggle(engine::Ref<UIToggle> toggle);
    void SelectNowFbTeamList(int32_t srcid);
    void SetSrcLevel(int32_t leftMin, int32_t rightMin, int32_t leftMax, int32_t rightMax);
    void InitPanel();
    void UpdataCardData();
    void crateContainer(int32_t id, const std::vector<const T_base_team_src*>& items);
    void InitialSrcLevel();
    // Sends the tentative target and levels.
    void Confirm();

private:
    void FillWheel(const engine::Ref<UICenterOnChild>& wheel, int32_t first, int32_t bound);
};
