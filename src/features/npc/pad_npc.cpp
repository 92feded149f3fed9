/*
 * Runs the NPC dialog from opening to the last press of OK. OpenNPCFun and CheckNPCMission choose
 * between a task's lines, an invitation to an instance and a plain talk; the chosen path fills in
 * speaker, model, text and OK label. OnClickOk then reads the state they left (IsTalkEnd,
 * HaveReward, the task ids and button states) to step a line, show rewards, submit or close.
 * OnEnable resets the talk and OnDisable the task ids, so talk state has to be filled in after the
 * pad is shown. SetCamRot turns the camera to the NPC and back.
 */
#include "features/npc/pad_npc.h"

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "features/instance/CServicesInstance.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/NpcManager.h"
#include "world/player/AutoGameManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The quoted names are the binding keys and may differ from the members: npcName is bound as
// "_npcName". Renaming a key would cut the link to whatever uses it.
CORV_TYPE(pad_npc, PadBase, Field("mainBg", &pad_npc::mainBg), Field("Type1", &pad_npc::Type1),
          Field("_npcName", &pad_npc::npcName), Field("_desc", &pad_npc::_desc),
          Field("_btn_ok_text", &pad_npc::_btn_ok_text), Field("bg", &pad_npc::bg),
          Field("NpcModePanel", &pad_npc::NpcModePanel), Field("btn_getaward2", &pad_npc::btn_getaward2),
          Field("Next", &pad_npc::Next), Field("RewardGrid", &pad_npc::RewardGrid),
          Field("TempGuiBagItem", &pad_npc::TempGuiBagItem), Field("CloseBtn", &pad_npc::CloseBtn),
          Field("TempButton", &pad_npc::TempButton), Field("ArrBtnGrid", &pad_npc::ArrBtnGrid),
          Field("BtnFrameScale", &pad_npc::BtnFrameScale), Method("OnClickOk", &pad_npc::OnClickOk),
          Method("OnClickClose", &pad_npc::OnClickClose), Method("ClickNpcBtn", &pad_npc::ClickNpcBtn),
          Method("OnClickNpcInfo", &pad_npc::OnClickNpcInfo));

namespace {

constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kShowMainGuiOther = MainGuiEvents::ChangeAlpha;
constexpr uint16_t kShowTitleChangeAlpha = 39039;
constexpr int kNpcTypeCopyMap = 20;
constexpr int kDailyTypeWeekRun = 11;
constexpr const char* kVoiceChannel = "NpcDialog";

// The template may leave a part unset, so this helper and SetText skip a null reference instead of
// making each caller test for it.
void Show(const Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
void SetText(const Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Null when the table is not loaded, so callers test one pointer for both a missing table and a
// missing row.
const T_base_npc* NpcRow(uint32_t id) {
    const auto* t = LoadConfigManager::NpcContainer;
    return t ? t->dict.Get(int32_t(id)) : nullptr;
}

// Null until the player's components are initialised; SetCamRot does nothing before that.
PlayController* ReadyPlayer() {
    PlayController* p = PlayController::Instance();
    return p && p->IsCompInitialed_get() ? p : nullptr;
}

// The OK label of a submit state.
std::string OkLabel(int state) {
    // State 1 is also the value TaskPending and DailyPending look for. Values without a case, 0
    // among them, get the closing text.
    switch (state) {
        case 1: return "点击继续";
        case 2: return "接受";
        case 3: return "下一步";
        case 4: return "进入副本";
        default: return "点击关闭";
    }
}

// Two separate switches cover the heads: a flag on the display instance, if there is one, and a
// static flag on the text effects. Both have to change together.
void HideHeads(bool hide) {
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->HideAllName = hide;
    HeadTextEffectManager::HideAll = hide;
}

std::string RotationText(engine::Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }

}  // namespace

// Hands out the shared string itself, not a copy, so ShowPad can take the link out and empty it.
std::string& pad_npc::NpcCallbackUrl() {
    CORV_HOTFIX_HOOK(std::string&, "__pad_npc__get_NpcCallbackUrl_String__Delegate", nullptr);
    return PadHost::NpcCallbackUrl;
}

pad_npc::pad_npc() = default;
pad_npc::~pad_npc() = default;

void pad_npc::Awake() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__Awake_Void__Delegate", this);
    PadBase::Awake();
    if (mainBg) LoadTextrue("npcdi", mainBg, true);
    if (bg) UIEventListener::Get(bg)->onClick = [this](Ref<engine::GameObject> go) { OnClickBg(go); };
}

// Puts the talk back to a single finished line without reward. The task ids are left alone on
// purpose: OpenNpcMission sets them before it shows the pad, and clearing them here would lose the
// task.
void pad_npc::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadNPCEvents>();
    CurrentTalkIndex = 0;
    IsTalkEnd = true;
    HaveReward = false;
    if (RewardGrid) RewardGrid->gameObject()->SetActive(false);
    MissionReward.clear();
    _warLetterInstance = 0;
    _isWarLetterMis = false;
    Show(CloseBtn, false);
    Show(btn_getaward2, false);
    // Other players, particles and pets leave the view while the dialog shows, monsters too
    // unless a task's cut-scene plays.
    if (FreeLookCam* rig = FreeLookCam::Instance())
        if (Ref<engine::Camera> cam = rig->camera()) {
            // Saved only when nothing is held yet. A second enable without a disable between would
            // otherwise store the narrowed mask, and the hidden layers would never come back.
            if (!savedCullingMask_) savedCullingMask_ = cam->cullingMask;
            const bool taskTimeline = PlaysTaskTimeline && PlaysTaskTimeline();
            // The constants hold the layers to keep, since the AND clears each bit they lack and
            // adds none.
            cam->cullingMask = int(unsigned(cam->cullingMask) & (taskTimeline ? kCullTaskTimeline : kCull));
        }
}

void pad_npc::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // With both ids at 0, TaskPending and DailyPending are false whatever button state is left
    // over, so the next talk cannot submit this one's task.
    _curMisId = 0;
    _curDailyMisId = 0;
    Show(Type1, false);
    PadHost::SetIsShowApp(false);
    // Undoes the two alpha messages that ShowPad sent with false when the lower talk opened.
    PostUi(kShowMainGuiOther, true);
    PostUi(kShowTitleChangeAlpha, true);
    // The layers taken off the main camera come back with the mask as it was found.
    if (savedCullingMask_) {
        if (FreeLookCam* rig = FreeLookCam::Instance())
            if (Ref<engine::Camera> cam = rig->camera()) {
                // The player's bit comes from the current mask, not the saved one, because
                // SetCamRot switches that layer by itself. If the saved mask had the player
                // visible but the layer is off now, it stays off.
                const unsigned player = unsigned(cam->cullingMask) & (1u << kPlayerLayer);
                cam->cullingMask = int((unsigned(*savedCullingMask_) & ~(1u << kPlayerLayer)) | player);
            }
        // Emptied so that the next OnEnable records the mask afresh.
        savedCullingMask_.reset();
    }
}

void pad_npc::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
}

void pad_npc::Update() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__Update_Void__Delegate", this);
    // Zero or less means no skip is armed. With 0.01 left and a frame of 0.016 the count falls to
    // -0.006, is set to 0 and presses OK once.
    if (_autoSkipTime <= 0) return;
    _autoSkipTime -= engine::Time().deltaTime();
    // Cleared before the press, so the next line's skip that the press starts stays armed.
    if (_autoSkipTime <= 0) {
        _autoSkipTime = 0;
        OnClickOk();
    }
}

// A gate for ProcessEvent, which drops the message on false; the body here lets each one pass.
bool pad_npc::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__pad_npc__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, msg);
    return true;
}

void pad_npc::ClickNpcBtn() { CORV_HOTFIX_HOOK(void, "__pad_npc__ClickNpcBtn_Void__Delegate", this); }

// Messages are dropped while the dialog is hidden, so these events only steer a dialog that is
// already open. Each payload is checked by a cast before use, since the id alone does not prove
// its type.
void pad_npc::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ProcessEvent_MsgBase_Void__Delegate", this, msg);
    if (!IsShow() || !OnBeforeProcessEvent(msg)) return;
    switch (PadNPCEvents(msg.msgId)) {
        case PadNPCEvents::SetNextTask:
            if (auto* h = dynamic_cast<MsgOneParam<std::string>*>(&msg)) SetNextTask(h->Data());
            break;
        // The short form fills in an ordinary talk with task id 0; OpenNPCFun reads the talk type
        // and the id only for daily missions.
        case PadNPCEvents::OpenNPCFunOne:
            if (auto* h = dynamic_cast<MsgOneParam<int>*>(&msg))
                OpenNPCFun(h->Data(), NpcTalkType::TALK_TYPE_DOWN, 0, NpcFunType::NPC_NORMAL);
            break;
        case PadNPCEvents::OpenNPCFunFour:
            if (auto* h = dynamic_cast<MsgFourParam<int, NpcTalkType, int, int>*>(&msg))
                OpenNPCFun(h->Data(), h->DataTwo(), h->DataThree(), NpcFunType(h->DataFour()));
            else
                engine::LogErrorF("pad_npc: event {} without its four values", msg.msgId);
            break;
        case PadNPCEvents::HandleShangHuaTimes: HandleShangHuaTimes(); break;
        default: break;
    }
}

// Opening stops the player's AI. Closing turns the camera back, follows a waiting link and lets
// the heads show again, in that order.
void pad_npc::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (isShow) {
        if (PlayController* p = PlayController::Instance())
            if (AImgr* ai = p->aiMgr()) ai->stop();
        return;
    }
    if (isLookingAtNpc) SetCamRot(false);
    GUIManager* gui = GUIManager::Instance();
    // The link is kept, not dropped, while the tutorial panel shows or IsNpcClosePanel is off; a
    // later close can still follow it.
    if (!NpcCallbackUrl().empty() && IsNpcClosePanel && !(gui && gui->GetPanelIsShowByName("pad_tutorial"))) {
        isSetNpcParam = false;
        // Taken out and emptied before it is followed: a link that closes this dialog again would
        // come back here and must find nothing to repeat. A moved-from string has no promised
        // content, hence the explicit clear.
        const std::string url = std::move(NpcCallbackUrl());
        NpcCallbackUrl().clear();
        PadHost::Linkfun(url, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    }
    HideHeads(false);
}

// Clears the screen for the lower talk before the pad is shown. Other talk types, and each call
// that hides, pass straight on to the one-argument ShowPad.
void pad_npc::ShowPad(bool isShow, NpcTalkType type) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowPad_Boolean_NpcTalkType_Void__Delegate", this, isShow, type);
    talkType = type;
    if (type == NpcTalkType::TALK_TYPE_DOWN && isShow) {
        PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, false, nullptr);
        Show(Type1, true);
        PostUi(kShowMainGuiOther, false);
        PostUi(kShowTitleChangeAlpha, false);
        if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(false);
        HideHeads(true);
    }
    ShowPad(isShow);
}

void pad_npc::OpenNPCFun(int npcid, NpcTalkType type, int id, NpcFunType funType) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OpenNPCFun_Int32_NpcTalkType_Int32_NpcFunType_Void__Delegate", this, npcid,
                     type, id, funType);
    // Shown first because OnEnable resets the talk; anything filled in earlier would be wiped.
    if (!IsShow()) ShowPad(true);
    switch (funType) {
        case NpcFunType::NPC_FISH: OnOpenNpcTalk(uint32_t(npcid), NpcFunType::NPC_FISH); break;
        case NpcFunType::NPC_DAILYMISSION: {
            const T_base_daily_task* daily = MissionData::DailyTaskRow(id);
            // The pad is already open at this point, so a missing row has to close it again or an
            // empty dialog would stay.
            if (!daily) {
                engine::LogErrorF("pad_npc: no daily task {}", id);
                ShowPad(false);
                return;
            }
            _curDailyMisId = uint32_t(id);
            ShowPad(true, type);
            // Daily state 1 together with the id set above makes DailyPending true, so OK goes on
            // to the reward or the submission.
            OnOpenNpcMission(uint32_t(npcid), nullptr, daily, 0, 1);
            break;
        }
        case NpcFunType::NPC_NORMAL:
            CheckNPCMission(npcid);
            // Comes after the check, because the talk paths set _curNpcId there and SetCamRot
            // finds the NPC by it.
            SetCamRot(true);
            break;
        default: break;
    }
}

// Picks the talk: a task or daily task in state 1 opens its lines, one in another state gives the
// plain talk, and an invitation is looked for only when the NPC has neither. With sub 0 and dsub
// 1, for instance, the mission talk opens.
void pad_npc::CheckNPCMission(int npcid) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__CheckNPCMission_Int32_Void__Delegate", this, npcid);
    const T_base_npc* row = NpcRow(uint32_t(npcid));
    if (row && !row->SOUND_ID.empty())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlayPersistSoundWithName(kVoiceChannel, row->SOUND_ID, false, false);
    const T_base_game_task* task = nullptr;
    const T_base_daily_task* daily = nullptr;
    int32_t sub = 0, dsub = 0;
    // Fills all four variables by reference; the null pointers and zeros above stand for no task.
    MissionData::Instance().first_mis_npc(npcid, task, daily, sub, dsub);
    if (task || daily) {
        if (sub == 1 || dsub == 1)
            OpenNpcMission(uint32_t(npcid), task, daily, sub, dsub);
        else
            ShowTalkNpc(uint32_t(npcid));
        return;
    }
    // The hook may be unset, which counts as no invitation.
    std::optional<WarLetter> letter = GetCanEnterWarLetterInstance ? GetCanEnterWarLetterInstance(npcid) : std::nullopt;
    if (letter)
        OpenWarNpcTalk(*letter);
    else
        ShowTalkNpc(uint32_t(npcid));
}

void pad_npc::ShowTalkNpc(uint32_t NpcId) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowTalkNpc_UInt32_Void__Delegate", this, NpcId);
    const T_base_npc* row = NpcRow(NpcId);
    if (!row) {
        engine::LogErrorF("pad_npc: no NPC row {}", NpcId);
        return;
    }
    // This type shows the pad under its own talk type and gets neither text nor model here.
    if (row->TYPE == kNpcTypeCopyMap) {
        ShowPad(true, NpcTalkType::TALK_TYPE_COPYMAP);
        return;
    }
    OpenNpcTalk(NpcId);
}

void pad_npc::OpenNpcTalk(uint32_t npcid) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OpenNpcTalk_UInt32_Void__Delegate", this, npcid);
    _curNpcId = npcid;
    ShowPad(true, NpcTalkType::TALK_TYPE_DOWN);
    OnOpenNpcTalk(_curNpcId, NpcFunType::NPC_NORMAL);
}

// Fills a dialog that is already open and never shows it itself, which lets HandleShangHuaTimes
// refresh the talk in place.
void pad_npc::OnOpenNpcTalk(uint32_t npcid, NpcFunType funType) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnOpenNpcTalk_UInt32_NpcFunType_Void__Delegate", this, npcid, funType);
    NowNpcConf = NpcRow(npcid);
    // On an unknown id the old name, text and label stay on screen, while NowNpcConf is null and
    // SpeakerNpc does nothing.
    if (!NowNpcConf) {
        engine::LogErrorF("pad_npc: no NPC row {}", npcid);
        return;
    }
    SetText(npcName, Text("NpcName", std::to_string(NowNpcConf->NPC_ID)));
    ShowButtonFrame(true);
    SetNpcTalkBtnData(*NowNpcConf);
    SetMode(NowNpcConf->STYLE);
    SetMisDescAndTitle(Text("NpcChat", std::to_string(NowNpcConf->NPC_ID)));
    // The label outlives the talk: a task's "接受" must not stay on a talk that only closes.
    // State 0 reads "点击关闭"; type 2 keeps both task states as they are.
    AdjustNextbtnState(_btn_ok_text, 0, 2);
    IsTalkEnd = true;
    HaveReward = false;
}

void pad_npc::HandleShangHuaTimes() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__HandleShangHuaTimes_Void__Delegate", this);
    OnOpenNpcTalk(_curNpcId, NpcFunType::NPC_NORMAL);
}

void pad_npc::OpenNpcMission(uint32_t npcid, const T_base_game_task* taskConfig, const T_base_daily_task* dtaskConfig,
                             int subState, int dsubState) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OpenNpcMission_UInt32_T_base_game_task_T_base_daily_task_Int32_Int32_Void__Delegate",
                     this, npcid, taskConfig, dtaskConfig, subState, dsubState);
    if (taskConfig) _curMisId = uint32_t(taskConfig->GAME_TASK_ID);
    // A daily task of type 1 or 2 does not record its id. With the id at 0, DailyPending is false
    // even in state 1, so OK closes the talk instead of submitting.
    if (dtaskConfig && dtaskConfig->TYPE != 1 && dtaskConfig->TYPE != 2) _curDailyMisId = uint32_t(dtaskConfig->DAILY_TASK_ID);
    _curNpcId = npcid;
    ShowPad(true, NpcTalkType::TALK_TYPE_DOWN);
    OnOpenNpcMission(npcid, taskConfig, dtaskConfig, subState, dsubState);
}

// Loads the lines and rewards of the task and shows the first line. Lines are separated by ';' and
// their fields by '_': in "1_v05_Hello" the 1 makes the player speak, v05 is the voice and Hello
// the text. If both rows are given, the task's lines replace the daily ones.
void pad_npc::OnOpenNpcMission(uint32_t npcid, const T_base_game_task* taskConfig, const T_base_daily_task* dtaskConfig,
                               int subState, int dsubState) {
    CORV_HOTFIX_HOOK(void,
                     "__pad_npc__OnOpenNpcMission_UInt32_T_base_game_task_T_base_daily_task_Int32_Int32_Void__Delegate",
                     this, npcid, taskConfig, dtaskConfig, subState, dsubState);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (dtaskConfig) {
        TalkList = config::SplitKeep(Text("DailyMissionChat", std::to_string(dtaskConfig->DAILY_TASK_ID)), ';');
        if (!dtaskConfig->REWARD_INFO.empty()) {
            HaveReward = true;
            MissionReward = dtaskConfig->REWARD_INFO;
        }
        // Arms the automatic press for the first line; UpdateTalkData arms it again for each line
        // after that.
        if (dtaskConfig->TYPE == kDailyTypeWeekRun && role && role->isVip()) _autoSkipTime = float(_autoSkipCD);
    }
    if (taskConfig) {
        TalkList = config::SplitKeep(Text("MissionDesc", std::to_string(taskConfig->GAME_TASK_ID)), ';');
        if (!taskConfig->REWARD_INFO.empty()) {
            HaveReward = true;
            MissionReward = taskConfig->REWARD_INFO;
        }
    }
    const std::vector<std::string> fields = config::SplitKeep(TalkList.empty() ? std::string() : TalkList[0], '_');
    NowNpcConf = NpcRow(npcid);
    // A single line is spoken by the NPC whatever its first field says, and IsTalkEnd keeps its
    // value, true after OnEnable, so the first OK already finishes the talk.
    if (TalkList.size() < 2) {
        SpeakerNpc();
    } else {
        IsTalkEnd = false;
        if (!fields.empty() && fields[0] == "1")
            SpeakerPlayer();
        else
            SpeakerNpc();
    }
    // The last field is the text, so a line without '_' is shown whole.
    SetMisDescAndTitle(fields.empty() ? std::string() : fields.back());
    PlayVoice(fields, true);
    ShowButtonFrame(false);
    if (taskConfig) AdjustNextbtnState(_btn_ok_text, subState, 0);
    // Runs second, so the label shows the daily state when both rows are given; the two states are
    // stored separately.
    if (dtaskConfig) AdjustNextbtnState(_btn_ok_text, dsubState, 1);
    StartNpcTalkTimer();
}

void pad_npc::OpenWarNpcTalk(const WarLetter& letter) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OpenWarNpcTalk_WarLetter_Void__Delegate", this, letter);
    _curNpcId = uint32_t(letter.NpcId);
    ShowPad(true, NpcTalkType::TALK_TYPE_DOWN);
    // Set after ShowPad, because OnEnable clears the instance id and the invitation flag. Set
    // earlier, they would be lost and OK would merely close the dialog.
    _warLetterInstance = letter.InstanceId;
    NowNpcConf = NpcRow(_curNpcId);
    if (NowNpcConf) {
        SetText(npcName, Text("NpcName", std::to_string(NowNpcConf->NPC_ID)));
        ShowButtonFrame(true);
        SetNpcTalkBtnData(*NowNpcConf);
        SetMode(NowNpcConf->STYLE);
    }
    SetMisDescAndTitle(Text("WarLetter", "PleaseEnter"));
    AdjustNextbtnState(_btn_ok_text, 4, 2);  // its OK enters the letter's instance
    IsTalkEnd = true;
    HaveReward = false;
    _isWarLetterMis = true;
}

void pad_npc::OnOpenTimelineTalk(int modleid, const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnOpenTimelineTalk_Int32_String_Void__Delegate", this, modleid, str);
    talkModelId = modleid;
    SetMode(modleid);
    SetMisDescAndTitle(str);
    IsTalkEnd = true;
    HaveReward = false;
    talkFinished = true;
    // Without a bound text label the line goes to a child named "Talk", if there is one with a
    // label.
    if (!_desc)
        if (Ref<engine::Transform> t = transform()->Find("Talk"))
            if (Ref<UILabel> label = t->gameObject()->GetComponent<UILabel>()) label->SetText(str);
}

void pad_npc::SetNextTask(const std::string& NextTaskUrl) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetNextTask_String_Void__Delegate", this, NextTaskUrl);
    // Takes the link between "url=" and the next ']': "url=shop]Go" gives "shop". If no ']'
    // follows, find returns npos and the rest of the string is used. The dialog closes whether or
    // not a link was found.
    const size_t at = NextTaskUrl.find("url=");
    if (at != std::string::npos) {
        std::string link = NextTaskUrl.substr(at + 4);
        link = link.substr(0, link.find(']'));
        if (!link.empty()) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    }
    ShowPad(false);
}

// True only when a task id is held and its button state is 1; the state alone may be left from an
// earlier talk.
bool pad_npc::TaskPending() const {
    CORV_HOTFIX_HOOK(bool, "__pad_npc__TaskPending_Boolean__Delegate", this);
    return _curMisId != 0 && _btn_state == 1;
}
bool pad_npc::DailyPending() const {
    CORV_HOTFIX_HOOK(bool, "__pad_npc__DailyPending_Boolean__Delegate", this);
    return _curDailyMisId != 0 && _btn_dstate == 1;
}

// One press takes one step. An invitation goes first; then a finished talk shows its reward,
// submits or closes; an unfinished one moves to the next line. A task with a reward needs two
// presses at the end: the first shows it and SetMissionReward clears HaveReward, the second finds
// the flag off and submits.
void pad_npc::OnClickOk() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnClickOk_Void__Delegate", this);
    _autoSkipTime = 0;
    if (_isWarLetterMis) {
        // One entry per invitation: the flag goes with the request, so a later OK closes the talk.
        CServicesInstance::SendEnterInstance(_warLetterInstance, 0);
        _warLetterInstance = 0;
        _isWarLetterMis = false;
        return;
    }
    Show(Next, true);
    if (IsTalkEnd) {
        if (TaskPending()) {
            if (HaveReward) {
                SetMissionReward();
                Show(btn_getaward2, true);
                Show(Next, false);
                // Queues another NPC-talk command, so an auto-run can also get past the reward
                // step.
                StartNpcTalkTimer();
                PlayClick();
                return;
            }
            // Sent before the pad closes, since OnDisable sets the id back to 0.
            CServicesTask::SendSubmitTask(int32_t(_curMisId));
        } else if (DailyPending()) {
            if (HaveReward) {
                SetMissionReward();
                Show(btn_getaward2, true);
                Show(Next, false);
                PlayClick();
                return;
            }
            MissionData& missions = MissionData::Instance();
            // The special daily task is not submitted: OK accepts the cached task in its place. A
            // negative SpecialDailyTaskID matches nothing.
            if (missions.SpecialDailyTaskID >= 0 && int32_t(_curDailyMisId) == missions.SpecialDailyTaskID) {
                // With no task cached the press ends here and the dialog stays open.
                if (missions.CacheDailyTask == 0) return;
                CServicesTask::SendAcceptDailyTask(missions.CacheDailyTask, 0);
                ShowPad(false);
                PlayClick();
                return;
            }
            CServicesTask::SendSubmitDailyTask(int32_t(_curDailyMisId), 1);
        } else {
            ShowPad(false);
            PlayClick();
            return;
        }
        Show(btn_getaward2, false);
        ShowPad(false);
    } else if (TaskPending() || DailyPending()) {
        ++CurrentTalkIndex;
        UpdateTalkData();
    } else if (isTimelineTalking) {
        if (ResumeTimeline) ResumeTimeline();
    } else {
        ShowPad(false);
    }
    PlayClick();
}

void pad_npc::OnClickBg(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnClickBg_GameObject_Void__Delegate", this, go);
    OnClickOk();
}

void pad_npc::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnClickClose_Void__Delegate", this);
    ShowPad(false);
    PlayClick();
}

// Shows the line at CurrentTalkIndex. With three lines, the first OK shows index 1 and the second
// index 2, where 2 + 1 equals the size and IsTalkEnd is set; the third OK finishes the talk.
void pad_npc::UpdateTalkData() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__UpdateTalkData_Void__Delegate", this);
    StartNpcTalkTimer();
    // An index outside the list just ends the talk and keeps the last text on screen.
    if (CurrentTalkIndex < 0 || size_t(CurrentTalkIndex) >= TalkList.size()) {
        IsTalkEnd = true;
        return;
    }
    const std::vector<std::string> fields = config::SplitKeep(TalkList[size_t(CurrentTalkIndex)], '_');
    // A line without '_' has a single field and leaves the previous text standing.
    if (fields.size() > 1) SetMisDescAndTitle(fields.back());
    // Only "1" and "0" change the speaker; any other first field keeps the one on screen.
    if (!fields.empty() && fields[0] == "1") SpeakerPlayer();
    if (!fields.empty() && fields[0] == "0") SpeakerNpc();
    PlayVoice(fields, true);
    if (size_t(CurrentTalkIndex) + 1 == TalkList.size()) IsTalkEnd = true;
    const T_base_daily_task* daily = MissionData::DailyTaskRow(int32_t(_curDailyMisId));
    const RoleInfo* role = PlayerManager::characterInfo;
    // OnClickOk set the skip time to 0 before coming here, so each line has to arm it anew.
    if (daily && daily->TYPE == kDailyTypeWeekRun && role && role->isVip()) _autoSkipTime = float(_autoSkipCD);
}

void pad_npc::AdjustNextbtnState(Ref<UILabel> label, int state, int statetype) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__AdjustNextbtnState_UILabel_Int32_Int32_Void__Delegate", this, label, state,
                     statetype);
    SetText(label, OkLabel(state));
    // Type 1 stores a daily task's state and type 0 a task's; another type changes the label
    // alone.
    if (statetype == 1) _btn_dstate = state;
    if (statetype == 0) _btn_state = state;
}

void pad_npc::SetMissionReward() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetMissionReward_Void__Delegate", this);
    if (!MissionReward.empty()) {
        SpeakerNpc();
        SetMisDescAndTitle(Text("npcpanel", "GetAwd"));
        if (RewardGrid) {
            RewardGrid->gameObject()->SetActive(true);
            UtilityTools::AddRewardToGrid(TempGuiBagItem, MissionReward, RewardGrid, true, false, "", false);
        }
        Show(CloseBtn, true);
    }
    // Cleared even when the list was empty. If it stayed set, the next OK would show the reward
    // step again and never submit.
    HaveReward = false;
}

void pad_npc::SetMisDescAndTitle(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetMisDescAndTitle_String_Void__Delegate", this, text);
    // Kept apart from the label, so the current line is known even when no label is bound.
    talkText = text;
    SetText(_desc, text);
}

void pad_npc::SetMode(int style) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetMode_Int32_Void__Delegate", this, style);
    // The same style again keeps the model that is there, which spares a respawn on each line the
    // NPC speaks.
    if (style == oldNpcid) return;
    oldNpcid = style;
    talkModelId = style;
    if (NpcModePanel) NpcModePanel->SpawnNuiModel(NpcModePanel->transform(), style, 250, 0, {}, 0, 0, {});
}

void pad_npc::AddModeToPanel() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__AddModeToPanel_Void__Delegate", this);
    // The player's model replaces the NPC's, so the remembered style is dropped; otherwise SetMode
    // would take the NPC's model as still present when it speaks next.
    oldNpcid = 0;
    if (!NpcModePanel) return;
    Ref<engine::Transform> parent = NpcModePanel->transform()->parent();
    // Hidden until ShowCharModel, passed as the callback below, turns it on again, so the old
    // model is not seen meanwhile.
    if (parent) parent->gameObject()->SetActive(false);
    const RoleInfo* role = PlayerManager::characterInfo;
    PlayController* player = PlayController::Instance();
    ModelEquipInfo look;
    if (player && player->components && player->components->equipModelMgr)
        look = player->components->equipModelMgr->GetRightModelStyle();
    // Job and sex come from the role data whenever it exists, even if no equipment look could be
    // read.
    if (role) {
        look.Job = int32_t(role->CAREER);
        look.Sex = int32_t(role->sex);
    }
    // The player talks without weapons in hand.
    look.LeftWeaponStyle = 0;
    look.RightWeaponStyle = 0;
    NpcModePanel->SpawnGuiCharModel(look, 250, [this] { ShowCharModel(); }, 0, 0);
}

void pad_npc::ShowCharModel() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowCharModel_Void__Delegate", this);
    if (!NpcModePanel) return;
    if (Ref<engine::Transform> parent = NpcModePanel->transform()->parent()) parent->gameObject()->SetActive(true);
}

void pad_npc::SpeakerNpc() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SpeakerNpc_Void__Delegate", this);
    // Without an NPC row the name and model on screen stay as they are.
    if (!NowNpcConf) return;
    SetText(npcName, Text("NpcName", std::to_string(NowNpcConf->NPC_ID)));
    SetMode(NowNpcConf->STYLE);
}

void pad_npc::SpeakerPlayer() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SpeakerPlayer_Void__Delegate", this);
    AddModeToPanel();
    if (const RoleInfo* role = PlayerManager::characterInfo) SetText(npcName, role->name);
}

void pad_npc::PlayVoice(const std::vector<std::string>& fields, bool replace) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__PlayVoice_List_Boolean_Void__Delegate", this, fields, replace);
    // A voice needs at least three fields: "0_v07_Hi" plays v07, while "0_Hi" has only speaker and
    // text. An empty field or "0" means no voice.
    if (fields.size() <= 2 || fields[1].empty() || fields[1] == "0") return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayPersistSoundWithName(kVoiceChannel, fields[1], false, replace);
}

void pad_npc::StartNpcTalkTimer() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__StartNpcTalkTimer_Void__Delegate", this);
    // The delayed action captures nothing, so it can fire after the dialog is gone; the NPC-talk
    // hook presses OK only if the dialog shows at that time.
    TimerManager::Main().doOnce(1000, common::Action([] {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::NpcTalk);
    }));
}

void pad_npc::ShowButtonFrame(bool show) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__ShowButtonFrame_Boolean_Void__Delegate", this, show);
    if (BtnFrameScale) BtnFrameScale->gameObject()->SetActive(show);
}

// Turns the camera onto the current NPC or back to the player. A request to look at an NPC that is
// not found takes the way back as well.
void pad_npc::SetCamRot(bool isLookAtNpc) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetCamRot_Boolean_Void__Delegate", this, isLookAtNpc);
    PlayController* player = ReadyPlayer();
    FreeLookCam* rig = FreeLookCam::Instance();
    if (!player) return;
    NPCController* npc = nullptr;
    if (NpcManager* npcs = NpcManager::Instance()) npc = npcs->GetNpcByNpcId(int32_t(_curNpcId));
    std::shared_ptr<CamNpcFollowParam> view;
    HeadTextEffectManager* heads = HeadTextEffectManager::Instance();
    if (isLookAtNpc && npc && rig) {
        Ref<engine::Transform> npcT = npc->gameObject()->transform();
        // Recorded before the NPC turns to the camera, so the text holds the rotation it had
        // before the talk.
        quaternionStr = RotationText(npcT->rotation());
        npc->LookAtTargePos(rig->transform()->position());
        const engine::Vector3 pivotNow = rig->m_Pivot ? rig->m_Pivot->localPosition() : rig->DefaultPivotLocalPosition;
        // The way back is recorded only on the first turn. Recording it while already looking at
        // the NPC would store the NPC view as the place to return to.
        if (!isLookingAtNpc) {
            const float x = rig->GetM_PivotLoaclRotationX(), y = rig->transform()->localEulerAngles().y;
            // A pivot displaced by another view keeps the earlier way back.
            if (!preNpcParam)
                preNpcParam = std::make_shared<CamNpcFollowParam>(x, y, dis, 1, 0, rig->DefaultPivotLocalPosition, false,
                                                                  &quaternionStr, npc->gameObject());
            else if (engine::Vector3::Distance(pivotNow, rig->DefaultPivotLocalPosition) <= 0.2f)
                preNpcParam->SetParam(x, y, dis, 1, 0, rig->DefaultPivotLocalPosition, false, &quaternionStr,
                                      npc->gameObject());
        }
        // Takes the yaw opposite to the NPC's, so the camera looks at its face: an NPC at 30 gives
        // -150.
        view = std::make_shared<CamNpcFollowParam>(-3, npcT->localEulerAngles().y - 180, dis, 1, 0,
                                                   rig->DefaultPivotLocalPosition + Testsun3, true, &quaternionStr,
                                                   npc->gameObject());
        player->HideMount(false);
        rig->SetTarget(npcT);
        // Hides the player's layer, which could stand between the camera and the NPC; the other
        // branch shows it again.
        rig->SetCullingMask(kPlayerLayer, false);
        player->SetCanShowName(false);
        if (heads) heads->SetHpShowState(player->FighterID, false);
    } else {
        player->SetCanShowName(true);
        if (heads) heads->SetHpShowState(player->FighterID, true);
        if (rig) {
            rig->SetTarget(player->gameObject()->transform());
            // The player leaves the view with the turn onto the NPC and comes back with this one.
            rig->SetCullingMask(kPlayerLayer, true);
        }
        // Null if the camera never turned to an NPC; the check below then leaves the follow state
        // unchanged.
        view = preNpcParam;
    }
    // Checked only now, so the player's name, health display and layer are restored even when
    // there is no view to go back to.
    if (!view || !rig || !rig->camera()) return;
    // Set only once a view change is certain; ShowPad reads it to decide whether the camera has to
    // turn back.
    isLookingAtNpc = isLookAtNpc;
    if (CorvEventFrame::UIManager::instance().isUI) view->TotalTime = 0;
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERANPCFOLLOW, view);
}
