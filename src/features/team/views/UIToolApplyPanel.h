#pragma once
// The applicant list of the tip layer: who applied to the own team, agree or refuse per row, the
// auto-agree and vibrate boxes and a clear-list button.
#include <array>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
class UITweener;
class applyItem;
namespace engine {
class Transform;
}

class UIToolApplyPanel : public engine::Behaviour, public TipShowCalls {
public:
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Transform> listPos;
    engine::Ref<engine::GameObject> listItem, noLabel;
    engine::Ref<UITweener> CheckApplyBoxTween, CheckVibrateBoxTween;
    engine::Ref<engine::GameObject> applyitem;
    std::vector<engine::Ref<UILabel>> lables;
    std::vector<team_teammate> data;
    // The rows made so far, shown or hidden.
    std::vector<engine::Ref<applyItem>> items;

    void Awake() override;

    void Show(bool isShow) override;
    void SetApplyData();
    bool _shouldSetTeamPanel() const;
    void RefreshNearTeambyData(const std::vector<team_teammate>* list);
    engine::Ref<applyItem> CreatApplyItem();
    void OnClickClose();
    void OnClickApplyCheckBox();
    void OnClickVibrateCheckBox();
    void OnClickClearApplyListBtn();
};
