// The main screen's small boxes: the escort box's buttons and its help lock, the treasure-hunt
// box's goal text and taps, the transformation familiarity bar; and the lookup of the nodes of
// the boss bar, skill area, chat box and these boxes under the panel.
#include <string>
#include <type_traits>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_guild_luxian.h"
#include "config/tables/T_base_transform.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/tempTipIcon.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "features/task/CServicesTask.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"

using mainscreen::SetText;

namespace {

using Go = engine::GameObject;

// Fills a field from the node at a path below root. A field that already holds something is kept,
// and a path that finds nothing leaves it null, which is why users of these fields test them
// first. The field's type decides what is stored: the game object, the transform itself, or the
// component of that type on the node, which may be missing too.
template <class T>
void Bind(engine::Ref<engine::Transform> root, engine::Ref<T>& field, const char* path) {
    if (field || !root) return;
    engine::Ref<engine::Transform> t = root->Find(path);
    if (!t) return;
    if constexpr (std::is_same_v<T, Go>)
        field = t->gameObject();
    else if constexpr (std::is_same_v<T, engine::Transform>)
        field = t;
    else
        field = t->gameObject()->template GetComponent<T>();
}

// Collects numbered nodes, both ends included: prefix "skill" with 1 to 5 looks up skill1 to
// skill5. Missing nodes are skipped and leave no gap, so a list position matches a node number
// only while all nodes exist. Without skill3, skill4 sits at index 2.
template <class T>
void BindList(engine::Ref<engine::Transform> root, std::vector<engine::Ref<T>>& list, const std::string& prefix,
              int from, int to) {
    // A list that already has entries is left whole; it is not topped up with missing nodes.
    if (!list.empty() || !root) return;
    for (int i = from; i <= to; ++i) {
        engine::Ref<T> item;
        Bind(root, item, (prefix + std::to_string(i)).c_str());
        if (item) list.push_back(item);
    }
}

// These prefixes end in a slash, since P joins the two parts without adding one.
constexpr const char* kBoss = "Group0/BossHpContent/";
constexpr const char* kChat = "Group1/Chat/";
constexpr const char* kYaBiao = "Group6/Notices/YaBiaoObj/";
constexpr const char* kFamiliar = "Group8/DownIcons/TransformFamiliar/";

// Returns a temporary. Its c_str() lives until the end of the full expression, which covers a Bind
// call that uses the path at once; don't keep the pointer in a variable.
std::string P(const char* base, const char* rest) { return std::string(base) + rest; }


// Calls SetActive only when the state really changes, and accepts a null reference.
void Show(const engine::Ref<Go>& go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}

// Can be null, so callers test it or fall back to a default.
const RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace

// Runs its lookups and click bindings once. Methods that may be the first to need these nodes call
// it at their start, and later calls return at the flag. With no game object yet it returns before
// setting the flag, so a later call can still do the work.
void Pad_MainGUI::BindBarNodes() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__BindBarNodes_Void__Delegate", this);
    if (barNodesBound_ || !gameObject()) return;
    // From here on the pass counts as done: a node not found below stays null, as no later call
    // looks for it again.
    barNodesBound_ = true;
    engine::Ref<engine::Transform> r = gameObject()->transform();
    // boss bar
    Bind(r, BossHpContent, "Group0/BossHpContent");
    Bind(r, BossName, P(kBoss, "BossName").c_str());
    Bind(r, BossLvl, P(kBoss, "BossLvl").c_str());
    Bind(r, BossIcon, P(kBoss, "BossIcon").c_str());
    Bind(r, BossBloodNum, P(kBoss, "BossBloodNum").c_str());
    Bind(r, hpNum, P(kBoss, "hpNum").c_str());
    // The same node as hpNum; the field's type decides what is taken from it.
    Bind(r, hpNumTween, P(kBoss, "hpNum").c_str());
    Bind(r, BossHpSpite, P(kBoss, "BossHpSpite").c_str());
    Bind(r, BossHpSpiteNext, P(kBoss, "BossHpSpiteNext").c_str());
    Bind(r, BossHpShadow, P(kBoss, "BossHpShadow").c_str());
    Bind(r, BossHpShadow2, P(kBoss, "BossHpShadow2").c_str());
    Bind(r, BossBelong, P(kBoss, "BossBelong").c_str());
    Bind(r, BossAnger, P(kBoss, "BossAnger").c_str());
    Bind(r, BossAngerLabel, P(kBoss, "BossAnger/BossAngerLabel").c_str());
    Bind(r, BossArmarGo, P(kBoss, "BossArmarGo").c_str());
    Bind(r, BossArmarSlider, P(kBoss, "BossArmarGo/BossArmarSlider").c_str());
    // skill area: the normal buttons 1-5 tuck, the make-up buttons 6-8; both lie in the group
    // that parks while idle
    BindList(r, HideSKillEffects, "SkillArea/SkillPad/CanHideSkills/skill", 1, 5);
    BindList(r, MakeSkillEffects, "SkillArea/SkillPad/CanHideSkills/skill", 6, 8);
    Bind(r, CancelArea, "SkillArea/CancelArea");
    Bind(r, CancelTips, "SkillArea/CancelArea/CancelTips");
    Bind(r, CancelLab, "SkillArea/CancelArea/CancelLab");
    if (!playerskillusec) Bind(r, playerskillusec, "SkillArea/SkillPad");
    // chat box
    Bind(r, ChatBig, P(kChat, "ChatBig").c_str());
    Bind(r, ChatScrollViewBig, P(kChat, "ChatBig/ChatScrollViewBig").c_str());
    Bind(r, ChatTableBig, P(kChat, "ChatBig/ChatScrollViewBig/ChatTableBig").c_str());
    Bind(r, ChatScrollView, P(kChat, "ChatSmall/ChatScrollView").c_str());
    Bind(r, ChatScrollBar, P(kChat, "ChatSmall/ChatScrollBar").c_str());
    Bind(r, ChatScrollBarBig, P(kChat, "ChatBig/ChatScrollBarBig").c_str());
    Bind(r, ChatApp, P(kChat, "ChatApp").c_str());
    Bind(r, ChatSettingPanel, P(kChat, "ChatSettingPanel").c_str());
    // Ten nodes, Channel0 to Channel9. The list index equals the channel number as long as none is
    // missing.
    BindList(r, ChannelSettingTogs, P(kChat, "ChatSettingPanel/Channel"), 0, 9);
    Bind(r, VoiceChose1, P(kChat, "VoiceChose1").c_str());
    Bind(r, VoiceChose2, P(kChat, "VoiceChose2").c_str());
    Bind(r, VoiceAnim, P(kChat, "VoiceAnim").c_str());
    // escort, treasure hunt, familiarity
    Bind(r, RecruitBtn, P(kYaBiao, "RecruitBtn").c_str());
    Bind(r, RecruitBtnLab, P(kYaBiao, "RecruitBtn/RecruitBtnLab").c_str());
    Bind(r, LuckBagTime, "Group3/UpAllApp/Grid/App39_LuckyBag/LuckBagTime");
    Bind(r, ZeroBuyTime, "Group3/UpAllApp/Grid/App52_ZeroBuy/ZeroBuyTime");
    Bind(r, mapPos, "Group10/MiniMap/mapPos");
    Bind(r, TanBaoTitle, "Group5/LeftAllInfon/TanBaoTip/TanBaoTitle");
    Bind(r, TanBaoDes, "Group5/LeftAllInfon/TanBaoTip/TanBaoDes");
    Bind(r, TanBaoBg, "Group5/LeftAllInfon/TanBaoTip/TanBaoBg");
    Bind(r, TransformFamiliar, "Group8/DownIcons/TransformFamiliar");
    Bind(r, FamiliarPro, P(kFamiliar, "FamiliarPro").c_str());
    Bind(r, FamiliarProLab, P(kFamiliar, "FamiliarProLab").c_str());
    Bind(r, FamiliarDes, P(kFamiliar, "FamiliarDes").c_str());
    // the single-purpose nodes of the shortcut rows
    Bind(r, ModeBtn, "Group2/Right/ModeBtn");
    // The small function panel is group 7 itself: it slides in and out as a whole, by its own
    // button and with the other groups, so the two slides never add up.
    Bind(r, SmallFunctionPanle, "Group7");
    Bind(r, SmallFunctionMask, "Group7/AllBtn/Mask");
    Bind(r, Online_ExpObj, "Group2/Right/Online_ExpObj");
    Bind(r, OnlineExpGrid, "Group2/Right/Online_ExpObj/OnlineExpGrid");
    Bind(r, OnlineExpInfo, "Group2/Right/Online_ExpObj/OnlineExpGrid/OnlineExpInfo");
    Bind(r, OnlineExpVipInfo, "Group2/Right/Online_ExpObj/OnlineExpGrid/OnlineExpVipInfo");
    Bind(r, MarryChairBtn, "Group2/Right/MarryChairBtn");

    // bottom tips: the cells of the row, each tap runs its kind
    Bind(r, BottomTipList, "Group9/BottomTips/BottomTipList");
    // The cells keep the order of BottomTipIcons; null entries and nodes without a tempTipIcon are
    // left out. A list that is already filled is kept, and then no tap handlers are set here.
    if (TipsAllIcon.empty())
        for (const auto& go : BottomTipIcons)
            if (engine::Ref<tempTipIcon> cell = go ? go->GetComponent<tempTipIcon>() : engine::Ref<tempTipIcon>()) {
                TipsAllIcon.push_back(cell);
                // The handler captures its own copy of the cell reference, so each tap reaches the
                // cell of its own node and not the last one of the loop.
                UIEventListener::Get(go)->onClick = [cell](engine::Ref<Go>) {
                    if (cell) cell->OnClickBtn();
                };
            }

    // Clicks bound at creation.
    if (ChatBg) UIEventListener::Get(ChatBg)->onClick = [this](engine::Ref<Go> go) { ShowPad_Chat(go); };
    // A tap on the small function panel's background, or on the backdrop beside it, closes it
    // while it is open.
    for (const char* path : {"Group7/AllBtn/SmallFunctionBg", "Group7/AllBtn/Mask"})
        if (engine::Ref<engine::Transform> bg = r->Find(path))
            UIEventListener::Get(bg->gameObject())->onClick = [this](engine::Ref<Go>) {
                // OnShowAllBtn flips the panel, so without this test a tap while it is closed
                // would open it.
                if (isShowAllBtn) OnShowAllBtn();
            };
    // One node carries both handlers: the tap goes to ChangeVoiceChose, while press and release
    // both go to PressVoiceChose, told apart by the down flag.
    if (CurVoiceChose) {
        engine::Ref<UIEventListener> l = UIEventListener::Get(CurVoiceChose->gameObject());
        l->onClick = [this](engine::Ref<Go> go) { ChangeVoiceChose(go); };
        l->onPress = [this](engine::Ref<Go> go, bool down) { PressVoiceChose(go, down); };
    }
    if (TanBaoBg)
        UIEventListener::Get(TanBaoBg)->onClick = [](engine::Ref<Go>) {
            // Linkfun is an optional hook; while it is unset the tap does nothing.
            if (PadHost::Linkfun) PadHost::Linkfun("openui_tanbao", PadConst::OpenUiType::OPENTYPE_DEFAULT);
        };
    // A handler already set on the head is kept, whereas the bindings above replace whatever was
    // there.
    if (OtherPlayerHead)
        if (engine::Ref<UIEventListener> l = UIEventListener::Get(OtherPlayerHead); l && !l->onClick)
            l->onClick = [this](engine::Ref<Go> go) { OnCLickOtherPlayerHead(go); };
}

// ---------------------------------------------------------------- escort box

void Pad_MainGUI::OnClickYaBiaoMoveCar() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickYaBiaoMoveCar_Void__Delegate", this);
    // Only the request goes out here; the player is not moved by this method.
    CServicesGuild::SendGetYaBiaoPos();
}

// Locks the button for 15 server seconds and posts a link to the escort's position in chat.
// YaBiaoHelpTimeUpdate ends the lock, so it has to be called regularly or the button stays off.
void Pad_MainGUI::OnClickYaBiaoHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickYaBiaoHelp_Void__Delegate", this);
    BindBarNodes();
    if (isRecruit) return;  // the lock is running: the button is off
    // The lock is set before the player and role are checked, so it runs even when no message can
    // be sent. Pressed at server second 1000, it ends at the first check from second 1015 on.
    TimeRecruit = TimerManager::Main().GetServerSeconds() + 15;
    isRecruit = true;
    if (RecruitBtn) RecruitBtn->SetIsEnabled(false);
    if (RecruitBtnLab) {
        RecruitBtnLab->SetColor(engine::Color::gray());
        RecruitBtnLab->SetEffectStyle(UILabel::Effect::None);
    }
    PlayController* player = PlayController::Instance();
    const RoleInfo* role = Role();
    if (!player || !role) return;
    BaseController* vehicle = player->GetVehicle();
    // The link points to the vehicle when the player has one, otherwise to the player.
    BaseController* who = vehicle ? vehicle : player;
    const engine::Vector3 p = who->transform() ? who->transform()->position() : engine::Vector3{};
    // The target is packed as map id, x and z, with the coordinates multiplied by Astar::Scale and
    // cut to whole numbers. On map 12, with scaled values 340.7 and 87.2, the tag is
    // [url=MoveToPos_12_340_87]. The height is left out.
    const std::string link = "[url=MoveToPos_" + std::to_string(role->map_id) + "_" +
                             std::to_string(int(p.x * Astar::Scale)) + "_" + std::to_string(int(p.z * Astar::Scale)) +
                             "]" + common::GameTexts::Language("guildyabiao", "gonow") + "[/url]";
    const std::string message =
        common::StringFormat::Format(common::GameTexts::Language("guildyabiao", "chatmsg"), link);
    player->CheckAndShowMount();
    // The guild channel, marked as holding a link.
    CServicesChat::SendChat(2, message, 1, 0, 0, 0, 0);
}

// Meant to be called over and over; it costs one test while no lock is running. Two clocks are
// used: the local real time spaces the checks more than a second apart, and the server time
// decides when the lock is over. The button can therefore come back slightly after the 15 seconds.
void Pad_MainGUI::YaBiaoHelpTimeUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__YaBiaoHelpTimeUpdate_Void__Delegate", this);
    if (!isRecruit) return;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - cacheTime <= 1) return;
    if (TimerManager::Main().GetServerSeconds() >= TimeRecruit) {
        if (RecruitBtn) RecruitBtn->SetIsEnabled(true);
        if (RecruitBtnLab) {
            // Undoes the grey colour and the missing outline that OnClickYaBiaoHelp gave the
            // label; change the two places together.
            RecruitBtnLab->SetColor(engine::Color::white());
            RecruitBtnLab->SetEffectStyle(UILabel::Effect::Outline);
        }
        // Lets OnClickYaBiaoHelp accept a tap again and makes the next calls here return at the
        // first test.
        isRecruit = false;
    }
    // Stored on each check that was made, also when the lock goes on, so that the next one waits
    // its turn.
    cacheTime = now;
}

void Pad_MainGUI::OnClickYaBiaoMoveNpc() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickYaBiaoMoveNpc_Void__Delegate", this);
    const RoleInfo* role = Role();
    const auto* routes = LoadConfigManager::LuXianContainer;
    // The row needs both a role and a loaded route table; if either is missing the row is null and
    // the warning below is logged.
    const T_base_guild_luxian* row = role && routes ? routes->dict.Get(role->yabiaoPathID) : nullptr;
    // The route's finishing NPC becomes a link command: with FINISH_NPC_ID 305 it is
    // MoveToNpc_305. An unset Linkfun is passed over without a warning, which is kept for a
    // missing row.
    if (row && PadHost::Linkfun)
        PadHost::Linkfun("MoveToNpc_" + std::to_string(row->FINISH_NPC_ID), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else if (!row)
        engine::LogWarning("main screen: no escort route " + std::to_string(role ? role->yabiaoPathID : 0));
    if (PlayController* player = PlayController::Instance()) {
        player->ChangePlayerSpeend(eAffectSpeedType::DartcarStart);
        player->CheckAndShowMount();
    }
}

void Pad_MainGUI::OnClickYaBiaoCancel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickYaBiaoCancel_Void__Delegate", this);
    // One pair of actions for every give-up dialog.
    static const std::function<void()> sure = [] {
        // The two stored actions capture nothing, so sharing them between dialogs ties them to no
        // screen. The speed change follows the request at once, without waiting for an answer, and
        // is the counterpart of the DartcarStart set in OnClickYaBiaoMoveNpc.
        CServicesGuild::SendGiveupYaBiao();
        if (PlayController* player = PlayController::Instance())
            player->ChangePlayerSpeend(eAffectSpeedType::DartcarEnd);
    };
    // Declining changes nothing, so the escort simply goes on.
    static const std::function<void()> cancel = [] {};
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("guildyabiao", "giveuptips"), sure, cancel);
}

// ---------------------------------------------------------------- treasure hunt

namespace {

// Drops empty pieces: "5;;7;" split at ';' gives "5" and "7", and an empty text gives an empty
// list. Positions in the result therefore count only pieces that have content.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes s.size(), the value start takes after a trailing separator; substr allows
    // that position and returns an empty piece, which is dropped.
    while (start <= s.size()) {
        const size_t at = s.find(sep, start);
        const std::string piece = s.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) out.push_back(piece);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// Only opens the link, so the caller must add the closing tag. Id 42 gives [url=AutoMis_42_1].
std::string AutoMis(int id) { return "[url=AutoMis_" + std::to_string(id) + "_1]"; }

std::string Lang(const char* group, const std::string& key) { return common::GameTexts::Language(group, key); }

}  // namespace

// Builds the goal text with its links from the two arguments alone, without using the screen's
// state. A SubmitState of 1 is handled first, whatever the task's type; after that FUN_TYPE
// selects the wording, and a type not handled here gives an empty text.
std::string Pad_MainGUI::GetTanBaoDes(const T_base_daily_task& config, const PlayerTaskData& task) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_MainGUI__GetTanBaoDes_T_base_daily_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (task.SubmitState == 1) {
        const std::vector<std::string> npcs = Split(config.FINISH_NPC_ID, ',');
        bool autoFinish = false;
        // A single "0" among the ids is enough to mark the task as finished without a visit. "0"
        // gives the autofinish link, while "1203,1204" gives a talk link naming the first NPC,
        // 1203.
        for (const std::string& n : npcs) autoFinish = autoFinish || n == "0";
        if (!autoFinish)
            return Lang("task", "duihua") + AutoMis(config.DAILY_TASK_ID) +
                   Lang("NpcName", npcs.empty() ? std::string() : npcs[0]) + "[/url][-]";
        return AutoMis(config.DAILY_TASK_ID) + Lang("task", "autofinish") + "[/url]";
    }
    const bool kill = config.FUN_TYPE == 60, collect = config.FUN_TYPE == 71;
    if (kill || collect) {
        // Goals are separated by ';' and their fields by ','. For a kill goal the name id is field
        // 0 and the needed number field 1; for a collect goal they are fields 1 and 2. Field 3 is
        // the number done in both. So the kill goal "501,10,0,4" names monster 501 and shows
        // (4/10), and the collect goal "9,2001,5,3" names item 2001 and shows (3/5).
        const std::vector<std::string> goals = Split(task.CurrentTrack, ';');
        std::string out;
        for (size_t g = 0; g < goals.size(); ++g) {
            const std::vector<std::string> f = Split(goals[g], ',');
            const size_t nameField = kill ? 0 : 1, needField = kill ? 1 : 2;
            const std::string name =
                f.size() > nameField ? Lang(kill ? "MonsterName" : "ItemName", f[nameField]) : std::string();
            // A goal with too few fields still gets a line: the needed number falls back to 0 and
            // the name stays empty.
            const std::string need = f.size() > needField ? f[needField] : std::string("0");
            out += Lang("task", kill ? "jibai" : "shouji") + AutoMis(task.TaskID) + name;
            // Without a fourth field nothing counts as done yet, so "501,10" shows (0/10).
            out += f.size() < 4 ? "(0/" + need : "(" + f[3] + "/" + need;
            // Each goal is a link of its own. All but the last put the line break before the
            // closing tag, so the goals stand one below the other with no empty line at the end.
            out += g + 1 == goals.size() ? ")[/url]" : ")\n[/url]";
        }
        return out;
    }
    if (config.FUN_TYPE == 70) {
        const auto* table = LoadConfigManager::DailyTaskContainer;
        // The table row only has to exist; the NPC shown comes from the config argument.
        if (!table || !table->dict.Get(task.TaskID)) return std::string();
        return Lang("task", "duihua") + AutoMis(config.DAILY_TASK_ID) +
               Lang("NpcName", std::to_string(config.TARGET_NPC_ID)) + "[/url]";
    }
    return std::string();
}

void Pad_MainGUI::OnClickTanBaoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTanBaoBtn_Void__Delegate", this);
    BindBarNodes();
    // Without the label there is no link to run, so the tap ends here.
    if (!TanBaoDes || !TanBaoDes->gameObject()) return;
    // The goal label's own text link runs: the link under the touch, else the label's first.
    engine::SendMessage(engine::Ref<engine::GameObject>(TanBaoDes->gameObject()), "Execute", {},
                        engine::SendMessageOptions::DontRequireReceiver);
}

// ---------------------------------------------------------------- quick transfer

void Pad_MainGUI::SendBuyTransfer(bool needCheck) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SendBuyTransfer_Boolean_Void__Delegate", this, needCheck);
    const RoleInfo* role = Role();
    // A missing role counts as level 0, so the item check below applies to it.
    const int vip = role ? role->viplvl : 0;
    const int item = config::GeneralValues::TryGetInt("TransferItemId").value_or(0);
    // With the check on, level 3 and above pass without the item, while levels up to 2 need at
    // least one. At level 2 with none in the bag nothing is sent. A caller passing false skips
    // both conditions.
    if (needCheck && vip <= 2 && BagPacks::Instance().GetItemNum(item) < 1) return;
    // A task target wins over a guild task, which wins over an NPC action.
    if (_transferGameTask || _transferDailyTask) {
        const PlayerTaskData* ptd = _transferPtd.get();
        // The task list's current entry is preferred to the stored one, whose progress may be out
        // of date. If the list no longer has the task, the stored one is used. The second argument
        // says whether to look for a daily task.
        if (ptd)
            if (const PlayerTaskData* live = MissionData::Instance().GetMisMsgByID(ptd->TaskID, _transferDailyTask != nullptr))
                ptd = live;
        CServicesMap::SendMapVipTransfer(ptd, _transferGameTask, _transferDailyTask, nullptr);
    }
    else if (_transferGuildTask)
        CServicesMap::SendMapVipTransfer(_transferGuildPtd.get(), _transferGuildTask);
    else if (_transferAction)
        CServicesMap::SetMapVipTransfer(_transferAction, _transferNpcId);
}

// ---------------------------------------------------------------- activity task entries

void Pad_MainGUI::UpdateExtMissionItem(const std::string& activityName, const std::string& msg,
                                       const std::string& Link, int ActivityID) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateExtMissionItem_String_String_String_Int32_Void__Delegate", this,
                     activityName, msg, Link, ActivityID);
    // Entries are kept by ActivityID, so another call with the same id replaces its three texts
    // instead of adding a second entry.
    ExtTaskShow& entry = ExtTaskList[ActivityID];
    entry.ExtTaskName = activityName;
    entry.ExtTaskLink = Link;
    entry.ExtTaskMsg = msg;
    // The task list's answer redraws the tracker with the entries.
    CServicesTask::SendGetPlayerTaskList();
}

// ---------------------------------------------------------------- familiarity bar

void Pad_MainGUI::ShowTransformFamiliar(bool isshow, int modelid) {
    // Decides whether the familiarity bar is visible. It starts from hidden, and every condition
    // must hold to show it, so ShowTransformFamiliar(false, 0) is the plain way to close it, as
    // OnClickCloseFamiliar does.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTransformFamiliar_Boolean_Int32_Void__Delegate", this, isshow, modelid);
    BindBarNodes();
    bool show = false;
    Pad_TransformData* data = Pad_TransformData::Get();
    const auto* table = LoadConfigManager::TransformContainer;
    const T_base_transform* row = data && table ? table->dict.Get(data->CurEquipTransformID) : nullptr;
    PlayController* player = PlayController::Instance();
    // Evaluated on the spot: true when the current map is listed in _shieldTransMap, where the bar
    // stays hidden.
    const bool inShieldMap = [&] {
        for (int m : _shieldTransMap)
            if (m == MapManager::ServerCurrentMapID) return true;
        return false;
    }();
    // The player must be in the MakeUp shape, and modelid must be the model of the transformation
    // now equipped. A call for any other model hides the bar instead of leaving it as it was.
    if (isshow && row && player && player->BodyShape == eBodyShape::MakeUp && row->SHOW_Familiar == 1 &&
        modelid == row->MODEL_SHOW && !inShieldMap) {
        SetText(FamiliarDes, common::GameTexts::Language("Trans", "Familiar" + std::to_string(row->TRANSFORM_ID)));
        // Text and fill are set before the box is shown, so no old values appear; false keeps the
        // growth effect from playing just because the bar is opened.
        UpdateTransformFamiliar(false);
        Pad_TransformData::TransData* entry = data->GetTransData();
        const T_base_transform* star = entry ? entry->GetStarData(entry->GetCurStar()) : nullptr;
        // A full bar is not shown: with a maximum of 300, a value of 299 shows it and 300 hides
        // it. Without data for the current star it stays hidden.
        if (star) show = entry->GetProficiency() < star->MAX_EXP;
    }
    Show(TransformFamiliar, show);
    // The box lies under DownIcons, so the row is laid out again after its visibility is settled,
    // on the hiding path as well.
    ResetDownIconTable();
}

// Refreshes the numbers and the fill but never the visibility: a bar that becomes full here stays
// on screen until ShowTransformFamiliar is called again. With no entry or no star data the old
// contents remain.
void Pad_MainGUI::UpdateTransformFamiliar(bool needeffect) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateTransformFamiliar_Boolean_Void__Delegate", this, needeffect);
    BindBarNodes();
    Pad_TransformData* data = Pad_TransformData::Get();
    Pad_TransformData::TransData* entry = data ? data->GetTransData() : nullptr;
    if (!entry) return;
    const T_base_transform* star = entry->GetStarData(entry->GetCurStar());
    if (!star) return;
    // A value of 30 with a maximum of 120 gives the text 30/120 and a fill of 0.25.
    const int f = entry->GetProficiency(), m = star->MAX_EXP;
    SetText(FamiliarProLab, std::to_string(f) + "/" + std::to_string(m));
    // A maximum of 0 is a fault of the table: an empty bar rather than a division by zero.
    const float fill = m > 0 ? float(f) / float(m) : 0.0f;
    // Compares with the fill still on screen, so it must come before SetFillAmount below;
    // afterwards the two would be equal and the effect would not play. Going from 0.25 to 0.375
    // plays it if the caller asked for it, while a drop or an unchanged value doesn't.
    if (FamiliarPro && FamiliarPro->fillAmount() < fill && needeffect) {
        constexpr uint16_t kShowUILizi = 39975;
        PostUi(kShowUILizi);
    }
    if (FamiliarPro) FamiliarPro->SetFillAmount(fill);
}

// Closes at once when the player has switched the question off, otherwise asks first. If a
// question is due but there is no tooltip manager, the bar stays open.
void Pad_MainGUI::OnClickCloseFamiliar() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickCloseFamiliar_Void__Delegate", this);
    if (!_showFamiliarTip) {
        ShowTransformFamiliar(false, 0);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Confirming hides the bar, while declining has no action. The dialog's tick is stored
    // inverted: ticked sets _showFamiliarTip to false, so the next tap on close skips the
    // question.
    tips->ShowDialogTip(
        common::GameTexts::Language("maingui", "familiartip"), [this] { ShowTransformFamiliar(false, 0); }, nullptr,
        [this](bool on) { _showFamiliarTip = !on; }, common::GameTexts::Language("maingui", "familiarcloseTips"), false,
        false, std::string(), std::string());
}
