/*
 * Runs the step-by-step player guides as a chain driven by table rows. CheckTutorial picks a guide
 * by mission and level, and DoGuildById works through a list of ids; both end in DoGuildNow, which
 * marks the guide done, opens the pad and calls ReadGuildTxt. That method fetches the row for
 * GuildID and GuildIndex and, at once or after the row's delay, hands it to UpdateGuildData, which
 * sets up talk frames, pointer, action and timers. Taps, automatic or real, reach OnNext, which
 * raises GuildIndex and reads again until SetThisGuildOver closes the pad or moves to the next
 * queued id. Progress is kept per character in Settings.
 */
#include "features/tutorial/Pad_Tutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionPosts.h"
#include "features/role/RoleLinks.h"
#include "features/tutorial/TutorialHooks.h"
#include "features/tutorial/UIGuide.h"
#include "features/task/moveDetected.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/StrengthColorParticlesUIBasicSprite.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIMath.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The strings are the names the registry knows these members by, so a member renamed in C++ needs
// its string considered separately.
CORV_TYPE(Pad_Tutorial, PadBase, Field("JumpBtn", &Pad_Tutorial::JumpBtn), Field("UiGuide", &Pad_Tutorial::UiGuide),
          Field("charPerSecond", &Pad_Tutorial::charPerSecond), Field("Bg", &Pad_Tutorial::Bg),
          Field("SelectFrame", &Pad_Tutorial::SelectFrame), Field("TweenFrame", &Pad_Tutorial::TweenFrame),
          Field("Arrow", &Pad_Tutorial::Arrow), Field("spriteArrow", &Pad_Tutorial::spriteArrow),
          Field("NewIcon", &Pad_Tutorial::NewIcon), Field("NewIconBg", &Pad_Tutorial::NewIconBg),
          Field("NewWords", &Pad_Tutorial::NewWords), Field("NewWordsScale", &Pad_Tutorial::NewWordsScale),
          Field("WidgetCollider", &Pad_Tutorial::WidgetCollider), Field("ModelPanelTrs", &Pad_Tutorial::ModelPanelTrs),
          Field("SmallModelPanel", &Pad_Tutorial::SmallModelPanel), Field("NpcName", &Pad_Tutorial::NpcName),
          Field("LeftFrame", &Pad_Tutorial::LeftFrame), Field("LeftFrameScale", &Pad_Tutorial::LeftFrameScale),
          Field("RightFrame", &Pad_Tutorial::RightFrame), Field("LeftWord", &Pad_Tutorial::LeftWord),
          Field("LeftWordTip", &Pad_Tutorial::LeftWordTip), Field("WelcomeFrame", &Pad_Tutorial::WelcomeFrame),
          Field("WelcomeTip", &Pad_Tutorial::WelcomeTip), Field("RightWord", &Pad_Tutorial::RightWord),
          Field("AnyAreaCollider", &Pad_Tutorial::AnyAreaCollider), Field("NewWordLab", &Pad_Tutorial::NewWordLab),
          Field("NewWordLab1", &Pad_Tutorial::NewWordLab1), Field("FlyToObj", &Pad_Tutorial::FlyToObj),
          Field("SelectParent", &Pad_Tutorial::SelectParent), Field("comboArrow", &Pad_Tutorial::comboArrow),
          Field("Mask", &Pad_Tutorial::Mask), engine::Method("OnNext", &Pad_Tutorial::OnNext),
          engine::Method("OnClickEvent", &Pad_Tutorial::OnClickEvent),
          engine::Method("CloseTalkFrame", &Pad_Tutorial::CloseTalkFrame),
          engine::Method("ReOverGuild", &Pad_Tutorial::ReOverGuild),
          engine::Method("ReStartGuild", &Pad_Tutorial::ReStartGuild),
          engine::Method("CheckTestTutorial", &Pad_Tutorial::CheckTestTutorial));

namespace {

// Command numbers handed to the pushAutoGameCommand hook through FireAuto.
constexpr int32_t kCmdMainTask = 1, kCmdClickTutorial = 2, kCmdCloseAllPanel = 12;
// Message ids that a "ShowPad" step posts for Pad_Skill and for Pad_Forge, in that order.
constexpr uint16_t kShowPadSkill = 39024, kShowPadBuildEquip = 39053;
constexpr auto kAppExpand = MainGuiEvents::AppExpand;
constexpr auto kCheckFunctionOpen = MainGuiEvents::CheckFunctionOpen;

// Null while there is no character, so the readers below fall back to 0 and callers test it before
// taking camp, sex or career.
RoleInfo* Role() { return PlayerManager::characterInfo; }
// Level and mission are widened to a signed 64-bit type, so comparing them with the table's signed
// columns, which may hold -1, mixes no signs.
int64_t RoleLevel() { return Role() ? int64_t(Role()->level_()) : 0; }
int64_t CurMission() { return Role() ? int64_t(Role()->cur_mission_id) : 0; }
int32_t MapId() {
    // The link is a callable that may be unset; the map then reads as 0.
    auto& f = RoleLinks::links().currentMapId;
    return f ? f() : 0;
}

// Keeps empty pieces, so positions stay meaningful: "a;;b" gives three pieces with an empty one in
// the middle. An empty input gives one empty piece, so the result has at least one entry.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

// Succeeds only if the whole text is one number: "12" passes, while "12a", " 12" and "+12" fail.
// On "12a" the 12 has already been written to v, so a caller that ignores the result still sees
// it.
bool ReadInt(const std::string& s, int32_t& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && p == e && !s.empty();
}

// Whole milliseconds of a decimal number of seconds, the fraction past the third digit cut off.
// Read from the digits themselves: "4.35" is 4350, where 4.35 * 1000 in binary floating point
// falls just below and would cut to 4349.
int SecondsToMs(const std::string& text) {
    // Blank text means no delay and is not logged, unlike text that holds something other than a
    // number.
    size_t b = text.find_first_not_of(" \t");
    const size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return 0;
    const std::string_view s(text.data() + b, e - b + 1);
    size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') ++i;
    int64_t ms = 0;
    int digits = 0, fraction = -1;  // fraction: digits read after the point, -1 before it
    for (; i < s.size(); ++i) {
        const char c = s[i];
        // Only the first point is taken here. A second one, as in "1.2.3", falls through to the
        // digit test and the whole text is refused.
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9') {
            engine::LogError("guide delay \"" + text + "\" is not a number of seconds");
            return 0;
        }
        ++digits;
        // Digits past the third decimal are dropped but still checked, so "1.2345" gives 1234 ms
        // and "1.234x" is refused.
        if (fraction >= 0 && ++fraction > 3) continue;
        if (fraction < 0 && ms > int64_t(INT32_MAX)) continue;  // saturated below
        ms = ms * 10 + (c - '0');
    }
    // Catches a lone sign or point, which passes the loop without a single digit.
    if (digits == 0) {
        engine::LogError("guide delay \"" + text + "\" is not a number of seconds");
        return 0;
    }
    // Pads up to three decimals: "4.3" has collected 43 with one decimal and becomes 4300, and "4"
    // is multiplied three times to 4000. The 64-bit total has room, since whole digits stop being
    // added once it passes INT32_MAX.
    for (int f = std::max(fraction, 0); f < 3; ++f) ms *= 10;
    // Clamped while still positive, so the negated value fits in an int too.
    ms = std::min<int64_t>(ms, INT32_MAX);
    return int(negative ? -ms : ms);
}

// Both helpers ignore an empty reference, so panel parts left unassigned are simply skipped.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void SetActiveOf(const Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

std::string WithoutClone(std::string name) {
    // The 7 is the length of "(Clone)". The search repeats until no marker is left, so
    // "Btn(Clone)(Clone)" becomes "Btn".
    for (size_t p; (p = name.find("(Clone)")) != std::string::npos;) name.erase(p, 7);
    return name;
}

}  // namespace

// ---------------------------------------------------------------- progress records

std::string Pad_Tutorial::KeyPrefix() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Tutorial__KeyPrefix_String__Delegate", nullptr);
    // Records are separated by session sid and character cid; sid 3, cid 77 and guide 5 give the
    // key "3_77_5". Without a character the cid part is 0, so records written before the role is
    // loaded land under another key.
    const uint32_t cid = Role() ? Role()->cid : 0;
    return fmt::format("{}_{}_", LoginSession::sid, cid);
}
std::string Pad_Tutorial::DoneKey(int guildId) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Tutorial__DoneKey_Int32_String__Delegate", nullptr, guildId);
    return KeyPrefix() + std::to_string(guildId);
}
// Anything stored other than "done" counts as not done, which is why SetDone clears a record by
// overwriting it instead of deleting the key.
bool Pad_Tutorial::IsDone(int guildId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Tutorial__IsDone_Int32_Boolean__Delegate", nullptr, guildId);
    return engine::Settings::GetString(DoneKey(guildId)) == "done";
}
void Pad_Tutorial::SetDone(int guildId, bool done) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__SetDone_Int32_Boolean_Void__Delegate", nullptr, guildId, done);
    engine::Settings::SetString(DoneKey(guildId), done ? "done" : "");
}
int Pad_Tutorial::GetGuildID() {
    CORV_HOTFIX_HOOK(int, "__Pad_Tutorial__GetGuildID_Int32__Delegate", nullptr);
    // The default of 0 lies below the ids that run, so a character without a record is not stopped
    // by the id check in ReadGuildTxt.
    return engine::Settings::GetInt(KeyPrefix() + "guildid", 0);
}

// ---------------------------------------------------------------- lifecycle

Pad_Tutorial::Pad_Tutorial() { Current = this; }
// Clears the shared pointer only if it still refers to this pad, so a newer instance that has
// taken over stays reachable. OnDestroy keeps the same rule.
Pad_Tutorial::~Pad_Tutorial() {
    if (Current == this) Current = nullptr;
}

void Pad_Tutorial::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__Awake_Void__Delegate", this);
    PadBase::Awake();
    Current = this;
    OpenType = PadConst::OpenUiType::DoNothing;
    // Bound when the panel comes alive, so a tap in the frame it first shows already counts.
    if (AnyAreaCollider)
        UIEventListener::Get(AnyAreaCollider->gameObject())->onClick = [this](Ref<GameObject>) { OnClickEvent(); };
    // These handlers hold a bare this, so they rely on the pad outliving the listeners they are
    // set on.
    if (Bg) UIEventListener::Get(Bg)->onClick = [this](Ref<GameObject> go) { OnClickBg(go); };
    if (JumpBtn) UIEventListener::Get(JumpBtn)->onClick = [this](Ref<GameObject> go) { OnClickJump(go); };
}

void Pad_Tutorial::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__Start_Void__Delegate", this);
    PadBase::Start();
    LoadResource([] {});
    // A number of seconds, as Update compares it with summed frame times. At 0 or below the first
    // test in Update returns each frame, which turns auto-advance off.
    _autoNextTime = LoadConfigManager::GetCommonConstant(2445);
}

void Pad_Tutorial::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // A pad shown again gives the player the full waiting time instead of the remainder from last
    // time.
    _holdTime = 0;
}

// Leaves a clean state however the pad was closed: game time runs again, the copies of guided
// buttons are gone and the queue is dropped. CacheGuidDatas is kept, because ReStartGuild rebuilds
// the queue from it.
void Pad_Tutorial::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnDisable_Void__Delegate", this);
    ComboExceptionGuildOver();
    PadBase::OnDisable();
    _guildIndex = 0;
    GuildIds.clear();
    hasQueue = false;
    PostCheckLevelOrMission();
    SetActive(Mask, false);
}

void Pad_Tutorial::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
    if (Current == this) Current = nullptr;
}

void Pad_Tutorial::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Only opening touches the other panels and the main GUI's app display; closing does not bring
    // them back here.
    if (isShow) {
        PadBase::CloseAllPanel(false);
        Pad_MainGUI::SetIsShowApp(false);
    }
}

void Pad_Tutorial::PostCheckLevelOrMission() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__PostCheckLevelOrMission_Void__Delegate", this);
    PostUi(missionposts::CheckLevelOrMission);
}

void Pad_Tutorial::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__Update_Void__Delegate", this);
    // The auto-advance counts real time, so it runs on while a lesson holds the game's time at 0.
    if (_holdTime >= float(_autoNextTime)) return;
    // Adds up until the frame that crosses the limit, then starts again from 0, so a step that
    // stays open is tapped again after each full wait.
    _holdTime += engine::Time().unscaledDeltaTime();
    if (_holdTime < float(_autoNextTime)) return;
    _holdTime = 0;
    // Steps without a copied target are not advanced here. With a copy, its button handlers run
    // first, then the listener, which GetArrowPosSteps points at ForwardTap. If no listener has
    // been set for this step, the copy is dropped and the guide moves on through OnClickEvent.
    if (SelectObj) {
        if (auto btn = SelectObj->GetComponent<UIButton>()) EventDelegate::Execute(btn->onClick);
        if (ull && ull->onClick)
            ull->onClick(SelectObj);
        else if (!ull)
            OnClickEvent();
    }
}

// ---------------------------------------------------------------- starts

void Pad_Tutorial::FillGuildDataList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__FillGuildDataList_Void__Delegate", this);
    // Filled once. A missing database leaves the list empty, so the next call tries again.
    if (!GuildDataList.empty()) return;
    const DataBase* db = LoadConfigManager::languageDatabase;
    if (!db) return;
    for (int id = 1; id <= 99; ++id) {
        const GuildData* row = db->GetGuildDataByID(id, 1);
        // Stops at the first missing id: if guide 7 has no first step, guides from 8 on are not in
        // the list and CheckTutorial cannot pick them, though DoGuildById can, since it asks the
        // database directly.
        if (!row) break;
        GuildDataList.push_back(*row);
    }
}

// Takes the first row whose mission equals the current one, whose level is reached and whose Auto
// is 1. A task of -1 rules the row out for this camp.
void Pad_Tutorial::CheckTutorial(bool isQuitMap) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__CheckTutorial_Boolean_Void__Delegate", this, isQuitMap);
    FillGuildDataList();
    const uint32_t camp = Role() ? Role()->camp : 0;
    for (const GuildData& row : GuildDataList) {
        const int32_t task = row.OpenTaskID(camp);
        if (task == -1 || CurMission() != task || RoleLevel() < row.OpenLevel || row.Auto != 1) continue;
        recordeQuitMap = isQuitMap;
        GuildID = row.GuildID;
        // A finished guide keeps the old GuildIndex, and DoGuildNow then returns at once. The
        // search still ends here, so rows further down are not tried.
        if (!IsDone(GuildID)) GuildIndex = 1;
        DoGuildNow();
        return;
    }
    // Reached only if no row matched; the other parts of the interface are then told to look at
    // level and mission themselves.
    PostCheckLevelOrMission();
    if (MapId() == 29) PostUi(kAppExpand, false);
}

void Pad_Tutorial::DoGuildById(const std::vector<std::string>& ids) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__DoGuildById_String_arr__Void__Delegate", this, ids);
    // The cache grows with each call while GuildIds is replaced, so a later restart covers the ids
    // of earlier lists as well.
    CacheGuidDatas.insert(CacheGuidDatas.end(), ids.begin(), ids.end());
    GuildIds = ids;
    hasQueue = true;
    DoNextGuildId();
}

void Pad_Tutorial::DoNextGuildId() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__DoNextGuildId_Void__Delegate", this);
    const DataBase* db = LoadConfigManager::languageDatabase;
    const uint32_t camp = Role() ? Role()->camp : 0;
    // Scans from the front on each call and relies on the done records to skip what has run. With
    // ids 3, 5 and 8 and guide 3 done, it lands on 5. A mission that is past the required one is
    // accepted here, whereas CheckTutorial wants an exact match.
    for (_guildIndex = 0; _guildIndex < int(GuildIds.size()); ++_guildIndex) {
        const int id = ExtensionMethods::ToInt(GuildIds[_guildIndex]);
        if (IsDone(id)) continue;
        const GuildData* row = db ? db->GetGuildDataByID(id, 1) : nullptr;
        // A queued id without a first step is skipped.
        if (!row || CurMission() < row->OpenTaskID(camp) || RoleLevel() < row->OpenLevel) continue;
        GuildID = id;
        GuildIndex = 1;
        DoGuildNow();
        return;
    }
    // No id in the queue can start now, so the pad closes.
    ShowPad(false);
}

void Pad_Tutorial::DoGuildNow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__DoGuildNow_Void__Delegate", this);
    if (IsDone(GuildID)) return;
    // Marked at the start, not at the end. ReadGuildTxt may end the guide straight away, which
    // sends a queue back to DoNextGuildId; without the mark it would pick the same id again and
    // loop. It also means a guide broken off halfway is not offered again.
    SetDone(GuildID, true);
    // The hooks are optional callables, so each is tested before it is called.
    if (auto& stop = TutorialHooks::Get().stopAutoPlay) stop();
    ShowPad(true);
    ReadGuildTxt();
}

// ---------------------------------------------------------------- steps

void Pad_Tutorial::ReadGuildTxt() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ReadGuildTxt_Void__Delegate", this);
    // Opens OnNext again; it sets this flag to swallow further taps while one is being handled.
    isRun = false;
    // An id of 0 means nothing has been chosen yet, so the first guide starts from its first step.
    if (GuildID == 0) {
        GuildID = 1;
        GuildIndex = 1;
    }
    // Ids above 100 end here, before any record is written or a row is looked up.
    if (GuildID > 100) {
        SetThisGuildOver();
        return;
    }
    // Combo and normal-attack lessons neither read nor write the saved progress, so they can run
    // whatever guide was reached before.
    if (!isNomalAttackGuide && !isComboGuide) {
        _guildLogID = GetGuildID();
        // A guide with a lower id than the saved one ends at once. The save below therefore does
        // not move the id backwards.
        if (GuildID < _guildLogID || (GuildID == _guildLogID && GuildIndex <= _guildIndex)) {
            SetThisGuildOver();
            return;
        }
        engine::Settings::SetInt(KeyPrefix() + "guildid", GuildID);
        engine::Settings::SetInt(KeyPrefix() + "guildindex", GuildIndex);
    }
    const DataBase* db = LoadConfigManager::languageDatabase;
    const GuildData* row = db ? db->GetGuildDataByID(GuildID, GuildIndex) : nullptr;
    if (!row) {
        // A hole in the step numbers would leave the full-screen layer up for good.
        engine::LogError(fmt::format("Pad_Tutorial: guide {} has no step {}, the guide ends", GuildID, GuildIndex));
        SetThisGuildOver();
        return;
    }
    // Each step gets its own full waiting time, and clearing the listener keeps Update from
    // calling the one that belonged to the step before.
    _holdTime = 0;
    ull = {};
    // Each read takes a new number. A delayed show carries the number it was started with, so one
    // overtaken by a later step can be told apart even if guide and step are the same.
    const uint64_t serial = ++stepSerial;
    if (row->Delay < 1) {
        UpdateGuildData(*row);
        return;
    }
    // Copied because both members may change before the timer fires. The Ref is tested at that
    // moment too, as the pad may be gone by then.
    const int id = GuildID, idx = GuildIndex;
    TimerManager::Main().doOnce(row->Delay, common::Action([self = Ref<Pad_Tutorial>(this), serial, id, idx] {
                                    if (Pad_Tutorial* p = self.get()) p->ShowDelayed(serial, id, idx);
                                }));
}

void Pad_Tutorial::ShowDelayed(uint64_t serial, int guildId, int guildIndex) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ShowDelayed_UInt64_Int32_Int32_Void__Delegate", this, serial, guildId,
                     guildIndex);
    // A tap during the delay moved on: the skipped step is not shown over the next one.
    if (serial != stepSerial || guildId != GuildID || guildIndex != GuildIndex || !IsShow()) return;
    // The row is looked up again after the wait, so no pointer into the table has to stay valid
    // during the delay.
    const DataBase* db = LoadConfigManager::languageDatabase;
    if (const GuildData* row = db ? db->GetGuildDataByID(guildId, guildIndex) : nullptr) UpdateGuildData(*row);
}

void Pad_Tutorial::FireAuto(int32_t command) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__FireAuto_Int32_Void__Delegate", this, command);
    if (auto& push = TutorialHooks::Get().pushAutoGameCommand) push(command);
}
// First and Later send the same command; they are separate so that the timers for a guide's first
// step and for its later steps bind different methods.
void Pad_Tutorial::ClickTutorialFirst() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ClickTutorialFirst_Void__Delegate", this);
    FireAuto(kCmdClickTutorial);
}
void Pad_Tutorial::ClickTutorialLater() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ClickTutorialLater_Void__Delegate", this);
    FireAuto(kCmdClickTutorial);
}
// Panels are closed before the main task command goes out, the same order the "ShowMainMisArrow"
// step uses.
void Pad_Tutorial::CloseCommands() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__CloseCommands_Void__Delegate", this);
    FireAuto(kCmdCloseAllPanel);
    FireAuto(kCmdMainTask);
}

// Takes its own copy of the row, because the level is overwritten below for combo and
// normal-attack lessons so that they pass the level checks at any level.
void Pad_Tutorial::UpdateGuildData(GuildData Data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__UpdateGuildData_GuildData_Void__Delegate", this, Data);
    if (isComboGuide || isNomalAttackGuide) Data.OpenLevel = int32_t(RoleLevel());
    const int64_t level = RoleLevel();
    // Together with the next check this lets a step run only at exactly its OpenLevel: for 5, a
    // level 6 character ends the guide here and a level 4 character ends it below.
    if (int64_t(Data.OpenLevel) < level) {
        engine::LogWarning(fmt::format("Guild is over or something wrong   guildID  is {}   GuildIndex is {}", GuildID,
                                       GuildIndex));
        SetThisGuildOver();
        return;
    }
    if (Data.OpenLevel != 0 && level < int64_t(Data.OpenLevel)) {
        engine::LogWarning(fmt::format(" Level is not enough for this guild .  Guild level is {}", Data.OpenLevel));
        SetThisGuildOver();
        return;
    }
    const uint32_t camp = Role() ? Role()->camp : 0;
    const int64_t openTask = Data.OpenTaskID(camp);
    // The mission test is skipped when the row asks for none (0 or -1) or when no current mission
    // is known. Otherwise a mission beyond the required one also passes.
    if (openTask != 0 && openTask != -1 && CurMission() != 0 && CurMission() < openTask) {
        engine::LogWarning(fmt::format(" Mission id is not equal with this guild .  Guild mission id is {}  Current mission id is {}",
                                       openTask, CurMission()));
        SetThisGuildOver();
        return;
    }
    if (Data.CheckMethod == "HaveReceiveChargeReward" && Role() && Role()->HaveReceiveChargeReward()) return;
    SetActive(JumpBtn, Data.JumpStep == 1);
    if (Data.GuildIsOver == 1) {
        SetThisGuildOver();
        // Gives the closing pad two seconds before the other panels are shut and the main task is
        // resumed. The flag has to be read here, before the finishing calls below reset it.
        if (!isNomalAttackGuide)
            TimerManager::Main().doOnce(2000, common::Action::Bind<&Pad_Tutorial::CloseCommands>(this));
        // FinishComboGuild clears the normal-attack flag as well, so the block after this one is
        // skipped and comboResume runs once.
        if (isComboGuide) {
            FinishComboGuild();
            if (auto& f = TutorialHooks::Get().comboResume) f();
            FireAuto(kCmdClickTutorial);
        }
        if (isNomalAttackGuide) {
            FinishNomalAttackGuild();
            if (auto& f = TutorialHooks::Get().comboResume) f();
        }
    }
    if (SmallModelPanel) {
        // Walks backwards so that removing a child does not shift the ones still to be visited.
        for (int i = SmallModelPanel->childCount() - 1; i >= 0; --i)
            if (auto c = SmallModelPanel->GetChild(i)) engine::Destroy(c->gameObject());
        SmallModelPanel->gameObject()->SetActive(Data.ShowNpc != 0);
        // NpcPos and IsMirror serve as the x and y of the talk frame here.
        if (Data.ShowNpc != 0 && LeftFrame) LeftFrame->transformRef().SetLocalPosition({Data.NpcPos, Data.IsMirror, 0});
    }
    // Inverted column: 0 shows the mask, any other value hides it. NeedCollider works the same way
    // for Bg.
    SetActive(Mask, Data.MaskControl == 0);
    if (Data.NpcWords.empty()) {
        SetActiveOf(ModelPanelTrs, false);
    } else {
        SetActiveOf(ModelPanelTrs, true);
        // Guide 1 speaks through the welcome frame; the other guides use the left talk frame.
        if (Data.GuildID == 1) {
            SetActive(WelcomeFrame, true);
            if (WelcomeTip) WelcomeTip->SetText(Data.NpcWords);
            SetActive(LeftFrame, false);
            SetActive(RightFrame, false);
        } else {
            SetActive(WelcomeFrame, false);
            SetActive(LeftFrame, true);
            SetActive(RightFrame, false);
            // Taps on the background do nothing until CloseTalkFrame sets this again.
            playOverTweenScale = false;
            if (LeftFrameScale) {
                LeftFrameScale->ResetToBeginning();
                LeftFrameScale->PlayForward();
            }
            // The words, then their tip; pieces after the second are not shown.
            const std::vector<std::string> words = Split(Data.NpcWords, '|');
            TypeWordStart(LeftWord, words.empty() ? std::string() : words[0]);
            // The words are split at the bar: "Hello|Tap here" puts "Hello" in the frame and "Tap
            // here" in the tip. Without a bar the tip is emptied, so text from an earlier step
            // does not stay.
            if (LeftWordTip) LeftWordTip->SetText(words.size() > 1 ? words[1] : std::string());
        }
    }
    if (!Data.AudioSource.empty())
        if (auto& play = TutorialHooks::Get().playGuideSound) play(Data.AudioSource);
    if (Data.GuildPanel.find("Pad_MainUI") != std::string::npos) PostUi(kAppExpand, true);
    if (Data.ShowArrow < 1) {
        SetActiveOf(SelectFrame, false);
        SetActiveOf(WidgetCollider, false);
        SetActiveOf(Arrow, false);
    } else {
        // An earlier step may still be waiting for its target; left running, it would point at
        // that target during this step.
        StopArrowRoutine();
        if (isComboGuide)
            arrowRoutine_ = StartCoroutine(GetComboArrowPos(Data));
        else if (isNomalAttackGuide)
            arrowRoutine_ = StartCoroutine(GetArrowNomalAttack(Data));
        else
            arrowRoutine_ = StartCoroutine(GetArrowPos(Data));
    }
    if (Data.IsNewIcon == 1) {
        // The NPC words move to the new-icon label below, so the talk frame that was just opened
        // for them is hidden again.
        SetActiveOf(ModelPanelTrs, false);
        SetActiveOf(NewIcon, false);
        if (NewIcon) {
            NewIcon->transform()->SetLocalPosition({-12.5f, -2.5f, 0});
            TweenScale::Begin(NewIcon->gameObject(), 0.1f, {1, 1, 1});
            NewIcon->SetSpriteName(Data.NewIconName);
        }
        if (NewWordLab) NewWordLab->SetText(Data.NpcWords);
        if (NewWordLab1) NewWordLab1->SetText(Data.TaskName);
        SetActive(NewIconBg, false);
        SetActive(NewWords, false);
        if (NewWordsScale) {
            NewWordsScale->ResetToBeginning();
            NewWordsScale->PlayForward();
        }
        // The icon step goes on by itself after half a second: NewIconFly runs the step's action
        // and later calls OnNext.
        DelayActionSeconds(0.5f, [self = Ref<Pad_Tutorial>(this)] {
            if (Pad_Tutorial* p = self.get()) p->NewIconFly();
        });
    } else {
        SetActiveOf(NewIcon, false);
        SetActive(NewIconBg, false);
        SetActive(NewWords, false);
    }
    // The skill notice receives a callback that moves the guide on when it is called. Without the
    // hook only an error is logged and the step stays.
    if (!Data.SkillID.empty()) {
        if (const auto& play = TutorialHooks::Get().playNewSkill)
            play(Data.SkillID, [self = Ref<Pad_Tutorial>(this)] {
                if (Pad_Tutorial* p = self.get()) p->OnNext();
            });
        else
            engine::LogError("Pad_Tutorial: no new-skill notice for skill " + Data.SkillID);
    }
    const std::string& P = Data.NeedMethodPanel;
    const std::string& M = Data.NeedMethod;
    // Drops the action of an earlier step, so that moving on from a step without one runs nothing.
    if (P.empty() || M.empty()) {
        ButtonAction = nullptr;
    } else if (M == "ShowPad") {
        using Open = MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>;
        // Unlike the other actions this one is posted while the step is being shown, not on the
        // tap. Panels other than these two give 0 and nothing is posted.
        const uint16_t id = P == "Pad_Skill" ? kShowPadSkill : P == "Pad_Forge" ? kShowPadBuildEquip : 0;
        if (id) PostUi(id, true, false, std::function<void()>(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
        (void)sizeof(Open);
    } else if (P != "Pad_MainUI") {
        if (P == "CameraController") {
            const std::string param = Data.NeedMethodParam;
            ButtonAction = [param] {
                // A one-off sound named through the audio-name texts, not the step's voice line.
                if (Split(param, '_').size() == 2)
                    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
                        audio->PlayAndCacheSoundWithAudioNameKey("new_xy_5");
            };
        } else if (P == "TriggerCutscene") {
            int32_t v = 0;
            if (ReadInt(Data.NeedMethodParam, v)) SetThisGuildOver();
        } else {
            GUIManager* ui = GUIManager::Instance();
            // The panel is found now but the message is sent on the tap, so the action tests the
            // reference again before using it.
            Ref<GameObject> target = ui ? ui->GetPanelObj(P) : Ref<GameObject>();
            const std::string method = M, param = Data.NeedMethodParam;
            ButtonAction = [target, method, param] {
                if (!target) return;
                if (param.empty()) {
                    engine::SendMessage(target, method, {}, engine::SendMessageOptions::DontRequireReceiver);
                    return;
                }
                std::any arg;
                // Hands over the parameter in its real type: "7" arrives as an int32_t, "-1000" as
                // the bool true and "abc" as a string. The receiver has to take out that same
                // type.
                std::visit([&arg](auto&& v) { arg = v; }, GetParamByString(param));
                engine::SendMessage(target, method, arg, engine::SendMessageOptions::DontRequireReceiver);
            };
        }
    } else if (M == "ShowMainMisArrow") {
        // Reached only for Pad_MainUI. The arrow is shown, panels close, the main task resumes and
        // the guide ends without waiting for a tap.
        if (auto& arrow = TutorialHooks::Get().showMainMisArrow) arrow();
        FireAuto(kCmdCloseAllPanel);
        FireAuto(kCmdMainTask);
        SetThisGuildOver();
    }
    if (AnyAreaCollider) AnyAreaCollider->SetEnabled(Data.isAnyArea != 0);
    SetActive(Bg, Data.NeedCollider == 0);
    if (Data.GuildPanel == "Pad_MainGUI" && Data.objPath.find("PvpBtn") != std::string::npos)
        if (auto& pvp = TutorialHooks::Get().guidePvp) pvp();
    // Moves on within the same call, through OnNext and ReadGuildTxt. The return keeps the timed
    // click below from being set for a step that is already over.
    if (Data.AutoRunNext == 1) {
        OnNext();
        return;
    }
    if (Data.GuildIndex == 1) {
        // The base for later steps restarts at 1500 ms, although the first step itself waits 6
        // seconds for its automatic click.
        tempTime = 1500;
        TimerManager::Main().doOnce(6000, common::Action::Bind<&Pad_Tutorial::ClickTutorialFirst>(this));
    } else {
        // The wait grows from step to step: a second step with a delay of 300 gives 1500 + 300 +
        // 500 = 2300 ms, and a third without delay gives 2800 ms.
        tempTime = tempTime + Data.Delay + 500;
        TimerManager::Main().doOnce(tempTime, common::Action::Bind<&Pad_Tutorial::ClickTutorialLater>(this));
    }
}

void Pad_Tutorial::OnNext() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnNext_Void__Delegate", this);
    // A second tap during the same step is ignored. ReadGuildTxt clears the flag at its start, so
    // the next step accepts taps again.
    if (isRun) return;
    isRun = true;
    // The action is taken out of the member before it runs, so it runs once even if it leads back
    // into this pad. A moved-from std::function may hold anything, hence the explicit reset.
    if (auto act = std::move(ButtonAction)) {
        ButtonAction = nullptr;
        act();
    }
    if (auto& tips = TutorialHooks::Get().runLowMemoryTips) tips();
    // Running past the last row is allowed: ReadGuildTxt finds no such step and ends the guide.
    ++GuildIndex;
    PostCheckLevelOrMission();
    ReadGuildTxt();
}

void Pad_Tutorial::OnClickEvent() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnClickEvent_Void__Delegate", this);
    // The copy must be gone before the next step builds its own under SelectParent.
    if (SelectObj) engine::DestroyImmediate(SelectObj);
    OnNext();
}

void Pad_Tutorial::OnClickBg(Ref<GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnClickBg_GameObject_Void__Delegate", this, go);
    // The tween flag keeps a quick tap from acting while the talk frame is still opening.
    if (playOverTweenScale && UiGuide) UiGuide->Play();
}

void Pad_Tutorial::OnClickJump(Ref<GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__OnClickJump_GameObject_Void__Delegate", this, go);
    // A combo lesson first gives back the main GUI script and the hidden skill parts. Marking the
    // guide done matters for a queue, since DoNextGuildId would otherwise choose the skipped guide
    // again.
    if (isComboGuide) FinishComboGuild();
    SetDone(GuildID, true);
    SetThisGuildOver();
}

void Pad_Tutorial::NewIconFly() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__NewIconFly_Void__Delegate", this);
    // Runs the step's action here and empties it, so the OnNext that follows finds nothing to
    // repeat.
    if (auto act = std::move(ButtonAction)) {
        ButtonAction = nullptr;
        act();
    }
    SetActive(Mask, false);
    // The guide moves on only when the receiver of this message calls the function passed along.
    PostUi(kCheckFunctionOpen, std::function<void()>([self = Ref<Pad_Tutorial>(this)] {
                           if (Pad_Tutorial* p = self.get()) p->OnNext();
                       }));
}

void Pad_Tutorial::SetThisGuildOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__SetThisGuildOver_Void__Delegate", this);
    // Counts the ended guide. With two queued ids the first ending gives 1, below the size, so the
    // next is looked for; the second gives 2, so the queue is emptied and the pad closes.
    ++_guildIndex;
    if (hasQueue) {
        if (_guildIndex < int(GuildIds.size())) {
            DoNextGuildId();
            return;
        }
        _guildIndex = 0;
        GuildIds.clear();
        hasQueue = false;
    }
    ShowPad(false);
}

void Pad_Tutorial::FinishComboGuild() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__FinishComboGuild_Void__Delegate", this);
    // Undoes what the combo lesson changed in the main GUI, then forgets the borrowed objects so
    // that a later lesson collects its own.
    for (auto& go : changeSkillChild) SetActive(go, true);
    if (pad_MainGUIScprit) pad_MainGUIScprit->SetEnabled(true);
    isNomalAttackGuide = false;
    isComboGuide = false;
    isFirstGuild = true;
    comboSkillBtnList.clear();
    pad_MainGUIScprit = {};
    // The copies are given a 3.0f delay before they go, while ComboExceptionGuildOver removes them
    // immediately.
    if (SelectParent)
        for (int i = SelectParent->childCount() - 1; i >= 0; --i)
            if (auto c = SelectParent->GetChild(i)) engine::Destroy(c->gameObject(), 3.0f);
}

void Pad_Tutorial::FinishNomalAttackGuild() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__FinishNomalAttackGuild_Void__Delegate", this);
    if (pad_MainGUIScprit) pad_MainGUIScprit->SetEnabled(true);
    isNomalAttackGuide = false;
    if (auto& heads = TutorialHooks::Get().showHeadTexts) heads(true);
}

// Called whenever the pad is disabled, whether or not a combo lesson was running. Resetting the
// time scale matters most, because a lesson may have stopped the game's time and nothing else in
// OnDisable restarts it.
void Pad_Tutorial::ComboExceptionGuildOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ComboExceptionGuildOver_Void__Delegate", this);
    engine::Time().SetTimeScale(1);
    SetActive(comboArrow, false);
    SetActiveOf(ModelPanelTrs, false);
    if (SelectParent)
        for (int i = SelectParent->childCount() - 1; i >= 0; --i)
            if (auto c = SelectParent->GetChild(i)) engine::DestroyImmediate(c->gameObject());
}

void Pad_Tutorial::ReOverGuild() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ReOverGuild_Void__Delegate", this);
    _guildIndex = 0;
    // Stopped before closing, so the search for a target does not go on behind a hidden pad.
    StopArrowRoutine();
    ShowPad(false);
}

void Pad_Tutorial::ReStartGuild() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ReStartGuild_Void__Delegate", this);
    SetDone(GuildID, false);
    engine::Settings::SetInt(KeyPrefix() + "guildindex", 0);
    _guildIndex = 0;
    // Rebuilds the queue from the ids collected by DoGuildById and clears their done records,
    // since IsDone would otherwise skip them all. CheckTutorial then picks the starting guide by
    // mission, with the same quit-map value as last time.
    GuildIds = CacheGuidDatas;
    hasQueue = true;
    for (const std::string& id : GuildIds) SetDone(ExtensionMethods::ToInt(id), false);
    _guildIndex = 0;
    CheckTutorial(recordeQuitMap);
}

void Pad_Tutorial::ClickObject(Ref<GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ClickObject_GameObject_Void__Delegate", this, go);
    if (!go) return;
    // The button's handlers run only if it is enabled; the listener below is called either way.
    if (auto btn = go->GetComponent<UIButton>(); btn && btn->enabled()) EventDelegate::Execute(btn->onClick);
    auto listener = UIEventListener::Get(go);
    // Copied first: a tap may destroy the object and its listener with it.
    if (auto onClick = listener ? listener->onClick : nullptr) onClick(go);
}

void Pad_Tutorial::PassTutorial() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__PassTutorial_Void__Delegate", this);
    // Tries the ways a step can be waiting, from the most specific: the copied target, a combo or
    // two-button step, a single copied button, the original button, and last the tap-anywhere
    // area. Only the first that applies is used.
    if (SelectObj) {
        ClickObject(SelectObj);
    } else if (!combocmd.empty() || secondCloneObj) {
        // A two-button step without a combo command is released the same way: a tap on its
        // first copy would only show the step again, for ever.
        engine::Time().SetTimeScale(1);
        playOverTweenScale = false;
        SetActive(comboArrow, false);
        SetActiveOf(ModelPanelTrs, false);
        if (!combocmd.empty())
            if (auto& use = TutorialHooks::Get().mainPlayerUseSkill) use(combocmd);
        // Emptied once the skill is used, so passing again does not cast it a second time.
        combocmd.clear();
        cobcmd();
    } else if (firstCloneObj) {
        ClickObject(firstCloneObj);
    } else if (firstTargetObj) {
        ClickObject(firstTargetObj);
    } else if (AnyAreaCollider) {
        auto l = AnyAreaCollider->gameObject()->GetComponent<UIEventListener>();
        if (l && l->onClick) l->onClick(AnyAreaCollider->gameObject());
    }
}

void Pad_Tutorial::cobcmd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__cobcmd_Void__Delegate", this);
    // Plays a drag from one skill button to the other: the first gets press, drag over and drag
    // out, the second drag over, drag out, drop and release. The order of the two calls is the
    // order of the gesture.
    if (firstTarObjUEL) InvokeSKillBtn(firstTargetObj.get(), true, true, true, false, false, firstTargetObj.get());
    if (secondTarObjUEL) InvokeSKillBtn(secondTargetObj.get(), false, true, true, true, true, secondTargetObj.get());
    RestTarObjScale(firstTargetObj, secondTargetObj);
    DestroyCloneObj(firstCloneObj, secondCloneObj);
    // Waits the time DelayPlay worked out. The first button's references are cleared before
    // OnNext, or PassTutorial could click them during the next step.
    TimerManager::Main().doOnce(delayTime, common::Action([self = Ref<Pad_Tutorial>(this)] {
                                    Pad_Tutorial* p = self.get();
                                    if (!p) return;
                                    p->firstTargetObj = {};
                                    p->firstCloneObj = {};
                                    p->OnNext();
                                }));
}

void Pad_Tutorial::InvokeSKillBtn(engine::GameObject* skillBtn, bool isBtnPress, bool isBtnDragOver, bool isBtnDragOut,
                                  bool isBtnDrop, bool isBtnUp, engine::GameObject* targetObj) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__InvokeSKillBtn_GameObject_Boolean_Boolean_Boolean_Boolean_Boolean_GameObject_Void__Delegate",
                     this, skillBtn, isBtnPress, isBtnDragOver, isBtnDragOut, isBtnDrop, isBtnUp, targetObj);
    if (auto& invoke = TutorialHooks::Get().invokeSkillButton)
        invoke(skillBtn, isBtnPress, isBtnDragOver, isBtnDragOut, isBtnDrop, isBtnUp, targetObj);
}

// Lets background taps through again; UpdateGuildData shuts them off each time it opens the left
// talk frame.
void Pad_Tutorial::CloseTalkFrame() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__CloseTalkFrame_Void__Delegate", this);
    playOverTweenScale = true;
}

void Pad_Tutorial::CheckTestTutorial() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__CheckTestTutorial_Void__Delegate", this);
    ShowPad(true);
    GuildID = 1000;
    ReadGuildTxt();
    LoadResource([] {});
}

// ---------------------------------------------------------------- small operations

int Pad_Tutorial::GetMaxGuildIndex(int guildID) {
    CORV_HOTFIX_HOOK(int, "__Pad_Tutorial__GetMaxGuildIndex_Int32_Int32__Delegate", nullptr, guildID);
    const DataBase* db = LoadConfigManager::languageDatabase;
    // Counts up to the closing row or the first missing step. Steps 1 to 3 with a closing row 4
    // give 4, and so do steps 1 to 3 without one. Without a database the answer is 1.
    for (int n = 1;; ++n) {
        const GuildData* row = db ? db->GetGuildDataByID(guildID, n) : nullptr;
        if (!row || row->GuildIsOver == 1) return n;
    }
}

void Pad_Tutorial::DelayPlay(const GuildData& Data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__DelayPlay_GuildData_Void__Delegate", this, &Data);
    // Both times are reset first, so each early return below leaves no delay from an earlier step.
    delayTime = 0;
    actionDelayTime = 0;
    // ItemId serves here as a list of times, one entry per career. Text without a semicolon is not
    // such a list.
    if (Data.ItemId.empty() || Data.ItemId.find(';') == std::string::npos) return;
    const std::vector<std::string> entries = Split(Data.ItemId, ';');
    const int career = Role() ? Role()->CAREER : 0;
    if (career < 1 || career > int(entries.size())) return;
    const std::string& e = entries[career - 1];
    // For "1.5-4.35;2", career 1 gets an action delay of 1500 ms and a delay of 4350 ms, and
    // career 2 only a delay of 2000 ms. The first dash divides the entry, so "-2" means an empty
    // action delay and 2 seconds, not a negative time.
    if (const size_t dash = e.find('-'); dash != std::string::npos) {
        actionDelayTime = SecondsToMs(e.substr(0, dash));
        delayTime = SecondsToMs(e.substr(dash + 1));
    } else {
        delayTime = SecondsToMs(e);
    }
}

Pad_Tutorial::Param Pad_Tutorial::GetParamByString(const std::string& param) {
    CORV_HOTFIX_HOOK(Pad_Tutorial::Param, "__Pad_Tutorial__GetParamByString_String_variant__Delegate", nullptr, param);
    int32_t v = 0;
    // Table text has no types, so two numbers stand for booleans: -1000 is true and -2000 is
    // false. Other whole numbers stay int32_t, and the rest is passed on as text.
    if (!ReadInt(param, v)) return param;
    if (v == -1000) return true;
    if (v == -2000) return false;
    return v;
}

Vector3 Pad_Tutorial::GetEulerAnglesByType(int dir) {
    CORV_HOTFIX_HOOK(Vector3, "__Pad_Tutorial__GetEulerAnglesByType_Int32_Object__Delegate", nullptr, dir);
    // Turns 45 degrees per direction, starting from 0 at direction 1: direction 3 gives 90 and
    // direction 8 gives 315. It matches the order of positions in SetFrameColliderPosition.
    return {0, 0, 45.0f * float(dir) - 45.0f};
}

// ---------------------------------------------------------------- talk text

void Pad_Tutorial::TypeWordStart(Ref<UILabel> label, const std::string& words) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__TypeWordStart_Object_String_Void__Delegate", this, label, words);
    tempLabel = label;
    tempWords = words;
    // The full text is shown at once. If WordTyping is still running, the cleared flag makes it
    // write the new words on its next frame and stop.
    isRuning = false;
    if (label) label->SetText(words);
}

engine::Routine Pad_Tutorial::WordTyping() {
    if (!tempLabel || tempWords.empty()) co_return;
    tempLabel->SetText("");
    index = 0;
    isRuning = true;
    // Uses real time, so the text keeps appearing while the game's time is held at 0.
    float last = engine::Time().realtimeSinceStartup();
    for (;;) {
        if (!tempLabel) co_return;
        if (!isRuning) {
            tempLabel->SetText(tempWords);
            co_return;
        }
        const float now = engine::Time().realtimeSinceStartup();
        // At most one step is taken per frame, and the clock restarts from now. At 20 characters
        // per second a step comes after more than 0.05 seconds, and a slow frame does not make up
        // for lost ones.
        if (now - last > 1.0f / float(charPerSecond)) {
            last = now;
            if (!CheckBBCode(tempWords, index, index)) {
                isRuning = false;
                tempLabel->SetText(tempWords);
                co_return;
            }
            tempLabel->SetText(tempWords.substr(0, size_t(index)));
        }
        co_await engine::NextFrame{};
    }
}

// Moves index to the end of the next piece that may be shown and returns false once the text is
// used up. The start position comes in by value, so the caller can pass the same variable for
// both.
bool Pad_Tutorial::CheckBBCode(const std::string& word, int& index, int current) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Tutorial__CheckBBCode_String_Int32_Int32_Boolean__Delegate", nullptr, word, index,
                     current);
    const int n = int(word.size());
    if (current < 0 || current >= n) return false;
    int next = current + 1;
    // Keeps a colour tag from showing half typed by taking it with the character after it: "[-]"
    // is three long, so 4 is added, and "[ff0000]" is eight long, so 9 is added. A written-out \n
    // or \r is two long and moves by 3.
    if (word[current] == '[' && current + 1 < n)
        next = current + (word[current + 1] == '-' ? 4 : 9);
    else if (word[current] == '\\' && current + 1 < n && (word[current + 1] == 'n' || word[current + 1] == 'r'))
        next = current + 3;
    else {
        // A whole UTF-8 character moves on as one.
        const unsigned char c = static_cast<unsigned char>(word[current]);
        // The lead byte tells the length: below 0x80 is one byte, from 0xC0 two, from 0xE0 three
        // and from 0xF0 four. Cutting in between would hand the label a broken character.
        next = current + (c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1);
    }
    index = next;
    return index < n;
}

// ---------------------------------------------------------------- pointers

void Pad_Tutorial::StopArrowRoutine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__StopArrowRoutine_Void__Delegate", this);
    if (arrowRoutine_) StopCoroutine(arrowRoutine_);
    arrowRoutine_ = {};
}

bool Pad_Tutorial::CheckObj(const std::function<Ref<GameObject>()>& act, const std::string& path) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Tutorial__CheckObj_Func_String_Boolean__Delegate", this, act, path);
    const float now = engine::Time().realtimeSinceStartup();
    // Between two real lookups at least LoadGap seconds must pass; calls in between only report
    // "not yet". The clock is shared, so the search for a target also waits out the gap left by
    // finding its panel.
    if (now - checkTime <= LoadGap) return false;
    checkTime = now;
    if (act && act()) {
        LoadCount = 0;
        return true;
    }
    // Counts failed lookups only. With a LoadEnd of 10 the eleventh failure gives up, and the
    // count starts afresh for the next search.
    if (++LoadCount <= LoadEnd) return false;
    LoadCount = 0;
    engine::LogError("Can not find the GuildObject which name is == " + path);
    // The return value alone cannot tell "not yet" from "given up"; this flag makes the waiting
    // coroutine leave.
    arrowGaveUp_ = true;
    SetThisGuildOver();
    FireAuto(kCmdMainTask);
    return false;
}

engine::Routine Pad_Tutorial::GetArrowPos(GuildData Data) {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_Tutorial__GetArrowPos_GuildData_IEnumerator__Delegate", this, Data);
    // The hook sits in this ordinary function because a coroutine body cannot contain a plain
    // return statement.
    return GetArrowPosSteps(Data);
}

// Waits for the panel, then for the target inside it, and places a copy of the target under
// SelectParent for the player to tap. The row is taken by value, because the coroutine lives on
// after the call that started it.
engine::Routine Pad_Tutorial::GetArrowPosSteps(GuildData Data) {
    arrowGaveUp_ = false;
    const std::string panelName = Data.GuildPanel;
    auto findPanel = [panelName]() -> Ref<GameObject> {
        GUIManager* ui = GUIManager::Instance();
        return ui ? ui->GetPanelObj(panelName) : Ref<GameObject>();
    };
    while (!CheckObj(findPanel, panelName)) {
        if (arrowGaveUp_) co_return;
        co_await engine::NextFrame{};
    }
    // CheckObj reports only success, so the object is fetched once more here and again for the
    // target.
    Ref<GameObject> panel = findPanel();
    std::string path = Data.objPath;
    if (!Data.ItemId.empty()) {
        // The bag slot of the item is looked up by the bag page; without an entry for the
        // career and sex the path stays as it is.
        const std::vector<std::string> byCareer = Split(Data.ItemId, ';');
        const int career = Role() ? Role()->CAREER : 0;
        const int sex = Role() ? int(Role()->sex) : 0;
        std::string entry;
        // Careers count from 1 and sexes from 0: in "101:102;201:202", career 2 with sex 1 gets
        // item 202.
        if (career >= 1 && career <= int(byCareer.size())) {
            const std::vector<std::string> bySex = Split(byCareer[career - 1], ':');
            if (sex >= 0 && sex < int(bySex.size())) entry = bySex[sex];
        }
        int32_t item = 0;
        if (!ReadInt(entry, item))
            engine::LogError(fmt::format("Pad_Tutorial: guide {} step {} has no item for career {} sex {}: {}",
                                         Data.GuildID, Data.GuildIndex, career, sex, Data.ItemId));
        else if (auto& name = TutorialHooks::Get().bagItemName)
            path += name(item);
    }
    auto findTarget = [panel, path]() -> Ref<GameObject> {
        if (!panel) return {};
        Ref<Transform> t = panel->transformRef().Find(path);
        return t ? t->gameObject() : Ref<GameObject>();
    };
    while (!CheckObj(findTarget, path)) {
        if (arrowGaveUp_) co_return;
        co_await engine::NextFrame{};
    }
    Ref<GameObject> target = findTarget();
    // The target may have vanished since the check, and without a parent there is nowhere to put
    // the copy.
    if (!target || !SelectParent) co_return;
    TargetTrs = target->transform();
    SelectObj = engine::Instantiate(target, SelectParent);
    if (!SelectObj) co_return;
    if (auto sparkle = SelectObj->GetComponentInChildren<StrengthColorParticlesUIBasicSprite>(true))
        engine::DestroyImmediate(sparkle);
    Transform& copy = SelectObj->transformRef();
    // Without a set position the copy lies exactly over the original in world space. Otherwise
    // "120_-40" places it at x 120, y -40 within SelectParent.
    if (Data.SetPosition.empty()) {
        copy.SetPosition(target->transformRef().position());
    } else if (const auto parts = Split(Data.SetPosition, '_'); parts.size() >= 2) {
        // Start at 0, so a piece that does not begin with a number leaves that coordinate there.
        int32_t x = 0, y = 0;
        ReadInt(parts[0], x);
        ReadInt(parts[1], y);
        copy.SetLocalPosition({float(x), float(y), 0});
    }
    // The row's (0, 0, 0, 0) rotation is no rotation.
    copy.SetLocalRotation(engine::Quaternion::identity());
    // The copy carries the original's plain name.
    SelectObj->SetName(WithoutClone(target->name()));
    auto follower = SelectObj->AddComponent<moveDetected>();
    if (follower) follower->SetTarget(TargetTrs);
    uiPostion = copy.position();
    if (!SelectObj->activeSelf()) SelectObj->SetActive(true);
    // Two listeners are kept: ul belongs to the original and may be missing, ull belongs to the
    // copy, and its tap goes through ForwardTap to the original.
    ul = target->GetComponent<UIEventListener>();
    ull = UIEventListener::Get(SelectObj);
    if (ull) ull->onClick = [this](Ref<GameObject> go) { ForwardTap(go); };
    if (Data.ShowArrow == 1) {
        SetActiveOf(Arrow, true);
        SetActiveOf(SelectFrame, false);
        if (spriteArrow) spriteArrow->transform()->SetLocalPosition({0, 0, 0});
        if (follower) follower->UpdatePos();
    } else {
        // The other pointing steps frame the copy instead; an earlier step may have hidden it.
        SetActiveOf(SelectFrame, true);
    }
    SetActiveOf(WidgetCollider, true);
    // Comes after the copy has been placed, since frame, collider and arrow are all laid out from
    // its local position.
    SetFrameColliderPosition(Data.ArrowDir, SelectObj->transform());
}

void Pad_Tutorial::ForwardTap(Ref<GameObject> copy) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__ForwardTap_GameObject_Void__Delegate", this, copy);
    if (ul) {
        Ref<GameObject> real = ul->gameObject();
        if (ul->onClick) ul->onClick(real);
        // Tested again because the click just forwarded may have destroyed the original and its
        // listener.
        if (ul && ul->onPress) ul->onPress(real, true);
    }
    if (copy) engine::DestroyImmediate(copy);
    // Hides the frame between steps; SetFrameColliderPosition switches the tween on again for the
    // next target.
    if (TweenFrame) {
        TweenFrame->SetEnabled(false);
        TweenFrame->transform()->SetLocalScale({0, 0, 0});
    }
    OnNext();
}

void Pad_Tutorial::SetFrameColliderPosition(int ArrowDir, Ref<Transform> GoalTrs) {
    CORV_HOTFIX_HOOK(void, "__Pad_Tutorial__SetFrameColliderPosition_Int32_Object_Void__Delegate", this, ArrowDir,
                     GoalTrs);
    if (!GoalTrs) return;
    const engine::Bounds b = UIMath::CalculateRelativeWidgetBounds(GoalTrs.get());
    const float W = b.max().x - b.min().x, H = b.max().y - b.min().y;
    const float cx = b.center.x, cy = b.center.y;
    // The arrow stands 60 units outside the target's edge. A target 100 wide and 40 high gives sx
    // 110 and sy 80, so direction 3 puts the arrow 110 to the right of the centre and direction 1
    // puts it 80 below. The directions go round from below by way of the right side.
    const float sx = W / 2 + 60, sy = H / 2 + 60;
    float X = 0, Y = 0;
    switch (ArrowDir) {
        case 1: Y = -sy; break;
        case 2: X = sx; Y = -sy; break;
        case 3: X = sx; break;
        case 4: X = sx; Y = sy; break;
        case 5: Y = sy; break;
        case 6: X = -sx; Y = sy; break;
        case 7: X = -sx; break;
        case 8: X = -sx; Y = -sy; break;
        default: break;
    }
    // The copy's local position is reused for frame, collider and arrow, so these need the same
    // local space as SelectParent. The bounds' centre is added because a widget's pivot may lie
    // off its middle.
    const Vector3 local = GoalTrs->localPosition();
    if (SelectFrame) {
        SelectFrame->transform()->SetLocalPosition({local.x + cx, local.y + cy, -100});
        SelectFrame->SetDimensions(int(W + 15), int(H + 15));
    }
    if (TweenFrame) TweenFrame->SetEnabled(true);
    Vector3 collider{local.x + cx, local.y + cy, 0};
    if (WidgetCollider) {
        WidgetCollider->transform()->SetLocalPosition(collider);
        // The tap area is wider than the frame: for a 100 by 40 target the frame is 115 by 55 and
        // the collider 140 by 80.
        WidgetCollider->SetDimensions(int(W + 40), int(H + 40));
    }
    if (Arrow) {
        Arrow->SetLocalEulerAngles(GetEulerAnglesByType(ArrowDir));
        Arrow->SetLocalPosition({collider.x + X, collider.y + Y, collider.z});
    }
}

// Hides the target after one frame, unless it is named "Arrow_Hide", and two frames later moves
// FlyToObj to its position. The target is tested again after the waits because it may be destroyed
// in between.
engine::Routine Pad_Tutorial::DelaySetTarget(Ref<Transform> target, GuildData) {
    co_await engine::NextFrame{};
    if (target && target->gameObject()->name() != "Arrow_Hide") target->gameObject()->SetActive(false);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (target && FlyToObj) FlyToObj->SetPosition(target->position());
}
