#pragma once
// The dice board: the board of the role's group and level, the figure on its cell, the throws
// left, the four grade boxes, a throw walked cell by cell to where the server put the figure
// (with the arrow cells' second walk), the grade claim of a finished level, and the buy panel.
// Each cell is an item cell showing its row's reward item and its marking (start, end, corner,
// arrow with its number, one more throw). Everything it shows comes from Pad_PlayCrapsData.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/PadBase.h"

namespace engine {
class Camera;
}
class GuiBagItem;
class GuiModelBag;
class UIDragRotation;
class UILabel;
class UISprite;
class UISpriteAnimation;
struct T_base_common_reward;
struct T_base_dragon_treasury;

class Pad_PlayCraps : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    // Every event passes: a script may replace this to filter them.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool show) override;
    using PadBase::ShowPad;

    void SetAllCrapsData();
    void ReFreshCrapsData();
    void SetCrapsData(int group, int level);
    void SetAwdData(int group);
    void SetPosItem(const T_base_dragon_treasury& row);
    engine::Ref<GuiBagItem> GetItemByPos(const T_base_dragon_treasury& row) const;
    void SetFinallyGradeAwdModel(const std::string& param);
    void SetAwdState(const std::vector<int32_t>& claimed);
    void SetLeftTimes(int n);
    void SetModelStarPos(int pos);
    void SetModel();
    engine::Ref<GuiBagItem> GetCell(int pos) const;
    static const T_base_dragon_treasury* GetPosData(int group, int pos);

    void OnClickPlay();
    void SetPlayCrapsRes();
    void PlayTouziAni(int num);
    void SetRandonNum(int num);
    // The figure's run (or idle) on the first animator under the main model.
    void PlayerAni(bool run);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void MoveToPos(int group, int pos, std::function<void()> then);
    void GetMovePath(int group, int pos);
    void TriggerSpecial();

    void OnClickGetAwd();
    void SetRewardPanel();
    void OnClickBox(engine::Ref<engine::GameObject> box);
    void OnClickCloseBoxTip();
    void ShowAwardItem(const std::string& reward);

    void OnClickBuy();
    void OnClickCloseBuy();
    void OnClickCharge();
    void OnClickYbBuy();
    void OnClickBndYbBuy();
    // The buy dialog's callbacks: (count) with diamonds, with bound diamonds.
    void YbBuy(int count);
    void BndYbBuy(int count);
    void Close();
    // Grade-bar fill for a number of claimed boxes.
    static float SliderFill(int claimed);

    // Set by the template.
    engine::Ref<GuiModelBag> MainModel, RewardModel;
    engine::Ref<engine::Transform> RoleTrs;
    engine::Ref<engine::GameObject> BoxTsm, BuyPanel, ActiveBoxTips, RewdItems, PlayBtn;
    engine::Ref<UISprite> BigBg, Slider, TouziSp;
    engine::Ref<UISpriteAnimation> TouziAni;
    std::vector<engine::Ref<UISprite>> GradeAwdSp;
    std::vector<engine::Ref<engine::GameObject>> GradeAwdStateObj, BoxBtns;
    std::vector<engine::Ref<UILabel>> RewardLabs;
    engine::Ref<UILabel> LeftTimesLab, PlayBtnLab, FinallyAwdLab, TitleName, BuyTitle, BuyContent;
    engine::Ref<engine::GameObject> ChargeBtn, YbBtn, BndYbBtn, GreyChargeBtn, GreyYbBtn, GreyBndYbBtn;
    engine::Ref<UILabel> ChargeBtnLab, YbBtnLab, BndYbBtnLab;
    float smoothTime = 0.5f;

    std::vector<const T_base_common_reward*> _rewardDatas = std::vector<const T_base_common_reward*>(4, nullptr);
    bool _mustGetAwd = false;
    int _curPos = 1;
    int _curGroup = -1, _curLevel = -1;
    bool _moving = false;
    engine::Vector3 _velocity{};
    std::vector<int> _path;
    bool _allMoveDone = true;
    std::vector<engine::Ref<GuiBagItem>> _items;
    std::vector<engine::Ref<GuiBagItem>> award_items;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Vector3 _flipHoriz{0, 180, 0}, _flipVert{0, 0, 180};
    std::function<void()> TouziAct;
    bool specialAct = false;
    bool _hasSpeicalAct = false;
    int _showrRewardIndex = 0;
    bool _canSend = true;

    // The figure turns toward the target as the panel's camera shows them: right 90, left 270,
    // up 0, down 180; a diagonal of equal sides turns nothing.
    void ChangeRoation(engine::Vector3 target);
    // The world point as the camera of the panel's parent shows it (the point itself without one).
    engine::Vector3 ChangeToCameraPos(engine::Vector3 world) const;
    float GetDistance(const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b) const;
    engine::Ref<engine::Camera> UiCamrea;

private:
    engine::Routine MoveTo(std::function<void()> then);
    engine::Routine StepTo(int pos);
};
