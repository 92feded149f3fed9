#pragma once
// The artifact panel: a main view (model, unseal bonuses, strengthen totals, show-on-character
// toggle) and a refine view with the unseal or the strengthen page, the pointer bar of the roll,
// the start button, the attempt purchases and the strengthen choice pop-up. It changes no
// artifact state itself: it sends requests and redraws on the data object's messages.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class JLBaseInfo;
class UIButton;
class UILabel;
class UISlider;
class UISprite;
class UIToggle;
struct T_base_artifact;

class Pad_ShenQi : public PadBase {
public:
    // An item id and its count.
    using ItemCost = std::optional<std::pair<int32_t, int32_t>>;
    // The panel's mode, chosen each time it opens.
    enum Mode : int32_t { Undecided = 0, OwnedUnseal = 1, Strengthen = 2, NotOwned = 3 };
    // Where the pointer stopped; also the strengthen pop-up position (red first).
    enum class Zone : int32_t { Red = 0, Orange = 1, Yellow = 2 };
    // The zone of a bar value: the single-precision value widened and compared with the decimal bounds.
    static Zone ZoneOf(float barValue);
    // The attribute the next strengthen goes to (1 hp, 2 attack, 3 defence): the first below
    // its cap of row in rotation after the record's last choice; hp when all are capped.
    static int32_t GetChoice(const JLBaseInfo& temp, const T_base_artifact& row);

    // --- PadBase ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void Update() override;

    // --- views ---
    void OnClickToggle();
    void OnClickClose();
    void OnClickRefine();
    void OnClickRefineCloseBtn();
    void OnClickBuyJFCnt();
    void OnClickBuyJLCnt();
    void InitJFPanelInfo();
    void UpdateJLPanelInfo();
    void UpdateMainPanelData();
    void PanelInit();
    void InitMainPanel();
    void InitShenQiPanel();
    void InitModelShow();
    bool ISCurrJFType() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_ShenQi__ISCurrJFType_Boolean__Delegate", this);
        return Type != Strengthen;
    }
    bool ISCurrJFTypeThree() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_ShenQi__ISCurrJFTypeThree_Boolean__Delegate", this);
        return Type == NotOwned;
    }

    // --- roll and choice ---
    void OnCickStart(engine::Ref<engine::GameObject> go);
    void SendMess(int32_t randomTemp, bool isLast);
    void ToolTipPanel(int32_t randomTemp, bool isLast);
    void AddOnClickSelect(int32_t choice, int32_t add);
    // The item cost of the doubled gain, shown in the pop-up; none without the layer's row.
    ItemCost SetTipsPanelItem(int32_t choice, int32_t tempAdd);
    void CloseTipsPanel();
    void OPenTipsPerfectPanel(int32_t num);
    // The entry of the list at the position, "" past its end.
    static std::string TransformStr(const std::vector<std::string>& arrStr, int32_t randomTemp);
    // The first position whose entry reads as choice; 0 when none does.
    static int32_t TransformChoice(const std::vector<std::string>& arrStr, int32_t choice);
    // The take buttons of the open offer.
    void OnClickGet();
    void OnClickGetDouble();

    // --- template-set widgets ---
    engine::Ref<GuiModelBag> guiModelBag, shenQiModelBag, npcModeBag;
    engine::Ref<UIToggle> tog;
    engine::Ref<UIButton> Btn_Intensify;
    engine::Ref<engine::GameObject> SQMainPanel;
    engine::Ref<UILabel> titleName;
    std::vector<engine::Ref<UILabel>> JCValue, JLValue;
    engine::Ref<engine::GameObject> mainDown, refinePanel;
    engine::Ref<UISlider> slider;
    engine::Ref<engine::GameObject> shenQiBtn, RefineCloseBtn;
    engine::Ref<UILabel> JF_hp, JF_attack, JF_escape, JF_residue, perfectNum;
    engine::Ref<UILabel> JL_hp, JL_attack, JL_defense, JL_residue;
    engine::Ref<UISlider> JL_SliderHP, JL_SliderAtt, JL_SliderDef;
    engine::Ref<engine::GameObject> JL_Sprite, JF_Sprite, JF_SpriteTitle, JL_SpriteTitle;
    std::vector<engine::Ref<UILabel>> RandomValue;
    engine::Ref<UIButton> buyJFCntBtn, buyJLCntBtn;
    engine::Ref<engine::GameObject> JFPanel, IntensifyPanel, toolTips;
    engine::Ref<UILabel> RightCentreLab, LeftCentreLab, RightTopLab;
    engine::Ref<UIButton> GetButtton, GetDoubleBtn;
    engine::Ref<GuiBagItem> TipsItem;
    engine::Ref<UILabel> TipsItemNum;
    engine::Ref<engine::GameObject> PerfectNum;
    engine::Ref<UISprite> PerfectNumSprite;
    std::vector<engine::Ref<UILabel>> labels;
    engine::Ref<UILabel> labelBtn, labelSelect;
    std::vector<engine::Ref<UILabel>> tipsLabels;

    // --- state ---
    int32_t Type = Undecided;
    bool isAdd = false;
    bool randomNum = true;
    float speed = 2.0f;
    bool isStart = false;
    int32_t index = 0;

private:
    void BuyCnt(int32_t kind, int32_t bought);
    void ShowTipsItemNum();
    // The offer the choice pop-up holds while it is open.
    int32_t offerChoice_ = 0, offerAdd_ = 0;
    ItemCost offerCost_;
};
