#pragma once
// The base page of the three matched PvP modes (1v1, 3v3, 3v3 with transformations): the mode's
// ranking preview, the player's stage with its progress, today's open window with its countdown,
// the challenge boxes with their reward preview, buying extra challenges, the rank, help and
// stage-tip buttons and the red dots. The buy dialog and the box preview are owned by the PvP
// panel, one of each shared by the three pages.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"

class HeadControl;
class Pad_Pvp;
class PvpHelpTip;
class PvpRankPanel;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
struct T_base_rank_show;
namespace Com::Message {
class RankMsg;
class WarBandRankMsg;
}  // namespace Com::Message

// The page class lives in the panel's namespace: the data layer names the modes' enumeration
// PvpPadBase::PvpType in the global one.
namespace pvppanel {

class PvpPadBase : public PageBase, public PvpModePageCalls {
public:
    using PvpType = ::PvpPadBase::PvpType;
    static constexpr int kFirstActivityId = 25;
    // The challenge item of a mode is this id plus the mode.
    static constexpr int32_t kChallengeItemBase = 145321;

    // One ranking preview row.
    struct TempRank {
        explicit TempRank(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::WarBandRankMsg& data, int type);
        void SetInfo(const Com::Message::RankMsg& data, int type);

        engine::Ref<UILabel> Rank, Stage, Point, Name, Point2, Name2;
        engine::Ref<HeadControl> Head;
        engine::Ref<UISprite> RankSp;
        engine::Ref<engine::GameObject> HaveHead, NoHead, Go;

    private:
        void ShowRank(int r);
    };

    // The buy-challenges dialog.
    class BuyPvpNum {
    public:
        explicit BuyPvpNum(engine::Ref<engine::GameObject> go);
        void InitData();
        void Show(bool isshow, int type, int maxbuy, int cost);
        void OnClickMinus();
        void OnClickPlus();
        void OnChangeInput();
        void OnClickConfirm();
        void OnClickCancel();
        void OnClickClose();
        void OnClickInput();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Title, Des, Total, Buy, Input;
        engine::Ref<engine::GameObject> Minus, Plus, Confirm, Cancel, Close;
        int _type = 0, _maxbuy = 0, _cost = 0, _min = 1, _max = 1;

    private:
        int InputValue() const;
    };

    // The box-reward preview.
    class BoxRewardPanel {
    public:
        explicit BoxRewardPanel(engine::Ref<engine::GameObject> go);
        void Show(bool isshow, int rwdid, engine::Ref<engine::Transform> parent);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<engine::GameObject> item;
        engine::Ref<UIGrid> grid;
        engine::Ref<UISprite> bg;
        engine::Ref<engine::GameObject> mask;
    };

    // --- bound in the page's template ---
    engine::Ref<Pad_Pvp> Parent;
    int ActiveId = kFirstActivityId;
    PvpType CurType = PvpType::PVP_1V1;
    std::vector<engine::Ref<engine::GameObject>> RankList;
    std::vector<TempRank> RankDataList;
    engine::Ref<::PvpRankPanel> PvpRankPanel;
    engine::Ref<UISprite> StageIcon;
    engine::Ref<UILabel> StageName, StageProLab;
    engine::Ref<UIProgressBar> StagePro;
    engine::Ref<UISprite> StageNum;
    engine::Ref<UILabel> TimeLab;
    int64_t _actEndTime = 0;
    TimeData _leftTime{0};
    std::vector<engine::Ref<UISprite>> Box;
    engine::Ref<UIProgressBar> BoxPro;
    engine::Ref<UILabel> BoxDes, CurBoxPro, LeftBoxNum;
    std::vector<int32_t> BoxReward;
    int MaxEnterNum = 0, MaxBuyNum = 0, BuyCost = 0;
    std::vector<engine::Ref<engine::GameObject>> BoxRed;
    engine::Ref<engine::GameObject> RankRed;
    engine::Ref<::PvpHelpTip> PvpHelpTip;
    engine::Ref<UIButton> RankBtn, BuyNumBtn, HelpBtn, TipBtn;

    PvpPadBase();

    // --- engine steps ---
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void InitUiEvents() override;

    // --- the page's virtual operations ---
    void UpdateData() override;
    void ShowModelEffect(bool isshow) override;
    virtual void UpdateRankData();
    virtual void UpdateStageInfo(const T_base_rank_show* data);
    virtual void UpdateActivityTime();
    virtual void ResetTime();
    void UpdateRed() override;

    void SetActiveId();
    void UpdateBox() override;
    bool IsActivityEnd() const {
        CORV_HOTFIX_HOOK(bool, "__PvpPadBase__IsActivityEnd_Boolean__Delegate", this);
        return _actEndTime < 1;
    }
    int Type() const {
        CORV_HOTFIX_HOOK(int, "__PvpPadBase__Type_Int32__Delegate", this);
        return int(CurType);
    }
    void OnClickRankBtn();
    void OnClickBuyNum();
    void OnClickPvpHelp();
    void OnClickTip();
    void OnClickBox(engine::Ref<engine::GameObject> go);
    void ShowBoxReward(int id, engine::Ref<engine::Transform> parent);

    // --- what the PvP panel forwards; a mode without the call logs it ---
    void UpdateRankPanel() override;
    void OpenWarBanInfo(const std::vector<Com::Message::WarBandPlayerMsg>& members) override;
    void OnClickSignUp() override;
    void AddNotice(int which, const PvpData::PVPLog& log) override;
    void UpdateTransformModel() override;
    void UpdateWarBan() override;
    void UpdateWarBandList() override;
    void UpdateMyWarBand() override;
    void UpdateApplyListData() override;
    void UpdateApplyingData() override;

    // The open window's countdown text and the schedule text (pure, for the given values).
    std::string CountdownText() const;
    static std::string ScheduleText(const std::string& date, int startHour, int startMin, int endHour, int endMin);

protected:
    // The refusals every single sign-up runs first: the open window, the entries left and the
    // map of the mode's activity. False (with its message shown) when one refuses.
    bool SignUpAllowed();
    // The daily-activity map of this mode is present (a missing one opens its download).
    bool MapPresent() const;
    // Entries of the named group of a constant-ext row.
    static std::vector<std::string> ConstEntries(int32_t key, const char* sep);
    // The stage stars: the first `star` lit, the others grey.
    static void SetStars(const std::vector<engine::Ref<UISprite>>& stars, int star);
    // While the player is in a team, the leave-team dialog (title: the group's "haveteam") and
    // true; false otherwise.
    bool AskLeaveTeam(const char* group);
    // A sign-up that passed its tests: the matching window opens.
    void StartMatch();
    // Runs a row of the link table through the link hook.
    static void RunLink(int id);
    // A click on btn runs fn of this page while the page exists.
    template <class P>
    void BindClick(const engine::Ref<UIButton>& btn, void (P::*fn)()) {
        if (!btn) return;
        engine::Ref<P> self(static_cast<P*>(this));
        EventDelegate::Set(btn->onClick, EventDelegate(
                                             [self, fn] {
                                                 if (self) ((*self).*fn)();
                                             },
                                             this));
    }
    // Each label gets the group's text whose key is the label's field name.
    static void SetFieldTexts(const char* group,
                              std::initializer_list<std::pair<const char*, engine::Ref<UILabel>>> labels);

private:
    void ShowTimeLeft(int64_t left);
};

}  // namespace pvppanel
