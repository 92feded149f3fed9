#pragma once
// The main screen panel shown while a map is played: the head block and bars, the HUD groups
// and their layout modes, the target frame, the buff row, the reserve HP, the feature entries
// and the notices around them. One instance at a time, reached through Instance() (and the UI
// manager's MainGUIPanel()); others change it through the UI events 39111-39229.
//
// Only this declaration lives in the low main-screen layer, so that world code below the main
// screen can reach it; every member is defined in the main-screen layer above the world
// (features/mainui/screen). Lower layers call only the inline members and virtual members.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/AppType.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "uikit/UICamera.h"

namespace engine {
class BoxCollider;
class Routine;
}
class CamSmChangeViewParam;
class BuffItem;
class BuffSkill;
class BuffState;
class GuiModelBag;
class HeadControl;
class HpReserveTip;
class MainTeam;
class OperatePadCtr;
class Pad_Emoticon;
class PlayerSkillUseController;
class TitleShow;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISlider;
class UIScrollView;
class UISprite;
class UITable;
class UIToggle;
class UITexture;
struct AuctionInfo;
struct ChatMessage;
class template_mainchat;
class UITweener;
class UIWidget;
class template_main_buff;
class tempTipIcon;
class PlayerTaskData;
class missionTemplate;
class missionChapter;
struct CharInfo;
struct T_base_maintasktime;
struct T_base_menu_advance;
struct T_base_menu_authority;
struct skillsInfo;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_guild_task;
struct T_base_login_reward;
namespace Com::Message {
class BasePlayerMsg;
class GuildTaskMsg;
class PlayerAcceptTaskMsg;
class S_REFRESH_BOSS_DMG_RANK;
class S_SEND_BIAOQING;
class S_SEND_REDPACKET;
}  // namespace Com::Message

// The main screen's UI event range (the enumeration the panel registers for). The events of
// 39111-39229 are declared with their value types in ui/MainGuiEvents.h, which every post uses.
enum class PadMainGuiEvents : uint16_t {
    Initial = 39109,
    GetResources = 39110,
    MaxValue = 39239,
};

class Pad_MainGUI : public PadBase, public SkillPadCalls {
public:
    Pad_MainGUI();
    ~Pad_MainGUI() override;

    // The open main screen, none before it exists.
    static Pad_MainGUI* Instance() { return s_instance; }
    static void SetInstance(Pad_MainGUI* gui) { s_instance = gui; }

    // ---- class-wide values ----
    // Set by other code (the instance guide's boss panel); run once 1.5 s after the panel is enabled.
    static inline common::Action OnMainGuiLoadOver;
    static inline bool CancelSkill = false, IsShowCancelSkill = false;
    static inline int AngerValue = 0;
    static inline int _currnTaskOrTeamIndex = 0, lastChatType = 0;
    // Run once by the auto-game label update.
    static inline common::Delegate<bool> OnAutoStateChange;
    static constexpr uint32_t Change_zhuXianTask = 1, Change_zhiXianTask = 2, Change_zhuanZhiTask = 4,
                              Change_dailyTask = 8, Change_canAcceptTask = 16, Change_unopenedTask = 32,
                              Change_ExtTaskList = 64, Change_ClanTask = 128;
    static constexpr const char* Halfblank = "                                  ";
    // The flags shared with the panel framework (one state).
    static bool MainGuiIsShow() {
        CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__get_MainGuiIsShow_Boolean__Delegate", nullptr);
        return PadHost::MainGuiIsShow;
    }
    static bool HeadMenuIsShow() {
        CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__get_HeadMenuIsShow_Boolean__Delegate", nullptr);
        return PadHost::HeadMenuIsShow;
    }
    static bool IsShowApp() {
        CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__get_IsShowApp_Boolean__Delegate", nullptr);
        return PadHost::IsShowApp;
    }
    // Setting false also posts ShowAppHead (39111), which brings the HUD back.
    static void SetIsShowApp(bool v) {
        CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetIsShowApp_Boolean_Void__Delegate", nullptr, v);
        PadHost::SetIsShowApp(v);
    }

    // ---- panel steps ----
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDestroy() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void ShowPad(bool isShow) override;
    void CheckRedPoint() override;

    // Patch point of the hot-fix layer: false vetoes the event.
    virtual bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    void InitMainUIEvents();
    void RemoveMainUIEvents();
    void RequestMsgAfterAwake();
    void InitMoveOut();
    void InitOtherData();
    void MainGuiLoadOver();
    virtual void InitLoadObj(std::function<void()> callBack);
    void StopLoadObj();
    engine::Routine ShowLoadObj();

    // ---- layout ----
    virtual void ShowMainGuiParts(bool isShow, const std::vector<int>* args);
    virtual void ResetMainGui();
    // Back from the head menu to the normal face (nothing when already there).
    void ShowAppHead();
    // Both of the above: the groups tween back, the joystick and the head model return.
    void BringGroupsBack(bool headSlides = false);
    virtual void HideAllexceptBase(bool show);
    virtual void HideRightControl(bool hide);
    virtual void ChangeAlpha(bool show);
    virtual void ChangeMainGuiAlpha(bool show);
    // The two fades: the panel shown, or hidden to hiddenAlpha with the touch box on.
    void FadeMainPanel(bool show, float hiddenAlpha);
    virtual void SetChangeAlphaBox(bool isShow);
    virtual void SetModeState(int state);
    virtual void OnSavingPowerMode(bool isEnter, bool showText);
    virtual void SetCamera(bool isShow);
    void EnterSceneSpecialCamera();
    // The lower-right group of the screen (the skill area), none before the template binds it.
    engine::Ref<engine::GameObject> GetRightDown() const;
    // Shown and hidden local positions of HUD group `group` (column: kept-list or all).
    static engine::Vector3 GroupShownPos(int group);
    static engine::Vector3 GroupHiddenPos(int group, bool withList);
    static float GroupShowTime(int group, bool allShown);

    // ---- head block ----
    virtual void SetCharacterInfo();
    virtual void UpdateRoleValue();
    virtual void SetHpMp(bool showArmor);
    virtual void SetArmor(bool showArmor);
    virtual void UpdateRoleInfo();
    virtual void UpdateRolePower();
    virtual void UpdateExp();
    void ExpAnimation();
    virtual void SetMainGuiFightNum(const std::string& num);
    virtual void UpdateXpValue(int value);
    virtual void UpdateAngerValue(int value);
    virtual void SetVip(int vip);
    virtual void UpdatePkShow(int state);
    virtual void SetHeadMenu(bool isShow);
    void ShowHideHeadModel(bool flag);
    void HideHeadModel();
    void DelayShowHeadModel(uint32_t delay);
    virtual void RefreshHeadModel();
    void UpdateHeadModelClipRange();
    static engine::Vector2 GetHeadModelPosition(int carr, int sex);
    virtual void SetPetIcon(bool isShow);
    std::string GetPetName() const;

    // ---- target, operate panel and team ----
    void InitOtherPlayerHp();
    virtual void ShowBaseInfoById(int playerid);
    virtual void UpdateOtherPlayerHp(const Com::Message::BasePlayerMsg& playerInfo);
    virtual void OnClickOtherPlayerMask(engine::Ref<engine::GameObject> go);
    void OnCLickOtherPlayerHead(engine::Ref<engine::GameObject> go);
    virtual void ShowOperatePanel(const Com::Message::BasePlayerMsg& playerInfo);
    virtual void ShowClanOperatePanel(const Com::Message::BasePlayerMsg& playerInfo);
    virtual void ShowClanPositionPanel(const Com::Message::BasePlayerMsg& playerInfo);
    virtual void UpDataTeamPlayerHp(const std::string& fgtid, int hp, int maxhp);
    virtual void UpDataFollowState();
    virtual void SetMainTeamInfo();
    virtual void UpdateMatchingState();
    virtual void ApplyTeamVibrate();

    // ---- buffs, reserve HP, skill timers ----
    void AddBuffTemplate();
    virtual void UpdateBuff();
    virtual void UpdateBuffCount();
    BuffState* BeiDongSkillBuff() const {
        CORV_HOTFIX_HOOK(BuffState*, "__Pad_MainGUI__BeiDongSkillBuff_BuffState__Delegate", this);
        return _beiDongSkillBuff.get();
    }
    std::vector<std::shared_ptr<BuffItem>>& BuffItemList() {
        CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<BuffItem>>&, "__Pad_MainGUI__get_BuffItemList_List__Delegate",
                         this);
        return _buffItemList;
    }
    std::vector<std::shared_ptr<BuffSkill>>& BuffSkillList() {
        CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<BuffSkill>>&, "__Pad_MainGUI__get_BuffSkillList_List__Delegate",
                         this);
        return _buffSkillList;
    }
    bool CheckHasBuff() const;
    void UpdateBuffTime();
    virtual void RemoveBuffTimeDic(int dicKey);
    void OnClickBuffShowBtn();
    void OnClickBuffShowPanel(engine::Ref<engine::GameObject> go);
    virtual void UpDataReserveHp();
    virtual void UpDataReserveCd();
    void UpDataReserveTime();
    virtual void SetSkillReleaseTime();
    virtual void ResetSkillReleaseTime();
    virtual void SetPartnerSkillCD();
    void CheckSkillState();
    void RemoveFuToubuff();
    void RemoveWeiShibuff();

    // ---- entries, red dots, notices ----
    void SetAppName();
    void SetAppIcon();
    void SetSmallFunctionName();
    void DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> parent, float sx, float sy,
                        float sz);
    virtual void CheckLevelOrMission(bool isright);
    bool CheckAppShow(int id) const;
    virtual void CheckFunctionOpen(std::function<void()> action);
    virtual void CheckWarLetter();
    virtual void CheckDivine();
    virtual void CheckTransfer();
    void SetStrongerShow();
    void InitAllAppTipClickEvent();
    virtual void UpDateHorseBtnActive();
    virtual void setRidertimer();
    virtual void SetLoginGiftShow(bool isShow);
    virtual void ShowLoginGiftEffect(bool show);
    virtual void LoginGiftAdvance();
    void ShowAdvanceTips(int id, const T_base_login_reward* row);
    virtual void CheckAllRed();
    virtual void SetRedIcon(AppType type, const std::function<bool()>& showRed);
    virtual void SetHeadAndUpRightRed();
    void CheckHeadRed();
    void CheckUpRightRed();
    virtual void AdShow(const std::string& msg);
    virtual void SetCurentTm();
    virtual void ShowChangeMapTip(int mapid);
    virtual void ShowChangeTips(bool bl, int taskid);
    virtual void ShowChangeTips(bool show, const std::string& text);
    virtual void UpdateBiaoCheHp(int hp, int maxHp);
    virtual void ShowDownloading(bool isShow);
    // Binds the download indicator's click to the background download's choices.
    void InitDownloadResClick();
    virtual void SetDownLoadingProgress(const std::string& progress);
    virtual void ShowFundBossTip(bool isShow);
    virtual void LeaveWorldBossBtnState(bool isShow);
    virtual void OpenBossHurtRank(bool isShow);
    virtual void SetLeftGuildBackInfoShow(int index);
    virtual void ResetDownIconTable();
    virtual void SetCollectBar(float time, const std::string& text, std::function<void()> action,
                               const std::string& itemId);
    virtual void UpdateMainChat();
    virtual void ShowBottomTip(int kind, int type);
    virtual void OnClickAppExpandBtn();
    virtual void OnClickAppPackBtn();
    virtual void ShowAllAPP(bool show);
    virtual void SetUpAppShow(bool show);
    virtual void HideMap(bool hide);
    virtual bool isAutoFight() const;
    bool isInCollect() const;
    void StopCollect();
    void UndateCollectPos();
    void StopFreeCollect();
    void OnClickStartFreeCollect();
    void AddTipIcon(int type, int kind);
    void UpDateTipIcon();
    std::vector<int> ShownTipKinds() const;
    int GetLackCount(const std::vector<std::shared_ptr<ChatMessage>>& list) const;
    virtual void AutoGame();
    // The auto-game button: on when off, off when on.
    void OnClickAutoBtn();
    virtual void StopAutoGame();
    virtual void ChangeAutoGameState(bool isAuto);

    // ---- further operations of the UI events ----
    using SkillSlotMap = std::map<int32_t, std::shared_ptr<skillsInfo>>;
    virtual void SetLeftInfoActiveSelf(bool isShow, int type);
    virtual void SetTransferIconActive(bool show);
    virtual void SetMoveToNpcTransferIconState(bool isShow, std::function<void()> action, int npcId);
    virtual void SetMissionTransferIconState(bool isShow, const PlayerTaskData* task, const T_base_game_task* mainTask,
                                             const T_base_daily_task* dailyTask);
    virtual void SetGuildMissionTransferIconState(bool isShow, const Com::Message::GuildTaskMsg* task,
                                                  const T_base_guild_task* row);
    virtual void ShowLuckyBag(bool isshow);
    virtual void ShowHornContent(const std::string& content, const std::string& head, const std::string& name);
    virtual void ReceiveRedPacketTips(const Com::Message::S_SEND_REDPACKET* msg);
    virtual void UpdateRedPackeShow(int redPacketID);
    // The tip of an own red packet still to send: shown while one is held, parked otherwise;
    // its tap opens the red packet panel on the player's own packets.
    void CheckRedPacket();
    void OnClickOpenRedPacketPanel();
    virtual void ShowEmoticon(const Com::Message::S_SEND_BIAOQING* msg);
    virtual void SetTaskData(bool isDoNext, uint32_t changed);
    virtual void RemoveTipIcon(int kind);
    virtual void DoMainTask();
    virtual void DoDailyTask();
    virtual void AddExtMissionItem(const std::string& name, const std::string& text, const std::string& link,
                                   int activityId);
    virtual void MiusExtMissionItem(int activityId);
    virtual void SetFightValue(const std::string& text);
    virtual void IconShake(int index);
    virtual void SetBeiDongSkillBuffIcon(const std::string& icon);
    virtual void ChangeTransferExpInstance(bool show);
    // kind 0: the operate panel, 1: its guild form, 2: its guild position form.
    virtual void ShowOperatePanelOf(const Com::Message::BasePlayerMsg* playerInfo, int kind);
    virtual void UpdateOtherPlayerHpOf(const Com::Message::BasePlayerMsg* playerInfo);
    virtual void SetLeftAllInfo(bool isShow, int posY);
    virtual void SetLeftToggleShow(const std::vector<int32_t>& indexes);
    virtual void StartAuction();
    virtual void ShutDownAuction();
    virtual void UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK* msg);
    virtual void UpDateSocialNotice(int type);
    virtual void UpdateTanBaoTip();
    virtual void HideMarketNotice();
    virtual void CheckHide();
    virtual void ShowTreatureTip(bool isshow);
    virtual void PlayMissonCompleteEffect();
    virtual void ShowClanChat(bool show);
    virtual void ShowHiddleFlower(bool show);
    virtual void SetFashionAvoidTip(int fashionId);
    virtual void RefreshOnlineExpInfo(int64_t exp);
    virtual void RefrashSelectMissionColor(int taskId);
    virtual void CheckChapterShow();
    virtual void SkillPadUpdateShapeChangeBtnShow();
    virtual void SkillPadShowUnLockEffect(int pos);
    virtual void SkillPadUpdateTransformBtn();
    virtual void SkillPadUpdateSkillPosTwo(const SkillSlotMap* slots);
    virtual void SkillPadPutOnSkillPos(const SkillSlotMap* slots);
    virtual void SkillPadSetPartnerSkill(int skillid, int baseId);

    // ---- companions of the areas above (the rest of the main screen completes them) ----
    void InitChat();
    void SetAutoStateUI();
    void ShowMainMisArrow(bool show);
    void OnClickOpenBossPanle(engine::Ref<engine::GameObject> go);
    virtual void ShowMailNotice(bool show);
    void OnClickHideFlower();
    void ShowFishIcon();
    void HideFishIcon();
    void PvpStartWait();
    void ShowWaterBtn(bool show);
    void ShowTouchControlAlpha(bool show);
    void OnPauseAutoGame(bool pause);
    void SetFreeCollectData(float time, const std::string& text);
    void OnClickGetWater();
    void OnClickCloseWater();
    void OnClickloseFish();
    void OnClickTransfer(engine::Ref<engine::GameObject> go);
    virtual void ShowYaBiaoInfo(bool isShow);
    virtual void UpdateBiaoCheWuZi();
    void CheckLuckyBag();
    void CheckChatRed();
    void ShowOtherChat(bool show);
    void CheckLevelOrMissionDelayed();
    void OnMainGuiShow();
    void OnMainGuiHideBegin();
    void OnMainGuiHideEnd();
    void ShowInstancePetHelp(bool show);

    // ---- skill pad (forwarded to the skill-use controller) ----
    // The finger went down on an aimed skill (the cancel zone shows, not yet entered) and up.
    // (The press keeps the UI toolkit's current touch as the finger the cancel area follows.)
    virtual void PressSkillDown(const UICamera::MouseOrTouch* touch);
    virtual void SkillBtnUp() {
        CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillBtnUp_Void__Delegate", this);
        IsShowCancelSkill = false;
    }
    virtual void ShowTransformFamiliar(bool isshow, int modelid);
    // The hideable skill group stands out of the screen.
    virtual bool IsSkillAreaHidden() const;
    engine::Ref<engine::GameObject> firstClickShapeTipPanel;
    int GetSKillPosBySkid(int skillid) override;
    int GetNormalAttackID() override;
    int GetSkillIdByPos(int pos) override;
    bool IsSkillInCdStateBySkillId(int skillId) override;
    void InitCDTime(int index, float CoolTime) override;
    void InitMultistageCDTime(int Skillpos, float MultistageCoolTime) override;
    void ShowActionCd(int index, float hideTime) override;
    void ShowAcitonMultistageCd(int index, float hideTime) override;
    void OpenDelayImg(int index, bool flag) override;
    void SkilltoBlack(bool isOpen) override;

    // ---- widgets (bound in the template) ----
    engine::Ref<UIPanel> mainuipanel;
    std::vector<engine::Ref<engine::GameObject>> AllGUIPanel, HideObjects, AllmainAppgo, needUpdateAnchors;
    engine::Ref<engine::BoxCollider> ChangeAlphaBox;
    engine::Ref<UITexture> CloseTexture, BossFhUi;
    engine::Ref<UIWidget> leftarea, rightarea, upAppWgt, leftMainAppWgt, rightMainAppWgt;
    // head
    engine::Ref<HeadControl> PlayerHead;
    engine::Ref<UILabel> PlayerName, PlayerLvLab, FightValue, PkLab;
    std::vector<engine::Ref<UISprite>> FightNumSprite;
    engine::Ref<UISprite> VipNum1, VipNum2, PkIcon;
    engine::Ref<UIButton> PkBtn;
    engine::Ref<GuiModelBag> HeadModel;
    // bars
    engine::Ref<engine::GameObject> HpObj, ArmorObj, Thumb;
    engine::Ref<UISlider> HpSlider, MpSlider, ArmorSlider, XpSlider;
    engine::Ref<UILabel> Lable_HpShow, XpValue, Lable_Exp;
    engine::Ref<UISprite> EnergySlider, AngerSlider, Sprite_Exp;
    // reserve HP
    engine::Ref<engine::GameObject> HpReserveObj;
    engine::Ref<UISprite> HpReserve, MaskBg;
    engine::Ref<TweenScale> HpReserveTween;
    engine::Ref<HpReserveTip> HpReserveTipObj;
    engine::Ref<UILabel> HpReserveDes;
    // target and team
    engine::Ref<engine::GameObject> OtherPlayerHp, OtherPlayerHead, OtherPlayerMask;
    engine::Ref<UILabel> OtherPlayerName, OtherPlayerLvl, OtherPlayerBlood;
    engine::Ref<UISprite> OtherPlayerIcon, OtherPlayerBloodValue;
    engine::Ref<OperatePadCtr> OperatePad;
    engine::Ref<MainTeam> MainTeamInfo;
    // The emoticon picker; it also shows the emoticons the server puts over players.
    engine::Ref<Pad_Emoticon> emoticon;
    engine::Ref<UITweener> TeamToggleIconTween;
    // buffs
    engine::Ref<engine::GameObject> buffWindow, buffShowBg, buffParent;
    engine::Ref<UILabel> buffShowLabel;
    engine::Ref<template_main_buff> template_buff;
    // skill pad
    engine::Ref<PlayerSkillUseController> playerskillusec;
    // The group of skill buttons that parks while idle (its flag tells whether it is parked).
    engine::Ref<UIWidget> CanHideSkills;
    std::vector<engine::Ref<engine::GameObject>> PartnerSkillGo;
    // entries and red dots
    std::vector<engine::Ref<engine::GameObject>> APPIcon, DownIcon, SmallFunctionButtonName;
    std::vector<engine::Ref<UISprite>> AppIcons;
    std::vector<engine::Ref<engine::GameObject>> AppReds;
    engine::Ref<engine::GameObject> HeadRed, UpRightRed, AppExpandBtn, AppPackBtn, HorseBtn, WanaBeStrong, Icons,
        loginEffect, partnerEffect, petBtn, previewIcon;
    engine::Ref<UISprite> loginIcon;
    std::vector<engine::Ref<UIGrid>> AppGrids;
    // The head menu's entries, one per feature it opens, named "HeadApp<slot>_<feature>".
    engine::Ref<UIGrid> HeadMenuApps;
    engine::Ref<UIGrid> SkillTipGrid, DownIconGrid;
    // notices
    engine::Ref<engine::GameObject> ChangeMapObj, changeTips, AuctionBtn, LeaveWorldBossMapBtn, BossHurtRankBtn,
        FundBossTipObj, YaBiaoObj, downloadingRes, FishTipIcon, WaterTrees, PetFeed, TransferIcon, HideFlowerBtn,
        FreeCollectObj, LoadObj, CollectMask, MarketNotice;
    // The questionnaire's web address button: shown only while the general key is set.
    engine::Ref<engine::GameObject> QuestionnaireBtn;
    engine::Ref<TweenAlpha> ChangeMapTweena;
    engine::Ref<UILabel> MapNameLab, changeTipValue, downloadingProgress, BiaoHpLab, BiaoWuZiLab, RobbedNum;
    engine::Ref<UIProgressBar> BiaoHpBar;
    engine::Ref<UISprite> LoadSprite;
    // folding bar, map title
    engine::Ref<engine::GameObject> UpAllApp, SkillTip, HeadInfoApp, UpAppObj, MapTitle;
    engine::Ref<TweenScale> BagBg;
    engine::Ref<TweenPosition> AppZoomEffect3;
    // chat strip, auto-game, horn, notices
    engine::Ref<UITable> ChatTable;
    engine::Ref<template_mainchat> mainchatTemplate;  // template field "template_mainchat"
    engine::Ref<engine::GameObject> ChatBg, ChatSmall, ChatRed, AutoTog, HornBg, OtherChat, ClanChatTip, MailNotice;
    engine::Ref<UILabel> AutoTogLab, PlayerAutoLab, HornName, HornContent, CurVoiceChose;
    engine::Ref<UISprite> HornHead;
    // task track's left area, small tips
    engine::Ref<engine::GameObject> misArrow, LeftInfon, LeftArrowCheckBox, LeftAllInfon, TanBaoTip, LuckyBag, FashionBtn;
    engine::Ref<UILabel> TreatureTipLab;
    // collect bars
    engine::Ref<engine::GameObject> CollectObj, FreeGo;
    engine::Ref<UILabel> CollectDes, freeUILabel;
    engine::Ref<UISlider> CollectSlider;
    engine::Ref<UISprite> freeCollectUISprite;
    // The boss damage-rank panel (its class is the boss views'; reached through BossHurtRankCalls).
    engine::Ref<engine::Behaviour> BossHurtRankObj;
    engine::Ref<TitleShow> titleShow;
    std::vector<engine::Ref<engine::GameObject>> BottomTipIcons, CopyMapTogObj, redPacketAllTips;

    // The task buffs the collect bars remove (game config; set at start-up).
    static inline int FuTouBuffId = 0, WeiShiBuffId = 0;

    // ---- state ----
    // Group 4 is out of the screen; a change tip text is shown (the text form).
    bool rightControlHidden = false;
    bool changeTipShown = false;
    std::string changeTip;
    std::vector<engine::Ref<template_main_buff>> buffs;
    std::map<int, int64_t> BuffTimeDic;
    std::mutex buffTimeLock;  // the end-time table is rebuilt under it
    std::map<AppType, bool> _redInfos;
    bool _headRedRed = false, _upRightRed = false;
    float lastTm = 0;
    int _skillsHideCD = 10;
    float _partnerSkillCD = 20;
    int sendBloodMsgOffTiem = 10;
    float maxExpWidth = 1136;
    bool appOpen = true, isShowAllBtn = false, isUpAppShow = true;
    engine::Vector3 CacheLeftPos{};
    // Taps on the selected tab since it was chosen; at start the task tab is chosen with none
    // counted, so its first tap opens nothing.
    int _clickTaskNum = 0, _clickTeamNum = 0;
    int maxChatObjCount = 5;
    float HornShowTime = -1, _pressVoiceTime = -1;
    std::string BossDmgFirstPlayerName;
    // The auctions the auction button shows, copied from the boss data when an auction starts.
    std::vector<std::shared_ptr<AuctionInfo>> BossAuctionInfoList;
    int skill13InstanceID = -1;
    float backpackopentime = 1;
    bool IsFirst = true;
    std::vector<std::string> strList;
    std::vector<int> allLookatMap{53000, 53001, 53002};
    engine::Vector3 referencePoint1{72, 8, 139};
    std::vector<int> _shieldTransMap{53002, 201};
    bool _showFamiliarTip = true;
    int bisha_skill_panel = 0;
    // The low-HP warning (at 10 % of the maximum and below) and its text.
    bool lowHpWarning = false;
    std::string lowHpWarningText;
    // head and experience animation
    float ExpCurrentWidth = 0, ExpGoalWidth = 0;
    uint32_t exptimer = 0, delayShowHeadModelTimer = 0;
    // target
    std::shared_ptr<Com::Message::BasePlayerMsg> CurSelectOtherPlayer;
    // reserve HP
    int useBloodCd = 0;
    float cdStartTime = 0, cdPassTime = 0, bloodCacheTime = 0;
    bool isOver = true, isSendUseBlood = false;
    // skill timers
    float _lastSkillReleaseTime = 0;
    // notices
    bool isChanageTipShow = false;
    bool isShowingTransfer = false;
    std::function<void()> LoadCallBack;
    float _currentTime = 0;
    // The pending bottom tips: (kind, order value), ordered by value; the first five show.
    std::vector<std::pair<int, int>> TipsData;
    // chat strip and auto-game
    std::vector<engine::Ref<template_mainchat>> ChatList;
    bool isAuto = false;
    // collect bars
    float collectTime = 0, tempTime = 0, tempCollectTime = 1;
    std::function<void()> colletDo;
    float freeTime = 0;
    std::string FreeMonster;
    // entries: answers of feature data not kept yet (neutral until their owners keep them)
    bool firstChargeOpen = false, warLetterCanOpen = true, transferAppShow = false;
    bool checkDivineRed = false;
    // the login reward whose advance tip shows, or null
    const T_base_login_reward* advanceTipRow = nullptr;
    // the entry whose opening ceremony plays (its id, 0 for none) and where it flies
    int openingRow = 0;
    engine::Ref<engine::Transform> openingTarget;
    // task track
    uint32_t lastTaskChange = 0;
    bool lastTaskDoNext = false;
    struct ExtTaskShow {
        std::string ExtTaskName, ExtTaskLink, ExtTaskMsg;
    };
    std::map<int, ExtTaskShow> ExtTaskList;

    // ---- task track: entries, their order and the left tabs (Pad_MainGUITask*.cpp) ----
    engine::Ref<engine::GameObject> _taskList, _missionTemplate, mainMissionEffect, TaskInfo, TeamInfo;
    engine::Ref<engine::Transform> BranchStoryList;
    // The chapter widget above the track.
    engine::Ref<::missionChapter> missionChapter;  // the game's MissionChapter
    engine::Ref<UISprite> ArrowSpr;
    // The panel's lists of the mission data's records (daily and unopened are the data's own).
    std::vector<PlayerTaskData*> _zhuXianTask, _zhiXianTask, _zhuanZhiTask;
    std::vector<const Com::Message::PlayerAcceptTaskMsg*> _canAcceptTask;
    const T_base_maintasktime* _mainTimeTask = nullptr;
    std::map<int, engine::Ref<missionTemplate>> usedTask_MissionTemplateDic;
    std::vector<engine::Ref<missionTemplate>> unusedMissionTemplate;
    engine::Ref<missionTemplate> _topMis;
    int _tempTaskId = 0;
    bool isNeedReposition = false, _isShrink = false;
    // The current main task, none when the role holds none (looked up again on each use).
    PlayerTaskData* MainTask() const;
    void ProcessTaskLists(bool isZhuXianTaskChange, bool isZhuanZhiTaskChange, bool isZhiXianTaskChange,
                          bool isCanAcceptTaskChange, bool isClanTaskChange);
    void CheckAddItem();
    // Claims the pool entries whose owner is still listed; the count of owners left without one.
    int GetUnusedMissionTemplate(const std::vector<int>& ownerKeys);
    // The owner keys of every record the track shows, in the order the fills run.
    std::vector<int> TrackKeys() const;
    // Puts the shown entries in that order behind the fixed main entry.
    void OrderEntriesByFill();
    engine::Ref<missionTemplate> GetMissionTemplate(int key);
    void HideClaimed(int key);
    void ProcessMainTask(bool IsDoNext, bool isZhuXianTaskChange);
    void ProcessMainTaskTime(bool isZhuXianTaskChange);
    void ProcessZhuanZhiTask(bool change);
    void ProcessUnopenedTask(bool change);
    void ProcessClanTask(bool change);
    void ProcessDailyTask(bool change);
    void ProcessAcceptTask(bool change);
    void ProcessExtTask(bool change);
    void ProcessZhiXianTask(bool change);
    void RepositionTable();
    int SortFunc(engine::Transform* t1, engine::Transform* t2);
    bool IsMainTaskLimitLevel() const;
    void FindTopmis();
    void RefrashMissionIndex();
    void DoZhiXianTask();
    bool isDailyAcceptTask() const;
    // Virtual: the auto-run driver below the main screen's layer asks them.
    virtual bool CheckCurrentMainTask() const;
    virtual bool CheckCurrentZhiXianTask() const;
    void OnClickMainMis();
    void ChangeTaskOrTeamToggle();
    void ChangeLeftTogData();
    void ShowBossHurtRankPanle(bool isShow);
    void OnClickLeftArrow();
    void OnClickTaskTog();
    void ShowPad_Task();
    void OnClickOpenTeam();
    // The selected left tab by its toggle's name (what the toggle's change runs).
    void SelectLeftTab(const std::string& toggleName);

    // ---- feature entries, open tips and the stronger button (Pad_MainGUIEntries.cpp) ----
    engine::Ref<engine::GameObject> AppTip, StrongIcon;
    engine::Ref<UISprite> AppTipBg;
    engine::Ref<UILabel> AppTipSmallLab, AppTipBigLab, previewTitle, previewDes, loginLabel, loginGiftDes;
    engine::Ref<UITexture> AppTipTex;
    const T_base_menu_advance* currPreview = nullptr;
    float _closeAppTipTime = 0;
    // The account's role record of a role id (its creation time), null when none; set at start-up.
    static inline std::function<const CharInfo*(int cid)> AccountRoleOf;
    // The open-day count of the server (day 1 from the first millisecond after opening).
    static int OpenDayCount();
    void CheckAppTip();
    void ShowAppTip(const T_base_menu_authority* data);
    void AppTipClickEvent(engine::Ref<engine::GameObject> go);
    void CloseAppTip();
    void CheckPreview();
    void CheckTeasure();
    virtual void CheckExtralShow();
    // The head menu shows the entries whose icons the main screen shows.
    void SyncHeadMenuApps();
    void reinitTipTimer(int timer);
    void SetStrongIcon();
    void CheckSocialRedPoint();
    static bool FriendRed(int state);
    // ---- the two faces and the watchdog (Pad_MainGUIFaces.cpp) ----
    // Seconds the screen has been empty.
    float CheckTime = 0;
    // The loading panel is up; set at start-up.
    static inline std::function<bool()> LoadingShown;
    void OnClickAppHead();
    void HideAppHead();
    void loadResPanelAction_ClosePanel();
    void SetNeedUpdateAnchors(int anchor);
    void CheckMainPanelShow();
    void CloseOtherPlayerIcon();

    // ---- small frame steps (Pad_MainGUIFrameSteps.cpp) ----
    float CheckPetFeedTime = 0;
    bool _showFeedTip = false;
    engine::Ref<engine::GameObject> WelfareRed;
    void UpdateBagSlotTime(float dt);
    void UpdateMakeUpTime();
    void HidePetFeedTip();
    void CheckPetFeed();
    void UpdateWelfareRed();
    // The free gather's gauge over freeTime of game time, then its request.
    engine::Routine FreeCollect();
    void UpdatePvpStart();
    // The offline-award entry (none in the template yet) and the grid it sits in.
    engine::Ref<engine::GameObject> OfflineReward;
    void ShowOfflineReward(bool isshow);

    // ---- feature shortcuts: one table row per button method (Pad_MainGUIShortcuts.cpp) ----
    struct ShortcutRow;
    struct RecordPoint {
        int level = 0;
        const char* key = "";
        const char* value = "";
    };
    // The row bound to a button method, null when there is none.
    static const ShortcutRow* FindShortcut(const std::string& method);
    static std::vector<std::string> ShortcutMethods();
    // Runs the row's click; false when the method has no row.
    bool RunShortcut(const std::string& method);
    // The button methods, one per row, each running its row.
    void OnClickNotice(); void OnClickZeroBuy(); void OnClickTail(); void OnClickHolyEquip();
    void OnClickLuckyBag(); void OnClickFirstCharge(); void OnClickAppNewServer(); void OnClickAppBag();
    void OnClickLotteryNormal(); void ShowPad_DriftingBottle(); void ShowPad_Mail(); void ShowPad_CollectWord();
    void ShowPad_TanBaoShop(); void ShowPad_TanBao(); void ShowPad_ShopMall(); void ShowPad_DailyCharge();
    void ShowPad_Market(); void ShowPad_Stronger(); void ShowPad_BaBieTa(); void ShowPad_Challenge();
    void ShowPad_Active(); void ShowPad_Map(); void ShowPad_PetFeed(); void ShowPad_Wellfare();
    void ShowPad_WarLetter(); void ShowPad_Divine(); void ShowPad_Question(); void OnClickShengZhuang();
    void OnClickSkill(); void OnClickWing(); void OnClickCard(); void OnClickCompose(); void OnClickHeroTest();
    void OnClickAppRank(); void OnClickAppClan(); void OnClickApFashion(); void ShowPad_SocialInfo();
    void ShowPad_Equip(); void ShowPad_Transform(); void ShowPad_Glove(); void ShowPad_SystemSet();
    void ShowPad_CopyMap(); void ShowPad_Boss(); void ShowPad_Achievement(); void ShowPad_Pet();
    void ShowPad_Mount(); void OnClickBeStronger(); void OnClickHpReserve(); void LinkToUrl(); void ShowPad_Haoli();
    void ShowPad_Prestige(); void ShowPad_LoginGift(); void ShowPad_Pvp(); void ShowPad_Transfer();
    void OnClickVip(); void OnClickClanLinkBtn(); void OnClickMarry(); void OnClickBuyFahison();
    void OnClickOtherChat(); void OnClickStrong(); void OnClickTaskIcon(); void OnClickOfflineReward();
    void ShowVerifiedPanel(); void OnClickShenQi(); void ShowPad_RedPacket();
    // The chat box background's click (the clicked object).
    void ShowPad_Chat(engine::Ref<engine::GameObject> go);
    void ShowPad_Emoticon(); void ShowPreviewTips(); void ShowPad_Treasure(); void OnClickFishIcon();
    void OnClickMarketNotice();
    struct ShortcutOp {
        const char* name;
        void (Pad_MainGUI::*run)();
    };
    static const std::span<const ShortcutOp> kShortcutOps;
    // The record-point rule of the prestige, login-gift and PvP shortcuts: false when the
    // "OpenInlandPost" switch is present and not "True" (the click then stops); otherwise
    // reports the first point whose level is the player's.
    static bool PassInlandPostRule(const std::vector<RecordPoint>& points);
    // Adds every shortcut method to the type's method table (once), so template clicks reach it.
    static void RegisterShortcutMethods();
    // The shortcut an app icon's tap runs (null when none), and the binding of those taps.
    static const char* IconShortcut(int appType);
    void BindShortcutIcons();

    // ---- auto-play and mode buttons ----
    engine::Ref<engine::GameObject> Online_ExpObj, SmallFunctionPanle;
    // The small function menu's backdrop: up only while the menu is open.
    engine::Ref<engine::GameObject> SmallFunctionMask;
    // The online-experience notice: its line, the VIP line and their grid.
    engine::Ref<UILabel> OnlineExpInfo, OnlineExpVipInfo;
    engine::Ref<UIGrid> OnlineExpGrid;
    // The fetch-water collect bar's action, made once and kept.
    std::function<void()> _getWaterAction;
    engine::Ref<UISprite> ModeBtn;
    virtual void SetAutoGame(bool _isAuto);
    virtual void StartAutoGame();
    // The auto-play button's toggle with its click sound; virtual so that world code (a tap on a
    // gather point) reaches it.
    virtual void OnClickAutoGame();
    bool CheckShowOnlineExpMap() const;
    void OnAutoGameChange(bool bAuto);
    void OnClickRideUPorDown();
    void OnClickState();
    void OnResetCamera();
    void OnShowAllBtn();
    // The block button: no behaviour of its own, a patch point a hot-fix script fills.
    void OnClickPingBi();
    void OnClickMode();
    // The small function panel's photo and unstuck buttons.
    void OnClickPhoto();
    void OnClickFree();

    // ---- the frame step's own small watchers (Pad_MainGUIFrame.cpp) ----
    int _luckyendtime = 0, _otherChatPoint = 0, _clanChatPoint = 0;
    int64_t _zeroBuyEnd = 0;  // seconds; past 2038 too
    float _time = 0, lastUpdateTextTime = 0;
    bool _pvpStartWait = false;
    engine::Vector3 pos;
    engine::Ref<UILabel> LuckBagTime, ZeroBuyTime, OtherChatLab, ClanChatLab, mapPos;
    engine::Ref<engine::GameObject> VoiceAnim, MarryChairBtn;
    // The marriage chair's button: a seated player leaves the chair.
    void RemoveDoMarry();
    void ShowOtherChatEffect();
    void ShowClanChatEffect();
    void ShowTreatureEffect();
    void UpdateLuckyBag();
    void UpdatePlayerPosition();
    void UpdateZeroBuyEnd();
    void SetZeroBuyEnd(int64_t time, int type);

    // ---- boss bar (Pad_MainGUIBossBar.cpp); its nodes are found under the panel at first use ----
    engine::Ref<engine::GameObject> BossHpContent, BossAnger, BossArmarGo;
    engine::Ref<UILabel> BossName, BossLvl, BossBloodNum, hpNum, BossBelong, BossAngerLabel;
    engine::Ref<UISprite> BossIcon, BossHpSpite, BossHpSpiteNext, BossHpShadow, BossHpShadow2;
    engine::Ref<TweenScale> hpNumTween;
    engine::Ref<UISlider> BossArmarSlider;
    int _hpNumber = 0, _tempHp = 0, _tempCnt = 0;
    std::string _tempHpColor;
    bool _isShowShadow = false, _isNextHp = false, isShowBossHp = false;
    float _showShadowLength = 0, _showShadowSpeed = 0, _showShadowSpeed2 = 0;
    virtual void SetBossHpData(const std::string& guid, const std::string& name, const std::string& headName, int hp,
                               int hpMax, int lvl, int hpNumber);
    virtual void ShowBossHp(const std::string& guid, bool isShow, int hp, int hpMax);
    virtual void UpdateBossHp(const std::string& fightid, int hp, int hpMax);
    virtual void ShowBossFhValue(bool isFhValue, int fhValue, int maxFhValue);
    void UpDateBossHp();
    void UpDateHpShadow();
    void SetSingleMapBossHpPos();
    void hpLogic(int maxhp, int hp);
    void BossAngerFunction(const std::string& guid);
    void OnClickLeaveWorldBossMapBtn();
    void OpenAuctionPanel();

    // ---- skill area (Pad_MainGUISkillArea.cpp) ----
    std::vector<engine::Ref<TweenPosition>> HideSKillEffects, MakeSkillEffects;
    engine::Ref<engine::GameObject> CancelArea, CancelTips, CancelLab;
    engine::Ref<UISprite> CancelAreaSprite;
    // The touch holding an aimed skill button (its screen position is read), none when unknown.
    int fingerId = -1;
    bool hasFinger = false;
    std::function<void(int)> OnCancelStateChange;
    void UpdateSkillState();
    void CheckSkillCancel();
    void ResetRightSkillPanel();
    void OnClickSkillChange();
    void HideShowMakeSkill(bool isShow);
    void HideShowSkillNormal(bool isShow);
    void ReleaseSkillNoMake(bool isMakeUp);
    void MoveOutOrBackMakeSkill(bool isShow);
    void PartnerSKillPanel();
    bool IsCriSkill(const engine::Ref<engine::GameObject>& target);
    // The debug keys: Q opens the dice game, O asks for the surroundings again.
    void Test();

    // ---- chat box (Pad_MainGUIChatBox.cpp) ----
    engine::Ref<engine::GameObject> ChatBig, ChatSettingPanel;
    engine::Ref<UITable> ChatTableBig;
    engine::Ref<UIScrollView> ChatScrollView, ChatScrollViewBig;
    engine::Ref<UIProgressBar> ChatScrollBar, ChatScrollBarBig;
    engine::Ref<engine::Transform> ChatApp;
    std::vector<engine::Ref<UIToggle>> ChannelSettingTogs;
    engine::Ref<UILabel> VoiceChose1, VoiceChose2;
    void OnClickChatArrow();
    void OnClickChatSet();
    void OnClickConfirmChatSet();
    void UpdateVoiceChose();
    void ChangeVoiceChose(engine::Ref<engine::GameObject> go);
    void PressVoiceChose(engine::Ref<engine::GameObject> go, bool ispress);

    // ---- escort buttons, treasure hunt, familiarity bar, bottom tips (Pad_MainGUIBars.cpp) ----
    engine::Ref<UIButton> RecruitBtn;
    engine::Ref<UILabel> RecruitBtnLab, TanBaoTitle, TanBaoDes, FamiliarProLab, FamiliarDes;
    engine::Ref<engine::GameObject> TanBaoBg, TransformFamiliar;
    engine::Ref<UISprite> FamiliarPro;
    bool isRecruit = false;
    int TimeRecruit = 0;
    float cacheTime = 0;
    void OnClickYaBiaoMoveCar();
    void OnClickYaBiaoHelp();
    void OnClickYaBiaoMoveNpc();
    void OnClickYaBiaoCancel();
    void YaBiaoHelpTimeUpdate();
    static std::string GetTanBaoDes(const T_base_daily_task& config, const PlayerTaskData& task);
    void OnClickTanBaoBtn();
    void UpdateTransformFamiliar(bool needeffect);
    void OnClickCloseFamiliar();
    // ---- teleport bar and quick transfer ----
    // The map last opened on the world-map panel (set by that panel), 0 for none.
    int mapId = 0;
    // The tracked task's target the quick-transfer icon takes the player to.
    // The task record the icon's tap pays for, kept as a copy: the task lists and the auto-play act
    // that handed it over may let theirs go before the tap (the tap reads the live entry while the
    // lists hold it).
    std::shared_ptr<const PlayerTaskData> _transferPtd;
    const T_base_game_task* _transferGameTask = nullptr;
    const T_base_daily_task* _transferDailyTask = nullptr;
    // A copy of the guild task record as it was posted: the poster's own record may be gone by the tap.
    std::shared_ptr<const Com::Message::GuildTaskMsg> _transferGuildPtd;
    const T_base_guild_task* _transferGuildTask = nullptr;
    // An NPC walk's paid jump: the walk to run and the NPC it goes to.
    std::function<void()> _transferAction;
    int _transferNpcId = 0;
    void SendBuyTransfer(bool needCheck);
    // ---- bottom tip icons and activity task entries ----
    // The tip cells in display order (at least five) and the row that holds them.
    std::vector<engine::Ref<tempTipIcon>> TipsAllIcon;
    engine::Ref<UIGrid> BottomTipList;
    void UpdateExtMissionItem(const std::string& activityName, const std::string& msg, const std::string& Link,
                              int ActivityID);
    // Finds the nodes of the boss bar, skill area, chat box and bars under the panel (once).
    void BindBarNodes();
    bool barNodesBound_ = false;

private:
    friend struct Pad_MainGUIAccess;
    void SkillPadStart();
    void RefreshStrongerFightValues();
    void HideMapPanel();
    static void PlayPersistSound(const std::string& name);
    static void PlaySound(const std::string& name);
    static void InitLoadObjDelayed();
    // The game's ShowLoadObj routine: InitLoadObj starts it, each frame fills the bar.
    bool EndTransferBar();
    // The collect bar's per-frame count-down.
    void UpDataCollectTime();
    static void SendSetDisable(bool disable);
    engine::Routine ShowLoadObjSteps();
    engine::RoutineHandle loadRoutine_;
    std::shared_ptr<CamSmChangeViewParam> _normalView, _defaltCameraView;
    bool canHideShown_ = true;
    void FinishFreeCollect();
    engine::Ref<engine::Transform> collectPos_;
    engine::Ref<engine::Transform> _namePos;  // the collect monster's head information
    bool freeCollecting_ = false;
    float freeCollectStart_ = 0;

    std::vector<std::shared_ptr<BuffItem>> _buffItemList;
    std::vector<std::shared_ptr<BuffSkill>> _buffSkillList;
    std::shared_ptr<BuffState> _vipBuff, _beiDongSkillBuff;
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
    inline static Pad_MainGUI* s_instance = nullptr;
};
