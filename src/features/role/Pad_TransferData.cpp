/*
 * Answers which transfer rows and stars apply to the current role, keeps the stars the server
 * reports as lit, derives red dots from both and polls a transfer instance until its item is
 * collected. The table queries build on each other, narrowing by career, branch and level, and
 * return null as soon as one stage finds nothing. Server text and later messages fill
 * ServerTransferStarData and ServerBigStarData, which CheckSingleRed compares with the tables. The
 * poll runs from StarCheckInstance through timed CheckInstanceInfo calls; once enough items are
 * held it requests leaving the map and passes on a callback chain that reopens the panel.
 */
#include "features/role/Pad_TransferData.h"

#include <algorithm>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/SystemOpenData.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

namespace {
// Registers under the same name that Get looks up, so the two strings have to be changed together.
const PadDataManager::Registration<Pad_TransferData> kRegistration("TransferData");

// PadTransferEvents the panel receives.
constexpr uint16_t kOnTransferStarUpLevelMsgReturn = 40288, kRefreshTransferToggleRed = 40289;
// Below this role level the red dots are not recomputed.
constexpr uint32_t kRedMinLevel = 15;
// The transfer levels a red dot can stand for. The stars leading to a level are stored under the
// level before it, so 5 to 8 reads the charts of 4 to 7.
constexpr int32_t kFirstStarredTransfer = 5, kLastTransfer = 8;

// What the role holds of an item for a star: the bag's held count (the bag, the holy-equipment
// and suit bags), never a currency or energy read off the role.
int64_t HeldItems(int32_t itemId) { return MissionLinks::ItemNum ? MissionLinks::ItemNum(itemId) : 0; }

// Keeps the order of arrival and ignores repeats. CheckSingleRed compares the length of such a
// list with the number of stars in the table, so a star recorded twice would make an unfinished
// step look complete.
void AddOnce(std::vector<int32_t>& list, int32_t v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}
// A null list means nothing was recorded and counts as not holding the value, so query results can
// be passed in unchecked.
bool Holds(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
const RoleInfo* Role() { return PlayerManager::characterInfo; }
}  // namespace

Pad_TransferData::Pad_TransferData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

// The timer's callback is bound to this object, so a poll left running would call into a destroyed
// one.
Pad_TransferData::~Pad_TransferData() {
    // A data object renewed on logout takes its poll with it.
    StopCheckInstance();
}

Pad_TransferData* Pad_TransferData::Get() {
    CORV_HOTFIX_HOOK(Pad_TransferData*, "__Pad_TransferData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_TransferData>("TransferData");
}

// ---- table queries

const Pad_TransferData::Branches* Pad_TransferData::NotSelectTransferData() const {
    CORV_HOTFIX_HOOK(const Branches*, "__Pad_TransferData__get_NotSelectTransferData_Dictionary__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_transfer_proContainer* table = LoadConfigManager::TransferProContainer;
    if (!role || !table) return nullptr;
    // The first key is CAREER; what comes back is keyed by ZzCAREER, which NowTransferData applies
    // next.
    return table->Dic.Find(role->CAREER);
}

const Pad_TransferData::Levels* Pad_TransferData::NowTransferData() const {
    CORV_HOTFIX_HOOK(const Levels*, "__Pad_TransferData__get_NowTransferData_Dictionary__Delegate", this);
    const Branches* branches = NotSelectTransferData();
    const RoleInfo* role = Role();
    return branches && role ? branches->Find(role->ZzCAREER) : nullptr;
}

const T_base_transfer_pro* Pad_TransferData::CurrentTransPro() const {
    CORV_HOTFIX_HOOK(const T_base_transfer_pro*, "__Pad_TransferData__get_CurrentTransPro_T_base_transfer_pro__Delegate",
                     this);
    const Levels* levels = NowTransferData();
    // Find returns a pointer to the stored row pointer, so a missing level shows as a null outer
    // pointer and must be tested before it is dereferenced.
    const T_base_transfer_pro* const* row = levels && Role() ? levels->Find(Role()->zslevel) : nullptr;
    return row ? *row : nullptr;
}

const T_base_transfer_pro* Pad_TransferData::NextTransPro() const {
    CORV_HOTFIX_HOOK(const T_base_transfer_pro*, "__Pad_TransferData__get_NextTransPro_T_base_transfer_pro__Delegate",
                     this);
    const Levels* levels = NowTransferData();
    // At zslevel 3 this asks for row 4. Null is also the normal answer at the highest level, where
    // no further row exists.
    const T_base_transfer_pro* const* row = levels && Role() ? levels->Find(Role()->zslevel + 1) : nullptr;
    return row ? *row : nullptr;
}

const Pad_TransferData::LevelStepMap* Pad_TransferData::NotSelectTransferStar() const {
    CORV_HOTFIX_HOOK(const LevelStepMap*, "__Pad_TransferData__get_NotSelectTransferStar_Dictionary__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_transfer_starContainer* table = LoadConfigManager::TransferStarContainer;
    if (!role || !table) return nullptr;
    // Unlike the transfer rows, the star tables start directly with ZzCAREER and have no CAREER
    // stage.
    return table->dicSmall.Find(role->ZzCAREER);
}

const Pad_TransferData::StepMap* Pad_TransferData::NowTransferStar() const {
    CORV_HOTFIX_HOOK(const StepMap*, "__Pad_TransferData__get_NowTransferStar_Dictionary__Delegate", this);
    const LevelStepMap* levels = NotSelectTransferStar();
    return levels && Role() ? levels->Find(Role()->ZzLevel) : nullptr;
}

const Pad_TransferData::LevelBigMap* Pad_TransferData::NotSelectBigStar() const {
    CORV_HOTFIX_HOOK(const LevelBigMap*, "__Pad_TransferData__get_NotSelectBigStar_Dictionary__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_transfer_starContainer* table = LoadConfigManager::TransferStarContainer;
    if (!role || !table) return nullptr;
    return table->dicBig.Find(role->ZzCAREER);
}

const Pad_TransferData::StarMap* Pad_TransferData::NowBigStar() const {
    CORV_HOTFIX_HOOK(const StarMap*, "__Pad_TransferData__get_NowBigStar_Dictionary__Delegate", this);
    const LevelBigMap* levels = NotSelectBigStar();
    return levels && Role() ? levels->Find(Role()->ZzLevel) : nullptr;
}

const Pad_TransferData::StarMap* Pad_TransferData::GetTransferStarDataByStep(int32_t step) const {
    CORV_HOTFIX_HOOK(const StarMap*, "__Pad_TransferData__GetTransferStarDataByStep_Int32_Dictionary__Delegate", this,
                     step);
    const StepMap* steps = NowTransferStar();
    return steps ? steps->Find(step) : nullptr;
}

const Pad_TransferData::StarMap* Pad_TransferData::GetBigStarDataByZZLevel(int32_t zzlevel) const {
    CORV_HOTFIX_HOOK(const StarMap*, "__Pad_TransferData__GetBigStarDataByZZLevel_Int32_Dictionary__Delegate", this,
                     zzlevel);
    const LevelBigMap* levels = NotSelectBigStar();
    return levels ? levels->Find(zzlevel) : nullptr;
}

const TranferStarData* Pad_TransferData::GetBigStarDataByStep(int32_t zzlevel, int32_t step) const {
    CORV_HOTFIX_HOOK(const TranferStarData*,
                     "__Pad_TransferData__GetBigStarDataByStep_Int32_Int32_TranferStarData__Delegate", this, zzlevel, step);
    const StarMap* bigs = GetBigStarDataByZZLevel(zzlevel);
    const Star* star = bigs ? bigs->Find(step) : nullptr;
    // The pointer is borrowed: the table's map keeps ownership, so it must not be deleted or used
    // after the table is replaced.
    return star ? star->get() : nullptr;
}

// ---- lit-star queries

const Pad_TransferData::StepStars* Pad_TransferData::GetServerTransferStarData(int32_t zzLevel) const {
    CORV_HOTFIX_HOOK(const StepStars*, "__Pad_TransferData__GetServerTransferStarData_Int32_Dictionary__Delegate", this,
                     zzLevel);
    return ServerTransferStarData.Find(zzLevel);
}

const std::vector<int32_t>* Pad_TransferData::GetServerStarData(int32_t zzLevel, int32_t step) const {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>*, "__Pad_TransferData__GetServerStarData_Int32_Int32_List__Delegate",
                     this, zzLevel, step);
    const StepStars* steps = ServerTransferStarData.Find(zzLevel);
    // Null means no record for this level and step, while an empty list means the step was
    // reported without small stars.
    return steps ? steps->Find(step) : nullptr;
}

const std::vector<int32_t>* Pad_TransferData::GetServerBigStarData(int32_t zzLevel) const {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>*, "__Pad_TransferData__GetServerBigStarData_Int32_List__Delegate", this,
                     zzLevel);
    return ServerBigStarData.Find(zzLevel);
}

// ---- updates

void Pad_TransferData::InitServerTransferStarData(const std::string& text) {
    // Reads pieces such as "41;1,2|42;0". Key 41 is level 4, step 1, with small stars 1 and 2 lit;
    // key 42 is level 4, step 2, where the value 0 says that the big star of that step is lit.
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__InitServerTransferStarData_String_Void__Delegate", this, text);
    // Small stars are replaced as a whole by the new text, so stars missing from it are no longer
    // lit afterwards.
    ServerTransferStarData.Clear();
    // Big stars once lit stay lit: a later text need not repeat them.
    for (const std::string& piece : config::SplitKeep(text, '|')) {
        const std::vector<std::string> parts = config::SplitKeep(piece, ';');
        if (parts.size() < 2) {
            // An empty piece, as a trailing '|' would leave, is passed over without a warning.
            if (!piece.empty()) engine::LogWarningF("transfer star piece '{}' has no star list; skipped", piece);
            continue;
        }
        const int32_t key = ExtensionMethods::ToInt(parts[0]);
        // The last digit is the step and the rest is the level, so this form can express steps 0
        // to 9.
        const int32_t level = key / 10, step = key % 10;
        // Both entries are created before the list is checked, so a step with an empty list is
        // still recorded as known.
        std::vector<int32_t>& small = ServerTransferStarData.GetOrAdd(level).GetOrAdd(step);
        std::vector<int32_t>& big = ServerBigStarData.GetOrAdd(level);
        if (parts[1].empty()) continue;
        for (const std::string& value : config::SplitKeep(parts[1], ',')) {
            const int32_t v = ExtensionMethods::ToInt(value);
            // A non-zero value is a small star's number. For 0 the step itself is recorded,
            // because big stars are identified by their step.
            if (v != 0)
                AddOnce(small, v);
            else
                AddOnce(big, step);
        }
    }
}

// Adds one newly lit star to the records, passes the message on to the panel and refreshes the red
// dots. An unknown star type changes no record, but the message is still cached and posted.
void Pad_TransferData::OnTransferUpLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__OnTransferUpLevelMsgReturn_S_TRANSFER_LEVEL_STAR_Void__Delegate", this,
                     &msg);
    if (msg.type() == kSmallStar)
        AddOnce(ServerTransferStarData.GetOrAdd(msg.zzlevel()).GetOrAdd(msg.orderlevel()), msg.starlevel());
    else if (msg.type() == kBigStar)
        AddOnce(ServerBigStarData.GetOrAdd(msg.zzlevel()), msg.orderlevel());
    else
        engine::LogWarningF("S_TRANSFER_LEVEL_STAR of unknown star type {}, no star recorded", msg.type());
    // The parameter is a reference to the caller's message, so a copy is made; the cache and the
    // posted event share it, and it lives as long as either needs it.
    auto cached = std::make_shared<Com::Message::S_TRANSFER_LEVEL_STAR>(msg);
    CacheServerStarMsg = cached;
    PostUi<std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR>>(kOnTransferStarUpLevelMsgReturn, cached);
    // Runs after the star is recorded and before the toggle event, so that listeners find
    // RedTransferLevel already up to date.
    CheckSingleRed();
    PostUi(kRefreshTransferToggleRed);
}

// ---- checks

bool Pad_TransferData::CheckCanOpen(const TranferStarData& star) {
    CORV_HOTFIX_HOOK(bool, "__TranferStarData__CheckCanOpen_Boolean__Delegate", &star);
    const RoleInfo* role = Role();
    if (!star.base_transfer_star || !role) return false;
    const T_base_transfer_star& row = *star.base_transfer_star;
    // Either pays for a star: its item, or experience with the pool.
    bool itemEnough = false;
    // "1001,5" asks for at least 5 of item 1001. An empty NEED_ITEM is not an error: itemEnough
    // stays false and experience decides.
    const std::vector<std::string> item = config::SplitKeep(row.NEED_ITEM, ',');
    if (item.size() == 2) {
        const int64_t held = HeldItems(ExtensionMethods::ToInt(item[0]));
        itemEnough = held >= ExtensionMethods::ToInt(item[1]);
    } else if (!row.NEED_ITEM.empty()) {
        engine::LogWarningF("transfer star {} NEED_ITEM '{}' is not item,count; experience alone decides",
                            row.TRANSFER_STAR_ID, row.NEED_ITEM);
    }
    // Experience and pool count together: with 300 and 200, a star costing 500 can be opened.
    const bool expEnough = role->exp + role->exp_pool >= int64_t(row.NEED_EXP);
    return itemEnough || expEnough;
}

// Rebuilds RedTransferLevel, the levels for which the role can light a star now, and returns
// whether there is one. A level gets a dot when its chart belongs to the role's current ZzLevel,
// the step in progress still has unlit stars and at least one of them can be paid for.
bool Pad_TransferData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransferData__CheckSingleRed_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    // This return comes before the clear, so RedTransferLevel keeps its content for a missing role
    // or a low level.
    if (!role || role->level < kRedMinLevel) return false;
    RedTransferLevel.clear();
    for (int32_t L = kFirstStarredTransfer; L <= kLastTransfer; ++L) {
        const Levels* rows = NowTransferData();
        if (!rows || !rows->ContainsKey(L)) continue;
        const LevelStepMap* charts = NotSelectTransferStar();
        // The chart leading to level L is filed under L - 1, so for L = 5 the stars of level 4 are
        // read.
        const StepMap* stars = charts ? charts->Find(L - 1) : nullptr;
        if (!stars) continue;
        int32_t step = 0;
        const StarMap* stepStars = nullptr;
        // With several steps, the big star now shown tells which step is in progress. A chart with
        // a single step needs no such search, but that step must have the key 1.
        if (stars->size() > 1) {
            const TranferStarData* big = GetNowShowServerBigStarInfo(L - 1);
            if (!big || !big->base_transfer_star) continue;
            step = big->base_transfer_star->STAR_ORDER_LEVEL;
            stepStars = stars->Find(step);
        } else if (stars->size() == 1 && stars->ContainsKey(1)) {
            step = 1;
            stepStars = stars->Find(1);
        }
        if (!stepStars) continue;
        // Only the chart of the role's own level counts: at ZzLevel 4 the loop gets past this line
        // for L = 5 alone, so the list ends up with one entry at most.
        if (role->ZzLevel != L - 1) continue;
        const std::vector<int32_t>* lit = GetServerStarData(L - 1, step);
        const size_t litCount = lit ? lit->size() : 0;
        // All stars of the step are lit, so there is nothing left to pay for.
        if (litCount >= stepStars->size()) continue;
        for (const auto& [number, star] : *stepStars) {
            if (!star || Holds(lit, number)) continue;
            if (CheckCanOpen(*star)) {
                // One affordable star is enough for the dot, so the rest are not examined.
                AddOnce(RedTransferLevel, L);
                break;
            }
        }
    }
    return !RedTransferLevel.empty();
}

bool Pad_TransferData::CheckAllRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransferData__CheckAllRed_Boolean__Delegate", this);
    return false;
}

const TranferStarData* Pad_TransferData::GetNowShowServerBigStarInfo(int32_t BeforeTransferLevel) const {
    CORV_HOTFIX_HOOK(const TranferStarData*,
                     "__Pad_TransferData__GetNowShowServerBigStarInfo_Int32_TranferStarData__Delegate", this,
                     BeforeTransferLevel);
    const StarMap* bigs = GetBigStarDataByZZLevel(BeforeTransferLevel);
    // The size is tested because begin() of an empty map must not be dereferenced in the next
    // line.
    if (!bigs || bigs->size() == 0) return nullptr;
    const TranferStarData* first = bigs->begin()->second.get();
    const std::vector<int32_t>* lit = GetServerBigStarData(BeforeTransferLevel);
    if (!lit) return first;
    // Takes the first big star, in map order, whose step is not lit: with steps 1, 2, 3 and step 1
    // lit, that is step 2. When all are lit the function falls back to the first star, so a result
    // does not prove that a star is still open.
    for (const auto& [step, star] : *bigs)
        if (!Holds(lit, step)) return star.get();
    return first;
}

bool Pad_TransferData::CheckTransferAppShow() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransferData__CheckTransferAppShow_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_systemopenContainer* open = LoadConfigManager::systemOpenContainer;
    if (!role || !open || !open->SplitData) return false;
    const auto* list = open->SplitData->SplitDic.Find("pad_transfer");
    if (!list) return false;
    // The list has one entry per ZzLevel. The negative check must come first, since the cast to
    // size_t would turn -1 into a huge index.
    if (role->ZzLevel < 0 || size_t(role->ZzLevel) >= list->size()) return false;
    const std::vector<int32_t>& entry = (*list)[size_t(role->ZzLevel)].data;
    // Numbers missing at the end of an entry read as 0, so a short entry asks for less and causes
    // no access out of range.
    const auto at = [&entry](size_t i) { return i < entry.size() ? entry[i] : 0; };
    const int32_t minLevel = at(0), minTransferLevel = at(1), taskId = at(2);
    if (int64_t(role->level) < minLevel || role->ZzLevel < minTransferLevel) return false;
    // The entry {80, 1, 3000} asks for role level 80, transfer level 1 and task 3000. The role's
    // current mission has to be beyond 3000, whereas GameTaskID below also counts when it equals
    // 3000.
    if (role->cur_mission_id > taskId) return true;
    return MissionData::Instance().GameTaskID >= taskId;
}

bool Pad_TransferData::CheckBigStarItemNum() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransferData__CheckBigStarItemNum_Boolean__Delegate", this);
    // No target item is set, so the poll has no reason to leave the map.
    if (NeedTargetItemInfo.empty()) return false;
    const std::vector<std::string> item = config::SplitKeep(NeedTargetItemInfo, ',');
    if (item.size() != 2) {
        engine::LogWarningF("transfer instance item '{}' is not item,count; nothing to wait for", NeedTargetItemInfo);
        return false;
    }
    // With "1001,5" the answer turns true at the fifth item.
    return HeldItems(ExtensionMethods::ToInt(item[0])) >= ExtensionMethods::ToInt(item[1]);
}

// ---- the instance poll

void Pad_TransferData::StarCheckInstance() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__StarCheckInstance_Void__Delegate", this);
    // Ends a poll that is still running, so that two timers cannot both send the quit request.
    StopCheckInstance();
    // The map at the start is remembered because arrival in the instance is recognised by the map
    // becoming a different one.
    PollStartMapId = TransferInstanceLinks::CurrentMapId ? TransferInstanceLinks::CurrentMapId() : 0;
    PollInstanceMapId = 0;
    PollWaitCount = 0;
    InstanceKey = TimerManager::Main().doLoop(kPollMs, 0, common::Action::Bind<&Pad_TransferData::CheckInstanceInfo>(this));
}

void Pad_TransferData::StopCheckInstance() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__StopCheckInstance_Void__Delegate", this);
    // InstanceKey keeps its value after the timer is cleared, so hasTimer decides whether there is
    // still something to clear. That makes repeated calls harmless.
    if (InstanceKey && TimerManager::Main().hasTimer(*InstanceKey)) TimerManager::Main().clearTimer(*InstanceKey);
}

void Pad_TransferData::CheckInstanceInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__CheckInstanceInfo_Void__Delegate", this);
    // The poll belongs to the instance it was started for: it waits for the player to get
    // there, and ends once the player is elsewhere again, so that a later item count never
    // sends a quit-map request from wherever the player went.
    const int32_t map = TransferInstanceLinks::CurrentMapId ? TransferInstanceLinks::CurrentMapId() : 0;
    // 0 in PollInstanceMapId means the player has not arrived yet; a real map id means the
    // instance was entered.
    if (PollInstanceMapId == 0) {
        if (map == 0 || map == PollStartMapId) {
            // Counts the ticks spent waiting, including those with map id 0, so a player who never
            // enters does not leave the timer running for good.
            if (++PollWaitCount >= kEntryWaitPolls) {
                engine::LogWarningF("transfer instance poll: no instance reached from map {}; poll ended", PollStartMapId);
                StopCheckInstance();
            }
            return;
        }
        // The first map that differs from the starting one is taken as the instance. The item
        // check below already runs in this same tick.
        PollInstanceMapId = map;
    } else if (map == 0) {
        return;  // between maps: nothing to tell yet
    } else if (map != PollInstanceMapId) {
        engine::LogInfoF("transfer instance poll: left instance map {} for {}; poll ended", PollInstanceMapId, map);
        StopCheckInstance();
        return;
    }
    if (!CheckBigStarItemNum()) return;
    if (TransferInstanceLinks::SendQuitMap) TransferInstanceLinks::SendQuitMap();
    // Static functions are handed over, not bound to this object, so the chain still works if the
    // data object is renewed in between.
    if (TransferInstanceLinks::ChainQuitMapAc) TransferInstanceLinks::ChainQuitMapAc(&Pad_TransferData::OnQuitMapBack);
    // Stopped after sending, so the next tick does not request leaving the map a second time.
    StopCheckInstance();
}

void Pad_TransferData::OnQuitMapBack() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__OnQuitMapBack_Void__Delegate", nullptr);
    // The panel is not opened directly: reopening is queued through AddTaskCache as the last link
    // of the chain.
    if (TransferInstanceLinks::AddTaskCache) TransferInstanceLinks::AddTaskCache(&Pad_TransferData::ReopenTransferPanel);
}

void Pad_TransferData::ReopenTransferPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransferData__ReopenTransferPanel_Void__Delegate", nullptr);
    const RoleInfo* role = Role();
    if (!role || !PadHost::Linkfun) return;
    // The role is read at this point and not when the poll began, so the link carries the current
    // level: ZzLevel 5 gives "openui_transfer_5".
    PadHost::Linkfun("openui_transfer_" + std::to_string(role->ZzLevel), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
