/*
 * Declares a panel that is at once a pad and a TeamTargetList, so the groups of its left list can
 * report toggles through the three overrides LeftOptionValueChanged, OnClickLeft and
 * LeftItemToggleChanged. The selected target lives in one static id shared by all instances, while
 * widget references, timers and team records belong to the instance. The records are held by
 * value, so what the panel draws from them changes only when those vectors are filled again.
 * Button handlers take the clicked object, and the remaining methods redraw one part each or act
 * on the target list.
 */
#pragma once
// The team panel (template "Pad_Team", opened by ShowPadTeam): the no-team view with the target
// list, the teams pursuing the selected target and the create, auto-team and refresh buttons; the
// team view with the mate slots, the team's target and level range and the buttons of the
// player's role; the recruit posts with their cooldown, the target chooser and the hire window.
// It only reads the team data, sends requests and redraws on the team data's messages.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "features/team/views/ToggleContainer.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

// These types appear here only inside Ref, so naming them is enough; a source file that calls into
// one must include its full header.
class BuyPlayer;
class teamTeamItem;
class teamprefab;
class UILabel;

// The TeamTargetList part can sit at another address than the PadBase part, so go from one to the
// other by a normal or dynamic cast and never by reinterpreting the pointer.
class Pad_Team : public PadBase, public TeamTargetList {
public:
    // The vector lables has no fixed length, so nothing in the type ties its size to this count;
    // check the size before indexing up to it.
    static constexpr int kLableCount = 16;
    static constexpr int kRecruitSeconds = 10;

    bool _isFirstOpen = true;
    engine::Ref<engine::Transform> LeftToggleFather;
    engine::Ref<ToggleContainer> Container;
    engine::Ref<ToggleContainerItem> ContainerItem;
    engine::Ref<ToggleContainer> CurrnSelectContainer;
    engine::Ref<engine::GameObject> NoTeamPanle;
    engine::Ref<engine::GameObject> AutoTeamBtn, CreatTeamBtn, RefurbishBtn;
    engine::Ref<engine::Transform> TeamTeamList;
    engine::Ref<engine::GameObject> TeamTeamItem;
    engine::Ref<engine::GameObject> NoTeamList;
    engine::Ref<engine::GameObject> CloseBtn;
    std::vector<engine::Ref<ToggleContainer>> _ContainerToggles;
    // Being static, the value outlives any one panel: a newly created panel finds the target
    // stored last, and 1001 is only the value at program start.
    static inline int32_t _CurrentSelectSrcId = 1001;
    engine::Ref<engine::GameObject> TeamPanle;
    engine::Ref<engine::GameObject> MuBiaoBtn;
    engine::Ref<UILabel> MuBiaoLab, MuBiaoLvLab;
    engine::Ref<engine::GameObject> RecruitBtn;
    engine::Ref<engine::GameObject> callBg;
    engine::Ref<TweenScale> SelectInputFather;
    engine::Ref<engine::GameObject> SelectInputTeamBtn, SelectInputClanBtn;
    engine::Ref<UILabel> MatchingLabDes;
    engine::Ref<engine::GameObject> SelectFbPanle;
    engine::Ref<engine::GameObject> OutTeamBtn, CallFollowBtn, FollowBtn, MatchingBtn, AskStarBtn, EnterMapBtn;
    engine::Ref<UILabel> EnterMapBtnLab;
    engine::Ref<engine::GameObject> EnterLinkBtn;
    engine::Ref<UILabel> EnterLinkLable;
    engine::Ref<engine::GameObject> ApplyListBtn;
    engine::Ref<engine::GameObject> MyTeamPlayer;
    engine::Ref<engine::GameObject> ApplyRedPoit;
    engine::Ref<engine::GameObject> BuyPlayerBtn;
    engine::Ref<BuyPlayer> BuyPlayerObj;
    // A whole number, so a frame's time cannot be summed here: 0 + 0.016 stored back is 0 again.
    // Fractions need a float field.
    int32_t TimeRecruit = 0;
    float TimeTemp = 0;
    bool isRecruit = false;
    std::vector<team_teammate> _selfTeamMates;
    std::vector<engine::Ref<UILabel>> lables;
    float cacheTime = 0;
    std::vector<team_info> teaminfoArr;
    // Unsigned, while target ids are int32_t. Comparing the two kinds converts the signed side, so
    // -1 would turn into 4294967295.
    std::vector<uint32_t> teamId;
    std::vector<team_info> ListMapAllTeamdata;
    bool isToPlayer = false;

    // The hook gets nullptr where instance methods pass this, as a static method has no object.
    // Reading _CurrentSelectSrcId directly goes past the hook.
    static int32_t CurrentSelectSrcId() {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_Team__get_CurrentSelectSrcId_Int32__Delegate", nullptr);
        return _CurrentSelectSrcId;
    }

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void Update() override;

    void InitPanel();
    void RefreshSelfTeamMates();
    void RefreshMuBiaoData();
    void RefreshTeamList();
    void SetToPlayerState(bool on);
    void SetToTeamState(bool on);
    void SetFollowState(bool on);
    void SetFollowleaderState(bool on);
    void ResApplyList();
    void ResApplyRedPoit(bool show);
    void ShowAskStarTip();
    void RefreshAllModel(bool isAllrefresh);
    void ShowModelEffect(bool isshow);
    void ShowLoadEquipParticle(bool isShow);
    void UpdateCreat(bool isSuccess);
    void UpDataBtnSelf();
    void RefreshTeamPlayerLock();
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    // --- buttons ---
    void OnClickCloseBtn(engine::Ref<engine::GameObject> go);
    // The handlers with a GameObject parameter have the shape that UIEventListener's onClick
    // calls, so they can be bound even where the clicked object is of no use to them.
    void OnClickOutTeamBtn(engine::Ref<engine::GameObject> go);
    void OnClickCallFollowBtn(engine::Ref<engine::GameObject> go);
    void OnClickFollowBtn(engine::Ref<engine::GameObject> go);
    void OnClickMatchingBtn(engine::Ref<engine::GameObject> go);
    void OnClickAskStarBtn(engine::Ref<engine::GameObject> go);
    void OnClickApplyListBtn(engine::Ref<engine::GameObject> go);
    void OnClickMuBiaoBtn(engine::Ref<engine::GameObject> go);
    void OnClickEnterMap(engine::Ref<engine::GameObject> go);
    void OnClickOpenBuyPlayer(engine::Ref<engine::GameObject> go);
    void OnClickCreatTeamBtn(engine::Ref<engine::GameObject> go);
    void OnClickRefurbishBtn(engine::Ref<engine::GameObject> go);
    // Without a parameter, this and the next two do not match onClick directly, but they fit plain
    // callbacks such as the one a confirm dialog takes.
    void OnClickDissolutionTeamBtn();
    void OnClickCloseMuBiao();
    void OnSendGetTeamList();

    // --- target list, team list and recruiting ---
    void crateContainer(int32_t id, const std::vector<const T_base_team_src*>& items);
    void UpdataCardData();
    // The override marks on these three make the compiler reject a signature that is changed here
    // but not in the base.
    void LeftOptionValueChanged(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) override;
    void OnClickLeft(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) override;
    void LeftItemToggleChanged() override;
    void SetCurnSelectToggle(engine::Ref<UIToggle> tempToggle);
    void SelectNowFbTeamList(int32_t srcid);
    void RefreshAtouState();
    void SetCurtSrcIdToggle(CorvEventFrame::MsgBase& temp);
    void SetCurtSrcIdToggle(int32_t srcid);
    void OnClickAutoTeamBtn(engine::Ref<engine::GameObject> go);
    void _getNearbyData();
    void RefreshNearTeambyData(const std::vector<team_info>* data);
    void HideListPos();
    engine::Ref<teamTeamItem> CreatTeamItem();
    void OnClickRecruitBtn(engine::Ref<engine::GameObject> go);
    void OnClickCallBg(engine::Ref<engine::GameObject> go);
    void OnClickSelectInputWordBtn(engine::Ref<engine::GameObject> go);
    void OnClickSelectInputClanBtn(engine::Ref<engine::GameObject> go);

    // The slot of mate slot i; null beyond the slots.
    engine::Ref<teamprefab> Slot(int i) const;
    int SlotCount() const;

private:
    // As a const method it cannot change TimeRecruit or the other cooldown fields, so asking for
    // the text does not move the countdown.
    std::string RecruitText() const;
    void StartRecruitCooldown();
    void CloseSelector();
    bool SelectorOpen() const;
    bool SelectorClosed() const;
    void RecruitTick();
};
