#pragma once
// The NPC dialog panel (its object is "Pad_Npc"): the talk lines of a task the player hands in
// here (a reward view first when the task has one), the NPC's own talk with its function buttons,
// a war letter's invitation, the lines of a cut-scene, and the camera turned onto the NPC while
// it is open.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class CamNpcFollowParam;
class CamSmChangeViewParam;
class GuiModelBag;
class TweenScale;
class UIGrid;
class UILabel;
class UITexture;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_npc;

enum class NpcFunType : int32_t { NPC_NORMAL = 0, NPC_DO_MISSION = 1, NPC_DAILYMISSION = 2, NPC_FISH = 3 };

enum class PadNPCEvents : uint16_t {
    Initial = 39283,
    GetResources = 39284,
    SetNextTask = 39285,
    OpenNPCFunOne = 39286,
    OpenNPCFunTwo = 39287,
    OpenNPCFunFour = 39288,
    Type4UpdateData = 39289,
    Type4OnPlayerJoin = 39290,
    HandleShangHuaTimes = 39291,
    MaxValue = 39301,
};

class pad_npc : public PadBase, public NpcTalkCalls {
public:
    // A war letter that can be entered at an NPC: the dialog copies these two numbers.
    struct WarLetter {
        int32_t NpcId = 0;
        int32_t InstanceId = 0;
    };

    // The war-letter data's letter for an NPC (the trials home sets it); none while unset.
    static inline std::function<std::optional<WarLetter>(int npcId)> GetCanEnterWarLetterInstance;
    // Resumes the cut-scene the dialog paused, and whether a task's cut-scene plays (the
    // timeline home sets both).
    static inline std::function<void()> ResumeTimeline;
    static inline std::function<bool()> PlaysTaskTimeline;

    pad_npc();
    ~pad_npc() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;

    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    // A talk shown at the bottom first hides the main-screen parts, the title bar and the
    // head names, then shows the dialog.
    void ShowPad(bool isShow, NpcTalkType type) override;
    void OnOpenTimelineTalk(int modleid, const std::string& str) override;

    void OpenNPCFun(int npcid, NpcTalkType talkType, int id, NpcFunType funType);
    void CheckNPCMission(int npcid);
    void OpenNpcTalk(uint32_t npcid);
    void OnOpenNpcTalk(uint32_t npcid, NpcFunType funType);
    void ShowTalkNpc(uint32_t NpcId);
    void OpenNpcMission(uint32_t npcid, const T_base_game_task* taskConfig, const T_base_daily_task* dtaskConfig,
                        int subState, int dsubState);
    void OnOpenNpcMission(uint32_t npcid, const T_base_game_task* taskConfig, const T_base_daily_task* dtaskConfig,
                          int subState, int dsubState);
    void OpenWarNpcTalk(const WarLetter& letter);
    void SetNextTask(const std::string& NextTaskUrl);
    void HandleShangHuaTimes();
    void OnClickOk();
    void OnClickBg(engine::Ref<engine::GameObject> go);
    void OnClickClose();
    // The info tip on the NPC: its name, its detail text and a row per function link.
    void OnClickNpcInfo();
    void UpdateTalkData();
    void AdjustNextbtnState(engine::Ref<UILabel> label, int state, int statetype);
    void SetMissionReward();
    void SetMisDescAndTitle(const std::string& text);
    void SetMode(int style);
    void AddModeToPanel();
    void ShowCharModel();
    void SetCamRot(bool isLookAtNpc);
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ClickNpcBtn();

    // The function buttons.
    void SetNpcTalkBtnData(const T_base_npc& npcData);
    void CreateTempButton(int count);
    void UpdateBtnPos();
    // The text of one button (empty for a link id that is no number or has no row).
    std::string LinkButtonText(const std::string& linkId, const T_base_npc& npcData) const;

    // The link the dialog follows when it closes (the panel it replaced); PadBase writes it.
    static std::string& NpcCallbackUrl();

    // Set by the template.
    engine::Ref<UITexture> mainBg;
    engine::Ref<engine::GameObject> Type1;
    engine::Ref<UILabel> npcName;
    engine::Ref<UILabel> _desc;
    engine::Ref<UILabel> _btn_ok_text;
    // The full-screen click area; a cut-scene's combo talk takes its click over.
    engine::Ref<engine::GameObject> bg;
    engine::Ref<GuiModelBag> NpcModePanel;
    engine::Ref<engine::GameObject> btn_getaward2;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> TempGuiBagItem;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<engine::GameObject> TempButton;
    engine::Ref<UIGrid> ArrBtnGrid;
    engine::Ref<TweenScale> BtnFrameScale;

    // State, in the game's order.
    uint32_t _curNpcId = 0;
    uint32_t _curMisId = 0;
    uint32_t _curDailyMisId = 0;
    int32_t _btn_state = 0;
    int32_t _btn_dstate = 0;
    bool IsTalkEnd = true;
    bool HaveReward = false;
    std::vector<std::string> TalkList;
    int32_t CurrentTalkIndex = 0;
    std::string MissionReward;
    bool isTimelineTalking = false;
    bool _isWarLetterMis = false;
    int32_t _warLetterInstance = 0;
    const T_base_npc* NowNpcConf = nullptr;
    float _autoSkipTime = 0;
    int32_t _autoSkipCD = 3;
    int32_t oldNpcid = 0;
    std::vector<engine::Ref<engine::GameObject>> CurBtnList;

    // The camera turned onto the NPC and the way back.
    bool isLookingAtNpc = false;
    std::shared_ptr<CamNpcFollowParam> preNpcParam;
    float dis = 15;
    std::string quaternionStr;
    engine::Vector3 Testsun3{0, 0.36f, 10.4f};
    // The camera rig's normal view as it last left the view in front of the character.
    std::shared_ptr<CamSmChangeViewParam> padBaseParam;

    // What the dialog shows now, as the dump and the cut-scene read it.
    NpcTalkType talkType = NpcTalkType::TALK_TYPE_DOWN;
    int talkModelId = 0;
    std::string talkText;
    // Whether the talk is a finished one without reward (timeline talks).
    bool talkFinished = false;

    static constexpr engine::Vector3 kBtnPosWithReward{-55, -290, 0}, kBtnPos{-55, -235, 0};
    static constexpr uint32_t kCullTaskTimeline = 0xEFFEFDFFu, kCull = 0xEFFEF9FFu;
    static constexpr int kPlayerLayer = 8;

private:
    void SpeakerNpc();
    void SpeakerPlayer();
    void PlayVoice(const std::vector<std::string>& fields, bool replace);
    void StartNpcTalkTimer();
    bool TaskPending() const;
    bool DailyPending() const;
    void ShowButtonFrame(bool show);
    // The main camera's mask found when the dialog was enabled (given back when it closes).
    std::optional<int> savedCullingMask_;
};
