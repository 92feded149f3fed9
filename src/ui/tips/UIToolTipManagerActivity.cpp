// The tip manager's activity notices and offline-reward offer, every fifth frame from level 20.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_link.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIGrid.h"

namespace {
// The main screen's task track and lower icon row.
constexpr auto kAddExtMissionItem = MainGuiEvents::AddExtMissionItem;
constexpr auto kMiusExtMissionItem = MainGuiEvents::MiusExtMissionItem;

// Turns a time of day into seconds since midnight: 20:30:15 gives 73815.
int64_t DaySeconds(int h, int m, int s) { return int64_t(h) * 3600 + int64_t(m) * 60 + s; }

// Accepts a text only if all of it is one int. An empty text, "12a", " 12", "+5" or a number too
// large for int gives nullopt, while "-3" is read.
std::optional<int> ReadInt(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Keeps empty parts, so "0,,x" gives three and an empty text gives one. The parts are views into s
// and are valid only as long as that text lives.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t c = s.find(',', start);
        parts.push_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
        if (c == std::string_view::npos) return parts;
        start = c + 1;
    }
}

std::string TwoDigits(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}
}  // namespace

// Moves each activity of today through its states in StartActivityId: absent, 1 for announced, 0
// for running, then absent again. For a row from 20:00 to 20:30, the notice starts at 19:55:00,
// the activity counts as running from 20:00:01 to 20:30:00, and a call after that clears it. If
// the first call falls inside the running time, the row goes straight to 0.
void UIToolTipManager::UpdateActivityTime() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__UpdateActivityTime_Void__Delegate", this);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table || table->list.empty()) return;
    const TipServices& s = TipServices::Get();
    if (s.inLevel && s.inLevel()) return;
    if (!s.currentDayActive || !s.serverTime) return;
    const std::vector<int>& today = s.currentDayActive();
    // Without a level service the level counts as 0, so rows with a higher minimum level are
    // skipped.
    const int level = s.roleLevel ? s.roleLevel() : 0;
    const int openDays = s.openServiceDays ? s.openServiceDays() : 0;
    // Finds the first tip that is an ActiveTipCalls and meets the condition. The cast passes over
    // tips of other kinds as well as null entries.
    auto icon = [this](auto pred) -> ActiveTipCalls* {
        for (const auto& t : activeTips)
            if (auto* c = dynamic_cast<ActiveTipCalls*>(t.get()); c && pred(*c)) return c;
        return nullptr;
    };
    for (const T_base_daily_activity& row : table->list) {
        if (row.LEVEL > level || level > row.LEVEL_MAX) continue;
        if (std::find(today.begin(), today.end(), row.ACTIVITY_ID) == today.end()) continue;
        // Hour 0 is treated as no start time. This also keeps the five minutes of notice on the
        // same day, as the earliest start left is 01:00.
        if (row.START_HOUR == 0 || openDays < row.OPEN_DAY) continue;
        // Times of day only: a row with another value is skipped.
        if (row.START_HOUR < 0 || row.START_HOUR > 23 || row.START_MIN < 0 || row.START_MIN > 59 ||
            row.SHOWEND_HOUR < 0 || row.SHOWEND_HOUR > 23 || row.SHOWEND_MIN < 0 || row.SHOWEND_MIN > 59)
            continue;
        const TipServices::ServerTime now = s.serverTime();
        const int64_t nowS = DaySeconds(now.hour, now.minute, now.second);
        const int64_t startS = DaySeconds(row.START_HOUR, row.START_MIN, 0);
        const int64_t endS = DaySeconds(row.SHOWEND_HOUR, row.SHOWEND_MIN, 0);
        // These members are overwritten for each row that gets this far, so after the loop they
        // hold the times of the last such row.
        currentDT = nowS;
        startTime = startS;
        endTime = endS;
        // Both ends are included, so the exact start second still belongs to the notice; running
        // excludes it to keep the two states apart.
        const bool preStart = startS - 300 <= nowS && nowS <= startS;
        const bool running = !preStart && startS <= nowS && nowS <= endS;
        const bool withIcon = row.TIP_SHOW == 1;
        auto state = StartActivityId.find(row.ACTIVITY_ID);
        auto takeIcon = [&] {
            if (!withIcon) return;
            ActiveTipCalls* free = icon([](ActiveTipCalls& c) { return !c.isShow(); });
            // With every icon in use the activity goes on without one. Its state is recorded all
            // the same, and later calls do not try again.
            if (!free) return;
            free->setActID(row.ACTIVITY_ID);
            free->SetIcon(row.TIPSPRITE, common::GameTexts::Language("DailyActivityName", std::to_string(row.ACTIVITY_ID)));
            free->setIsShow(true);
            if (TipSpriteGrid) TipSpriteGrid->Reposition();
        };
        auto shownIcon = [&]() {
            // Both tests are needed, because hiding an icon here does not reset its activity id.
            return icon([&](ActiveTipCalls& c) { return c.isShow() && c.actID() == row.ACTIVITY_ID; });
        };
        if (state == StartActivityId.end()) {
            if (preStart) {
                takeIcon();
                StartActivityId[row.ACTIVITY_ID] = 1;
            } else if (running) {
                takeIcon();
                CheckActivityOpen(row);
                StartActivityId[row.ACTIVITY_ID] = 0;
            }
            // The row is done for this call: state is still the end iterator and must not be read
            // below. The icon gets its time text on the next call.
            continue;
        }
        if (preStart) {
            if (withIcon)
                if (ActiveTipCalls* c = shownIcon())
                    c->SetDes(TwoDigits(row.START_HOUR) + ":" + TwoDigits(row.START_MIN) + "开启", true);
        } else if (running) {
            // The change from 1 to 0 makes the opening actions run once per run, not on every
            // call.
            if (state->second == 1) {
                CheckActivityOpen(row);
                state->second = 0;
            }
            if (withIcon)
                if (ActiveTipCalls* c = shownIcon()) c->SetDes(ExtensionMethods::TimeFormatNoHour(int32_t(endS - nowS)), true);
        } else {
            if (withIcon)
                if (ActiveTipCalls* c = shownIcon()) {
                    c->setIsShow(false);
                    if (TipSpriteGrid) TipSpriteGrid->Reposition();
                }
            // Posted whether or not a task line was added for this activity.
            PostUi(kMiusExtMissionItem, row.ACTIVITY_ID);
            // Erased last, since the iterator is invalid afterwards. With the entry gone, the
            // activity can be announced afresh when its time comes round again.
            StartActivityId.erase(state);
        }
    }
}

// Records the opening and adds a task line if TASK_TRUE allows it. The text "0,Name,Message,12"
// gives a line with link 12; a first part other than 0, fewer than four parts or a link that is
// not a number gives none. A comma inside the message would shift the link out of its place.
void UIToolTipManager::CheckActivityOpen(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__CheckActivityOpen_T_base_daily_activity_Void__Delegate", this, &row);
    ShowActiveTips(row.ACTIVITY_ID, &row);
    std::vector<std::string_view> parts = Split(row.TASK_TRUE);
    if (parts.size() < 4) return;
    std::optional<int> flag = ReadInt(parts[0]), link = ReadInt(parts[3]);
    if (!flag || *flag != 0 || !link) return;
    ActiveTaskShow(row.ACTIVITY_ID, true, std::string(parts[1]), std::string(parts[2]), *link);
}

void UIToolTipManager::ShowActiveTips(int activeid, const T_base_daily_activity* row) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowActiveTips_Int32_T_base_daily_activity_Void__Delegate", this,
                     activeid, row);
    // An id already recorded keeps its entry, so repeated calls change nothing.
    ActiveTipsRecord.try_emplace(activeid, 1);
}

// Despite its name, isFalse must be true for the line to be posted. The link number is only a key:
// the message carries the LINK value of the row found. The activity id goes along, and the removal
// message at the end of the activity carries the same id.
void UIToolTipManager::ActiveTaskShow(int activid, bool isFalse, const std::string& name, const std::string& msg, int link) {
    if (!isFalse) return;
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* row = links ? links->Dic.Get(link) : nullptr;
    if (!row) return;  // no such link: no task line
    PostUi(kAddExtMissionItem, "[53ff6b]" + name + "[-]", msg, row->LINK, activid);
}

// Counts the active direct children of the grid, whatever they are, whereas CheckHasActiveTips
// goes by the activeTips list.
int UIToolTipManager::GetActivetyNum() {
    CORV_HOTFIX_HOOK(int, "__UIToolTipManager__GetActivetyNum_Int32__Delegate", this);
    if (!TipSpriteGrid) return 0;
    int n = 0;
    for (int i = 0; i < TipSpriteGrid->transform()->childCount(); ++i)
        if (TipSpriteGrid->transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

bool UIToolTipManager::CheckHasActiveTips() {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipManager__CheckHasActiveTips_Boolean__Delegate", this);
    // Looks at each tip's own active flag, so a tip under a hidden parent still counts.
    for (const auto& t : activeTips)
        if (t && t->gameObject()->activeSelf()) return true;
    return false;
}

void UIToolTipManager::OpenActivity() { CORV_HOTFIX_HOOK(void, "__UIToolTipManager__OpenActivity_Void__Delegate", this); }

void UIToolTipManager::InitWorldBossRefresh() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__InitWorldBossRefresh_Void__Delegate", this);
}

// Makes the offer from level 35 on, if an award is waiting and offlineIndex is negative. This
// method keeps no note of having offered, so each call that meets the conditions offers again. A
// missing service means no offer.
void UIToolTipManager::CheckOffLine() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__CheckOffLine_Void__Delegate", this);
    const TipServices& s = TipServices::Get();
    const int level = s.roleLevel ? s.roleLevel() : 0;
    if (s.hasOffLineAward && s.hasOffLineAward() && offlineIndex < 0 && level >= 35 && s.showOfflineReward)
        s.showOfflineReward();
}
