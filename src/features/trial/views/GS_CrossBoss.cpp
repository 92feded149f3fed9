/*
 * Shows the bosses of one cross-server room with live countdowns and walks the player to them.
 * Show picks the room and UpdateData fills pooled TempCrossBoss rows from PvpData, while Update
 * puts up at most one notice at a time about the running activity. Each row keeps absolute server
 * times and works out its own countdown per frame. A click sends the main player to the boss; if
 * that boss is not there on arrival, the row asks the page through Parent to try the next one,
 * otherwise auto-play is started.
 */
#include "features/trial/views/GS_CrossBoss.h"

#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/Pad_BossData.h"
#include "features/pvp/PvpData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(GS_CrossBoss, GS_CrossPage, Field("BossGrid", &GS_CrossBoss::BossGrid), Field("tempCrossBoss", &GS_CrossBoss::tempCrossBoss),
          Field("TipLab", &GS_CrossBoss::TipLab), Field("LeaveBtnLab", &GS_CrossBoss::LeaveBtnLab));
CORV_TYPE(TempCrossBoss, engine::Behaviour, Field("Parent", &TempCrossBoss::Parent), Field("Name", &TempCrossBoss::Name),
          Field("Lvl", &TempCrossBoss::Lvl), Field("TimeLab", &TempCrossBoss::TimeLab), Field("Bg", &TempCrossBoss::Bg));

namespace {

constexpr auto kBossAutoGame = MainGuiEvents::AutoGame;
// The constant that holds, in milliseconds, how long entry stays open after the start.
constexpr std::string_view kEnterCloseKey = "2412";

std::string Cross(const std::string& key) { return common::GameTexts::Language("crossserver", key); }

// Server time in seconds. _refreshtime and _reviveTime are points on this clock, and the
// countdowns are their distance from its current value.
int32_t CrossNow() { return TimerManager::Main().GetServerSeconds(); }

}  // namespace

// ---------------------------------------------------------------- the page

void GS_CrossBoss::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__Awake_Void__Delegate", this);
    GS_CrossPage::Awake();
    if (tempCrossBoss) tempCrossBoss->gameObject()->SetActive(false);
    InitLanguage();
}

void GS_CrossBoss::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__InitLanguage_Void__Delegate", this);
    trialviews::SetText(TogLab1, Cross("gstog1"));
    trialviews::SetText(TogLab2, Cross("gstog2"));
    trialviews::SetText(TipLab, Cross("gstip"));
    trialviews::SetText(LeaveBtnLab, Cross("gsleave"));
}

void GS_CrossBoss::ReadActivity() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__ReadActivity_Void__Delegate", this);
    const T_base_daily_activity* act = Activity(kActivity);
    const auto* constants = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* close = constants ? constants->dict.Get(std::string(kEnterCloseKey)) : nullptr;
    _activityKnown = act != nullptr;
    if (!_activityKnown) {
        // Without the activity the page shows no times; the clock stays at 00:00.
        engine::LogWarning("cross boss page: daily activity 93 is missing; no activity times shown");
        return;
    }
    _endTime = EndOfToday(act->END_HOUR, act->END_MIN);
    // Length in seconds: 20:30 to 22:00 gives (2 x 60 + 0 - 30) x 60 = 5400. The formula needs an
    // end that lies later on the same day than the start.
    _activeLast = ((act->END_HOUR - act->START_HOUR) * 60 + act->END_MIN - act->START_MIN) * 60;
    // The entry window alone needs the constant: without it the clock and the end notice still run.
    if (!close) engine::LogWarning("cross boss page: constant 2412 is missing; no entry-closing notice");
    // Milliseconds become whole seconds, 600000 giving 600. A 0 switches the entry notice off,
    // because NoticeText shows it while elapsed is at least 1 and at most this value.
    _enterCloseTime = close ? close->VALUE / 1000 : 0;
}

void GS_CrossBoss::Show(bool isshow, int32_t room) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__Show_Boolean_Int32_Void__Delegate", this, isshow, room);
    if (!isshow) {
        gameObject()->SetActive(false);
        return;
    }
    RoomID = room;
    gameObject()->SetActive(true);
    UpdateData();
}

void GS_CrossBoss::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__UpdateData_Void__Delegate", this);
    const common::OrderedMap<int32_t, int32_t>& room = PvpData::Instance().GetRoomData(RoomID);
    GrowPool(_bossList, room.size(), tempCrossBoss ? tempCrossBoss->gameObject() : Ref<engine::GameObject>(),
             BossGrid ? BossGrid->transform() : Ref<engine::Transform>(), [this](Ref<engine::GameObject> go) {
                 // Sets up a new row: it gets the page as Parent, the link its walk uses to pass
                 // on to the next boss. An object without the component leaves an empty slot,
                 // hence the checks on row below.
                 Ref<TempCrossBoss> row = go->GetComponent<TempCrossBoss>();
                 if (row) row->Parent = Ref<GS_CrossBoss>(this);
                 return row;
             });
    _filledRows = 0;
    auto it = room.begin();
    for (size_t i = 0; i < _bossList.size(); ++i) {
        const Ref<TempCrossBoss>& row = _bossList[i];
        const bool used = i < room.size();
        if (row) row->gameObject()->SetActive(used);
        if (!used) continue;
        if (row) row->SetInfo(it->first, it->second, int32_t(i));
        ++it;
        // Marks where the live rows end: going from six bosses to four hides slots 4 and 5, and
        // SearchNextBoss must not click those.
        _filledRows = i + 1;
    }
    if (BossGrid) BossGrid->Reposition();
}

void GS_CrossBoss::SearchNextBoss(int index) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__SearchNextBoss_Int32_Void__Delegate", this, index);
    // An index past the last filled row ends the search, and the player stays where the last walk
    // led.
    if (index < 0 || size_t(index) >= _filledRows || size_t(index) >= _bossList.size() || !_bossList[size_t(index)]) return;
    _bossList[size_t(index)]->OnClickBoss(_bossList[size_t(index)]->gameObject());
}

void GS_CrossBoss::ShowTransTip(const std::string& content) {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__ShowTransTip_String_Void__Delegate", this, content);
    _leftTransTime = kTransTipSeconds;
    _transTip = content;
}

std::string GS_CrossBoss::NoticeText(float dt) {
    CORV_HOTFIX_HOOK(std::string, "__GS_CrossBoss__NoticeText_Single_String__Delegate", this, dt);
    // The checks stand in order of priority: nothing once the time has run out, then the text from
    // ShowTransTip, then the closing of entry, then the coming end. An empty string means no
    // notice.
    if (_timeOffset < 1) return {};
    if (_leftTransTime > 0) {
        // Each call uses up some of the tip's time, so the method belongs in the frame update
        // once; a second call per frame would shorten the tip.
        _leftTransTime -= dt;
        return _transTip;
    }
    const int32_t elapsed = _activeLast - _timeOffset;
    // _timeOffset is the time left, so elapsed is the time since the start. With 5400 in all, 5000
    // left and entry open for 600, elapsed is 400 and 200 seconds remain. Before the start elapsed
    // is zero or less and would pass the second test, which the first test prevents.
    if (_activeLast > _timeOffset && elapsed <= _enterCloseTime) {
        _tempTime.SetTime(_enterCloseTime - elapsed);
        return common::StringFormat::Format(Cross("enterendtip"), _tempTime.ToFormatString(2, false, true));
    }
    if (_timeOffset <= kEndNoticeSeconds) return common::StringFormat::Format(Cross("activeendtip"), _timeOffset);
    return {};
}

void GS_CrossBoss::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__Update_Void__Delegate", this);
    TickClock();
    const std::string notice = NoticeText(engine::Time().unscaledDeltaTime());
    ShowHorn(!notice.empty(), notice);
}

// ---------------------------------------------------------------- a boss row

void TempCrossBoss::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempCrossBoss__Awake_Void__Delegate", this);
    if (!Bg) return;
    Ref<TempCrossBoss> self(this);
    UIEventListener::Get(Bg)->onClick = [self](Ref<engine::GameObject> go) {
        if (self) self->OnClickBoss(go);
    };
}

void TempCrossBoss::ShowCountdown(int32_t left, TimeData& data) {
    CORV_HOTFIX_HOOK(void, "__TempCrossBoss__ShowCountdown_Int32_Object_Void__Delegate", this, left, &data);
    if (left < 1) {
        trialviews::SetText(TimeLab, std::string(UIConst::Font_C7) + Cross("haverefresh"));
        return;
    }
    data.SetTime(left);
    trialviews::SetText(TimeLab, std::string(UIConst::Font_C17) + data.ToFormatString(3, false, true));
}

void TempCrossBoss::SetInfo(int32_t monid, int32_t time, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__TempCrossBoss__SetInfo_Int32_Int32_Int32_Void__Delegate", this, monid, time, index);
    _index = index;
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = monsters ? monsters->dict.Get(std::to_string(monid)) : nullptr;
    if (!row) {
        engine::LogWarning("cross boss row: scene monster " + std::to_string(monid) + " has no row; the row keeps its content");
        return;
    }
    Config = row;
    const int32_t now = CrossNow();
    // The incoming time counts from now and is turned into a fixed moment: 90 at server second
    // 1000 becomes 1090, and at 1030 Update shows 60.
    _refreshtime = time + now;
    trialviews::SetText(Name, common::GameTexts::Language("MonsterName", std::to_string(monid)));
    trialviews::SetText(Lvl, std::to_string(row->WORLD_LEVEL) + common::GameTexts::Language("common", "level"));
    const int32_t death = PvpData::Instance().GetBossDieTime(monid);
    // A recorded death matters as long as the revival lies ahead; _isDie then makes Update count
    // towards _reviveTime instead of _refreshtime.
    const int32_t left = death >= 1 ? Pad_BossData::GetBossReviveTime(*row, death) : 0;
    _isDie = left > 0;
    if (_isDie)
        _reviveTime = left + now;  // the frame's update shows it
    else
        ShowCountdown(time, _timeData);
    const std::vector<std::string> pos = config::SplitKeep(row->POS, ',');
    if (pos.size() >= 2) BossPos = engine::Vector2{ExtensionMethods::ToFloat(pos[0]), ExtensionMethods::ToFloat(pos[1])};
}

void TempCrossBoss::Update() {
    CORV_HOTFIX_HOOK(void, "__TempCrossBoss__Update_Void__Delegate", this);
    const int32_t now = CrossNow();
    if (_isDie) {
        const int32_t left = _reviveTime - now;
        // Cleared in the frame the time is up; that frame still shows the ended revival, and the
        // next one goes back to _refreshtime.
        if (left < 1) _isDie = false;
        ShowCountdown(left, _reviveTimeData);
    } else {
        ShowCountdown(_refreshtime - now, _timeData);
    }
}

int32_t TempCrossBoss::RoomMap(int32_t room) {
    CORV_HOTFIX_HOOK(int32_t, "__TempCrossBoss__RoomMap_Int32_Int32__Delegate", nullptr, room);
    const T_base_daily_activity* act = GS_CrossPage::Activity(GS_CrossBoss::kActivity);
    if (!act) return 0;
    const std::vector<std::string> rooms = config::SplitKeep(act->MAP_ID_MULT, ';');
    // Rooms count from 1 and the first field of a room is its map: for "101,5;102,5" room 2 gives
    // 102. A result of 0 stands for no map in each failing case.
    if (room < 1 || size_t(room) > rooms.size()) return 0;
    const std::vector<std::string> parts = config::SplitKeep(rooms[size_t(room - 1)], ',');
    if (parts.empty()) return 0;
    const int32_t map = ExtensionMethods::ToInt(parts[0]);
    return map < 1 ? 0 : map;
}

void TempCrossBoss::OnClickBoss(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TempCrossBoss__OnClickBoss_GameObject_Void__Delegate", this, go);
    const int32_t room = PvpData::Instance().CrossRoomID;
    const int32_t map = RoomMap(room);
    if (map < 1) {
        engine::LogWarning("cross boss row: room " + std::to_string(room) + " has no map in daily activity 93; the click does nothing");
        return;
    }
    AImgr* ai = AImgr::MajorAI();
    if (!ai) {
        engine::LogWarning("cross boss row: no main player to walk to the boss");
        return;
    }
    Ref<TempCrossBoss> self(this);
    auto act = std::make_unique<AIActCrossMapMove>(0, map, int32_t(BossPos.x), int32_t(BossPos.y), 0, 0, std::string(), [self] {
        if (!self) return;
        // Judged on arrival, since the boss may have died or appeared during the walk. An absent
        // boss passes the search to the next row, whose click starts another walk, until a boss is
        // there or the rows end.
        if (self->_isDie || self->_refreshtime - CrossNow() > 0) {
            if (self->Parent) self->Parent->SearchNextBoss(self->_index + 1);
        } else {
            PostUi(kBossAutoGame);
        }
    });
    // The stop comes before doAct, because the other way round it would halt the new walk itself.
    ai->stop();
    ai->doAct(std::move(act));
}
