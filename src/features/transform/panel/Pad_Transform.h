#pragma once
// The transformation panel: the list of every transformation, the selected one's model view and
// either its star-up, advance or talent tab (owned) or its activation page (not owned). It owns
// the feature's popups and the dark layer behind them, keeps the three tab red dots current and
// routes the transformation data's UI messages to the page or popup that shows the change.
#include <cstdint>
#include <map>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class TransAttPanel;
class TransHasModelMasteryPanel;
class TransNoModelMasteryPanel;
class TransTalentListPanel;
class TransZdSkillUpLevelPanel;
class TransfromModelUI;
class TransfromRightControl;
class TransfromUnAcive;
class TransfromUpGrade;
class TransfromUpStar;
class UIButton;
class UITexture;
class tempTransformItem;
class tempTransformZDSkill;
struct T_base_transform;

class Pad_Transform : public PadBase {
public:
    enum class TransfromEnum : int32_t { UPSTAR = 0, UPGRADE = 1, TALENT = 2 };
    // The tab toggles' group; the tabs are told apart by their object names.
    static constexpr int kTabGroup = 35;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void InitGameObject() override;
    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;
    using PadBase::ShowPad;

    // Accepts every message; a hot-fix replacement may refuse some.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void CheckThisRedPoint();
    void SelectItem(engine::Ref<tempTransformItem> cell);
    void OpenMasteryPanel();
    void SelectZdSkill(engine::Ref<tempTransformZDSkill> cell);
    void ShowSecond(bool show);
    void OnClickClose();
    void OnChangeToggleValue();

    // The selected transformation's id, 0 before any selection.
    int32_t SelectedId() const;

    // --- bound in the template ---
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UITexture> CloseTexture;
    engine::Ref<UITexture> Bg;
    TransfromEnum CurTransfromEnum = TransfromEnum::UPSTAR;
    const T_base_transform* CurSelectItem = nullptr;
    engine::Ref<TransfromModelUI> ModelUiControl;
    engine::Ref<TransfromRightControl> RightContrl;
    engine::Ref<TransfromUnAcive> UnActivePage;
    engine::Ref<TransfromUpStar> UpStarPage;
    engine::Ref<TransfromUpGrade> UpGradePage;
    engine::Ref<TransTalentListPanel> TaneltListPanel;
    engine::Ref<engine::GameObject> SecondObj;
    engine::Ref<TransAttPanel> AttPanel;
    engine::Ref<TransZdSkillUpLevelPanel> ZdSkillUpLvlPanel;
    engine::Ref<TransNoModelMasteryPanel> NoModelMasteryPanel;
    engine::Ref<TransHasModelMasteryPanel> HasModelMasteryPanel;

    // --- view state ---
    engine::Ref<tempTransformItem> _selectObj;
    std::map<TransfromEnum, engine::Ref<engine::GameObject>> _redObjs;

private:
    void UpdateDetailViews();
    void RefreshListRed();
    void UpdateCostViews();
};
