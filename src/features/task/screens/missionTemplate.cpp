/*
 * Fills and runs one task entry: its text, point marker, transfer and help buttons, trust badge
 * and, for the limited-time kind, a countdown. There is one fill method per kind of task; it sets
 * the kind flags, calls ClearKinds to drop what the previous kind left, and then stores its own
 * row and record, so ClearKinds has to come before those assignments. The taps later read that
 * stored state back to restart a countdown, run a guild link, ask for help or request a transfer.
 * Update works only for a counting limited-time entry and rebuilds its text about once a second.
 */
#include "features/task/screens/missionTemplate.h"

#include <algorithm>
#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "config/tables/T_base_task_help.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/TaskTutorialCalls.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/RichText.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using M = missionTemplate;
CORV_TYPE(missionTemplate, engine::Behaviour, Field("ownerHashCode", &M::ownerHashCode),
          Field("IsMainTask", &M::IsMainTask), Field("desc", &M::desc), Field("QiuZhuBtn", &M::QiuZhuBtn),
          Field("bagItem", &M::bagItem), Field("transfer", &M::transfer), Field("rich", &M::rich),
          Field("Dian", &M::Dian), Field("Trust", &M::Trust), Field("TrustValue", &M::TrustValue),
          Field("TrustTipLab", &M::TrustTipLab), Field("TrustTip", &M::TrustTip),
          Field("TrustTipMask", &M::TrustTipMask), Method("RefurbishMainTaskTime", &M::RefurbishMainTaskTime),
          Method("OnClickQiuZhu", &M::OnClickQiuZhu), Method("OnClickTransfer", &M::OnClickTransfer));

namespace {
// Game tasks of the job-transfer story that are not of the transfer type.
constexpr int32_t kTransferStoryTasks[] = {199998, 200000, 200001, 200003};
// Compared with the TYPE of a game task; a row of this type counts as a transfer task whatever its
// id.
constexpr int32_t kTransferType = 6;
constexpr int32_t kPredictType = 17;
// The FUN_TYPE a daily task must have before the help button can show or act.
constexpr int32_t kHelpGoal = 80;
// The chat panel's messages: open it, pick its guild tab, send a text to a channel.
constexpr uint16_t kShowPadChat = 39017, kChatSetToggle = 39347, kChatSendChat = 39346;
// Serves twice in OnClickQiuZhu: as the tab to select and as the channel to send to.
constexpr int32_t kGuildChannel = 2;
// Up to this VIP level a fly-shoe transfer needs the transfer item.
constexpr int32_t kFreeTransferVip = 2;

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// PlayUISound is a callable that may be unset; a tap then stays silent instead of calling an empty
// function.
void UISound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

// Two clocks are in use and must not be mixed: countdown ends are in server seconds, while RealNow
// is local running time and only spaces out the redraws in Update.
int32_t Now() { return TimerManager::Main().GetServerSeconds(); }
float RealNow() { return engine::Time().realtimeSinceStartup(); }

// The help table is keyed by the task id as text. Null means either that the table is not loaded
// or that the task has no row, and callers treat both alike.
const T_base_task_help* HelpRow(int32_t taskId) {
    const auto* t = LoadConfigManager::TaskHelpContainer;
    return t ? t->dict.Get(std::to_string(taskId)) : nullptr;
}
}  // namespace

// Defined here and not in the header, where GuildTaskMsg is only declared: the unique_ptr member
// needs the complete type to destroy its message.
missionTemplate::missionTemplate() = default;
missionTemplate::~missionTemplate() = default;

void missionTemplate::Start() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__Start_Void__Delegate", this);
    if (!rich && desc) rich = desc->gameObject()->GetComponent<RichText>();
    if (desc) {
        engine::Ref<missionTemplate> self(this);
        UIEventListener::Get(desc->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->RefurbishMainTaskTime();
        };
    }
    // The parent is kept only if it is a scroll view. Otherwise branch is emptied, Update skips
    // its band test and the countdown is redrawn wherever the entry sits.
    branch = transform()->parent();
    branchScorllView = branch ? branch->gameObject()->GetComponent<UIScrollView>() : engine::Ref<UIScrollView>{};
    if (!branchScorllView) branch = {};
    // A tap on the badge flips the tip open or shut, while a tap on the mask only closes it, so
    // the mask never reopens a tip that is already hidden.
    if (Trust) {
        engine::Ref<engine::GameObject> tip = TrustTip;
        UIEventListener::Get(Trust)->onClick = [tip](engine::Ref<engine::GameObject>) {
            if (tip) tip->SetActive(!tip->activeSelf());
        };
        if (TrustTipMask) {
            UIEventListener::Get(TrustTipMask)->onClick = [tip](engine::Ref<engine::GameObject>) {
                if (tip) tip->SetActive(false);
            };
        }
    }
}

void missionTemplate::ShowText(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__ShowText_String_Void__Delegate", this, text);
    // The rich text sits on the label's object; without one the label shows the text.
    if (rich)
        rich->SetText(text);
    else if (desc)
        desc->SetText(text);
}

void missionTemplate::ShowDian(bool show) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__ShowDian_Boolean_Void__Delegate", this, show);
    if (Dian) Dian->gameObject()->SetActive(show);
}

void missionTemplate::ShowBagItem(bool show) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__ShowBagItem_Boolean_Void__Delegate", this, show);
    if (bagItem) bagItem->gameObject()->SetActive(show);
}

// Switches the sprite and its collider and leaves the object itself active. OnClickTransfer reads
// the same enabled state back before it acts.
void missionTemplate::SetTransferEnabled(bool on) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetTransferEnabled_Boolean_Void__Delegate", this, on);
    if (!transfer) return;
    transfer->SetEnabled(on);
    // A fly-shoe that is not shown takes no finger either (its collider goes with it).
    if (engine::Ref<engine::BoxCollider> box = transfer->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

bool missionTemplate::CheckMainTaskConf() const {
    CORV_HOTFIX_HOOK(bool, "__missionTemplate__CheckMainTaskConf_Boolean__Delegate", this);
    // Either test is enough. With a TYPE other than 6, task 200001 still passes through the id
    // list, while 200002 fails because it is not in it. SetGameTaskInfo must store mainTaskCof
    // before it asks.
    if (!mainTaskCof) return false;
    return mainTaskCof->TYPE == kTransferType ||
           std::find(std::begin(kTransferStoryTasks), std::end(kTransferStoryTasks), mainTaskCof->GAME_TASK_ID) !=
               std::end(kTransferStoryTasks);
}

void missionTemplate::SetItem(int32_t itemId, bool show) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetItem_Int32_Boolean_Void__Delegate", this, itemId, show);
}

// Derives the count from the label's height, so the text has to be set first, as SetDianPos does.
// ProcessText brings the layout up to date before the height is read. With font size 22, spacing 7
// and height 87 the result is 87 / 29 = 3. A missing label or a line height of zero or less gives
// 0.
int missionTemplate::GetLineNum() {
    CORV_HOTFIX_HOOK(int, "__missionTemplate__GetLineNum_Int32__Delegate", this);
    UILabel* label = rich ? static_cast<UILabel*>(rich.get()) : desc.get();
    if (!label) return 0;
    label->ProcessText();
    const int line = label->fontSize() + label->spacingY();
    return line > 0 ? label->height() / line : 0;
}

void missionTemplate::SetDianPos(const std::string& misMsg) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetDianPos_String_Void__Delegate", this, misMsg);
    ShowText(misMsg);
    const int lines = GetLineNum();
    // Each line moves the marker down by 29 units: one line puts it at y = -12, three lines at y =
    // -70. The step is fixed, so it has to agree with the label's font size plus spacing.
    if (Dian) Dian->SetLocalPosition({17, 17.0f - 29.0f * float(lines), 0});
}

void missionTemplate::SetQiuZhuState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetQiuZhuState_Boolean_Void__Delegate", this, isShow);
    if (QiuZhuBtn) QiuZhuBtn->SetActive(isShow);
}

void missionTemplate::SetGameTaskInfo(const std::string& misMsg, const T_base_game_task* config,
                                      const PlayerTaskData* taskData, bool showdian) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetGameTaskInfo_String_T_base_game_task_PlayerTaskData_Boolean_Void__Delegate",
                     this, misMsg, config, taskData, showdian);
    // Without a record the entry has no owner and the key falls back to 0.
    ownerHashCode = taskData ? PlayerTaskData::OwnerKey(taskData) : 0;
    IsLimitTimeTask = IsPredictTask = IsGuildTask = false;
    ClearKinds();
    // Set after ClearKinds, which nulls it, and before CheckMainTaskConf, which reads it.
    mainTaskCof = config;
    IsZhuanZhiTask = CheckMainTaskConf();
    // The entry keeps its own copy and points the copy's TaskData at the row given here, so that
    // record and row describe the same task.
    if (taskData) {
        taskData_ = *taskData;
        taskData_->TaskData = config;
        _taskSubmitState = taskData->SubmitState;
    }
    if (Trust) Trust->SetActive(false);
    SetQiuZhuState(false);
    SetTransferEnabled(config && config->FLYING_SHOES == 1);
    ShowBagItem(false);
    ShowText(misMsg);
    ShowDian(showdian && !misMsg.empty());
}

// A fill of one kind drops the rows and the record of the others, so that the fly-shoe never
// flies to a task the entry no longer shows and a tap runs no earlier kind's link.
void missionTemplate::ClearKinds() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__ClearKinds_Void__Delegate", this);
    mainTaskCof = nullptr;
    dailyTaskCof = nullptr;
    guildTaskCof = nullptr;
    mainTimeCof = nullptr;
    taskData_.reset();
    guildPtd_.reset();
    guildLink.clear();
    // Once both flags are off nothing reads _endTime, so the old value can stay. The kind flags
    // are not touched here; the fill methods set them.
    _isTaskTime = isCounting = false;
    _timeCount = 0;
}

// Three conditions: the row's goal is the help kind, the task is not in submit state 1, and a help
// row exists. It reads dailyTaskCof and _taskSubmitState, so a fill must store both before calling
// it.
bool missionTemplate::HelpAllowed() const {
    CORV_HOTFIX_HOOK(bool, "__missionTemplate__HelpAllowed_Boolean__Delegate", this);
    return dailyTaskCof && dailyTaskCof->FUN_TYPE == kHelpGoal && _taskSubmitState != 1 &&
           HelpRow(dailyTaskCof->DAILY_TASK_ID) != nullptr;
}

void missionTemplate::SetDailyTaskInfo(const std::string& misMsg, int32_t ownerHash, const T_base_daily_task* config,
                                       const PlayerTaskData* taskData) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetDailyTaskInfo_String_Int32_T_base_daily_task_PlayerTaskData_Void__Delegate",
                     this, misMsg, ownerHash, config, taskData);
    ownerHashCode = ownerHash;
    IsLimitTimeTask = IsZhuanZhiTask = IsGuildTask = false;
    IsPredictTask = config && config->TYPE == kPredictType;
    ClearKinds();
    // From here on the order matters: the row and, further down, the submit state must be in place
    // before HelpAllowed decides on the button.
    dailyTaskCof = config;
    if (taskData) taskData_ = *taskData;
    // Unlike a game task, a daily task needs a record as well as the row's flag, so an entry that
    // is merely offered shows no transfer button.
    SetTransferEnabled(config && taskData && config->FLYING_SHOES == 1);
    _taskSubmitState = taskData ? taskData->SubmitState : 0;
    ShowBagItem(false);
    // A help task without a help row has nothing to ask for: the button stays hidden.
    const bool help = HelpAllowed();
    // The handler is assigned, not added, so filling a pooled entry again replaces it and one tap
    // still asks for help once.
    if (QiuZhuBtn) {
        if (help) {
            engine::Ref<missionTemplate> self(this);
            UIEventListener::Get(QiuZhuBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickQiuZhu();
            };
        }
        SetQiuZhuState(help);
    }
    ShowText(misMsg);
    ShowDian(config && taskData && !misMsg.empty());
    SetTrustBadge(misMsg);
}

void missionTemplate::SetTrustBadge(const std::string& misMsg) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetTrustBadge_String_Void__Delegate", this, misMsg);
    if (!Trust) return;
    const std::string predict = T("dailymission", "predict");
    // The badge depends on the shown text, not on IsPredictTask: it appears when the message
    // contains the localized word. An empty word has to be ruled out first, because find would
    // match it at position 0 of any message and light the badge everywhere.
    const bool show = !predict.empty() && misMsg.find(predict) != std::string::npos;
    Trust->SetActive(show);
    if (!show) return;
    const int trust = tasktutorial::TrustValue();
    if (TrustValue) TrustValue->SetText(std::to_string(trust));
    if (TrustTipLab) TrustTipLab->SetText(common::StringFormat::Format(T("elf", "trusttip"), trust));
}

void missionTemplate::SetGuildTaskInfo(const std::string& misMsg, const std::string& link,
                                       const T_base_guild_task* config, const Com::Message::GuildTaskMsg* taskData,
                                       int32_t ownerHash) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetGuildTaskInfo_String_String_T_base_guild_task_GuildTaskMsg_Void__Delegate",
                     this, misMsg, link, config, taskData);
    // With no record the entry keeps the owner key it had before this fill.
    ownerHashCode = taskData ? ownerHash : ownerHashCode;
    IsGuildTask = true;
    IsLimitTimeTask = IsZhuanZhiTask = IsPredictTask = false;
    ClearKinds();
    guildTaskCof = config;
    // A copy, so the link handler can still be given the message after the caller's object is
    // gone. Without a record guildPtd_ stays null, and null is what a tap then passes on.
    if (taskData) guildPtd_ = std::make_unique<Com::Message::GuildTaskMsg>(*taskData);
    SetQiuZhuState(false);
    guildLink = link;
    // A guild entry flies nowhere.
    SetTransferEnabled(false);
    ShowDian(false);
    if (Trust) Trust->SetActive(false);
    if (taskData) _taskSubmitState = taskData->state();
    ShowBagItem(false);
    ShowText(misMsg);
}

// Writes only the time part, with its colour tag in front; RebuildTimeText puts it into the full
// text. An end of 1000 shows 10 seconds at 990. At 1000 exactly the count is over: the text
// becomes the notime line and isCounting goes off, which sends Update back to its idle path.
void missionTemplate::CountdownText(int32_t now) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__CountdownText_Int32_Void__Delegate", this, now);
    if (now < _endTime) {
        _misMsg = color + UtilityTools::ConvertIntToTimeFormat(_endTime - now, 0);
    } else {
        _misMsg = color + T("missionmiantime", "notime");
        isCounting = false;
    }
}

void missionTemplate::RebuildTimeText() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__RebuildTimeText_Void__Delegate", this);
    mainTaskDesc.clear();
    // The name already ends in a line break and _misMsg opens a colour tag, so [-] has to close
    // the colour before the last line, which would otherwise take the countdown's red or green.
    mainTaskDesc.append(mainTaskName).append(_misMsg).append("[-]\n").append(mainTaskOverName);
    ShowText(mainTaskDesc);
}

void missionTemplate::SetMainTimeInfo(const T_base_maintasktime* cof, int32_t ownerHash) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetMainTimeInfo_T_base_maintasktime_Void__Delegate", this, cof);
    ownerHashCode = cof ? ownerHash : 0;
    const std::string name = cof ? T("MissionName", cof->NAME) : std::string();
    IsLimitTimeTask = true;
    IsZhuanZhiTask = IsPredictTask = IsGuildTask = false;
    if (Trust) Trust->SetActive(false);
    SetQiuZhuState(false);
    mainTaskDesc.clear();
    SetTransferEnabled(false);
    // Must precede the lines below: it switches off isCounting and _isTaskTime and zeroes
    // _timeCount, all of which this fill sets again.
    ClearKinds();
    mainTimeCof = cof;
    ShowDian(false);
    // Switched on before CountdownText runs, since that call switches it off again when the time
    // is already up.
    isCounting = true;
    // Only the start of the count is stored, and the end is derived from it: a start of 10000 with
    // a TIME of 600 ends at 10600. A refill therefore continues the same countdown instead of
    // starting a new one.
    const int32_t start = engine::Settings::GetInt(MissionData::MAIN_TASK_TIMENAME, 0);
    _isTaskTime = true;
    _timeCount = cof ? cof->TIME : 0;
    _endTime = start + _timeCount;
    const int32_t now = Now();
    if (_endTime - now < 60) color = kRed;
    CountdownText(now);
    if (cof) {
        const auto* games = LoadConfigManager::GameTaskContainer;
        if (const T_base_game_task* over = games ? games->dict.Get(cof->TASKID_1) : nullptr)
            mainTaskOverName = common::StringFormat::Format(T("missionmiantime", "finishdes"), over->LEVEL,
                                                            T("MissionName", over->NAME));
    }
    if (!cof || cof->ITEM.empty()) {
        ShowBagItem(false);
    } else if (bagItem) {
        ShowBagItem(true);
        // The item is needed only to fill the cell. It is released right afterwards, and the entry
        // keeps no pointer to it.
        if (BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(cof->ITEM, ','), false)) {
            bagItem->SetValue(GuiBagItem::Value(item), false);
            BagItemEntity::Release(item);
        }
    }
    mainTaskName = common::StringFormat::Format(T("missionmiantime", "titlename"), name) + "\n";
    // Marks the text as just drawn, so the first redraw by Update comes a full second later.
    cacheTime = RealNow();
    RebuildTimeText();
}

void missionTemplate::Update() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__Update_Void__Delegate", this);
    // The idle path: one comparison per frame for every entry that is not counting.
    if (!IsLimitTimeTask || !isCounting) return;
    const float real = RealNow();
    if (real - cacheTime < 1.0f) return;
    if (branch) {
        // The sum gives the entry's height within the scrolled area. An entry at -100 under a
        // parent at 250 lies at 150, above the limit of 93, and is skipped; with the parent at 120
        // it lies at 20 and is redrawn.
        const float y = branch->localPosition().y + transform()->localPosition().y;
        isCliped = y > kBandTop || y < kBandBottom;
    }
    // Stored before the clip test, so a clipped entry is also looked at only once a second. Its
    // countdown loses nothing meanwhile, because the remaining time is always worked out afresh
    // from _endTime.
    cacheTime = real;
    if (isCliped) return;
    const int32_t now = Now();
    // Exactly 60 seconds left is still green; red starts at 59. The colour has to be chosen before
    // CountdownText, which copies it into the text.
    color = _endTime - now < 60 ? kRed : kGreen;
    CountdownText(now);
    RebuildTimeText();
}

// Cuts out what stands between "url=" and the next closing bracket: "[url=npc:12]Go[/url]" gives
// "npc:12". A tag that is never closed gives an empty string, the same as no link at all.
std::string missionTemplate::FirstLink() const {
    CORV_HOTFIX_HOOK(std::string, "__missionTemplate__FirstLink_String__Delegate", this);
    if (!desc) return {};
    const std::string& t = desc->text();
    const size_t at = t.find("url=");
    if (at == std::string::npos) return {};
    const size_t end = t.find(']', at);
    return end == std::string::npos ? std::string() : t.substr(at + 4, end - at - 4);
}

void missionTemplate::RefurbishMainTaskTime() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__RefurbishMainTaskTime_GameObject_Void__Delegate", this);
    // The limited-time test comes first, so such an entry never reaches the guild link.
    if (_isTaskTime) {
        const int32_t now = Now();
        // The same limit as in CountdownText: a count that shows notime can be restarted, and one
        // with a second left only gets the tip. The new start goes to the settings as well, so
        // that the next SetMainTimeInfo arrives at the same end.
        if (_endTime - now < 1) {
            engine::Settings::SetInt(MissionData::MAIN_TASK_TIMENAME, now);
            _endTime = now + _timeCount;
            isCounting = true;
            // The next frame shows the new count.
            cacheTime = RealNow() - 1.0f;
        } else {
            PopTip(T("missionmiantime", "timetips"));
        }
    } else if (IsGuildTask && !guildLink.empty()) {
        if (MissionLinks::StartGuildLinkfun) MissionLinks::StartGuildLinkfun(guildLink, guildTaskCof, guildPtd_.get());
    }
    // The label's text link is its own trigger's: a tap on the label runs it there.
    UISound();
}

void missionTemplate::OnClickQiuZhu() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__OnClickQiuZhu_GameObject_Void__Delegate", this);
    // Checks the task again at the tap, since the handler stays attached to the button when the
    // entry is filled with another kind of task.
    if (!dailyTaskCof || dailyTaskCof->FUN_TYPE != kHelpGoal || _taskSubmitState == 1) return;
    const T_base_task_help* help = HelpRow(dailyTaskCof->DAILY_TASK_ID);
    if (!help) {
        engine::LogError("求助任务没有求助配置：" + std::to_string(dailyTaskCof->DAILY_TASK_ID));
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    _qiuZhuDes = common::StringFormat::Format(T("task", "qiuzhuurl"), help->ITEM_ID,
                                              T("ItemName", std::to_string(help->ITEM_ID)), role ? role->cid : 0,
                                              help->TASK_ID);
    // The callback carries its own copy of the text and does not capture the entry, so a refill or
    // the end of the entry before it runs cannot change what is sent. It selects the guild tab
    // first and then sends.
    const std::string text = _qiuZhuDes;
    std::function<void()> done = [text] {
        PostUi(kChatSetToggle, kGuildChannel);
        PostUi(kChatSendChat, kGuildChannel, text, 1);
    };
    PostUi(kShowPadChat, true, true, std::move(done));
    UISound();
}

void missionTemplate::OnClickTransfer() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__OnClickTransfer_Void__Delegate", this);
    // A disabled button is not shown, so it takes no tap.
    if (transfer && !transfer->enabled()) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const GameConst* gc = GameServices::GameConst;
    const int64_t items = gc ? BagPacks::Instance().GetItemCount(gc->TransferItemId()) : 0;
    // A missing role is treated like a low VIP level, and missing constants like an empty bag. VIP
    // 2 without the item is refused, VIP 2 with one item passes, and VIP 3 passes with none.
    // Nothing is taken from the bag here.
    if ((!role || role->viplvl <= kFreeTransferVip) && items < 1) {
        PopTip(T("missiontransfer", "noitem"));
        return;
    }
    // At most one of the two rows is set, because ClearKinds nulls both before a fill stores its
    // own. The record can be null.
    CServicesMap::SendMapVipTransfer(GetTaskData(), mainTaskCof, dailyTaskCof, nullptr);
}
