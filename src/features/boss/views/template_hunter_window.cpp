/*
 * Shows one hunter boss as appeared or as reviving with a countdown. SetData stores the boss's
 * message, turns the configured revival steps into end times and draws the first state. Update
 * then calls Refresh about once a second while the stored state is 0, and Refresh moves the card
 * through the steps by server time. When the last step has ended, the card marks its own copy of
 * the message as appeared, which stops the countdown until the next SetData.
 */
#include "features/boss/views/template_hunter_window.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_boss_random.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/Pad_BossNew.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(template_hunter_window, engine::Behaviour, Field("bossName", &template_hunter_window::bossName),
          Field("status", &template_hunter_window::status), Field("statusbg", &template_hunter_window::statusbg),
          Field("time", &template_hunter_window::time), Field("bg", &template_hunter_window::bg),
          Field("red", &template_hunter_window::red), Field("timeParent", &template_hunter_window::timeParent),
          Field("Parent", &template_hunter_window::Parent),
          Method("OnClickHunterCard", &template_hunter_window::OnClickHunterCard));

namespace {

// Takes channels from 0 to 255 and returns an opaque colour.
engine::Color Rgb(int r, int g, int b) { return engine::Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f); }

// Gives null while the table is not loaded, so callers must test the result.
const T_base_boss_random* RandomRow(int32_t id) {
    const auto* table = LoadConfigManager::BossRandomContainer;
    return table ? table->dict.Get(id) : nullptr;
}

}  // namespace

// Changes only the label and its tag; the stored state, CurState and the countdown are left to the
// caller.
void template_hunter_window::SetAppeared() {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__SetAppeared_Void__Delegate", this);
    bossview::SetText(status, bossview::Text("boss", "relive_1"));
    if (statusbg) statusbg->SetSpriteName("绿色标签");
    if (status) status->SetColor(Rgb(44, 110, 26));
}

// The step counts from 1 and selects the text "relive_step_1", "relive_step_2" and so on.
void template_hunter_window::SetReviving(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__SetReviving_Int32_Void__Delegate", this, step);
    bossview::SetText(status, bossview::Text("boss", "relive_step_" + std::to_string(step)));
    if (statusbg) statusbg->SetSpriteName("黄色标签");
    if (status) status->SetColor(Rgb(151, 65, 2));
}

// Adds up the step lengths, so each entry is an absolute end time. With a message time of 1000 and
// RELIVE_STEP "1,60;2,120", the list becomes 1060 and 1180. It stays empty when there is no
// message, no config row or no steps.
void template_hunter_window::InitStatus() {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__InitStatus_Void__Delegate", this);
    statusList.clear();
    if (!Data) return;
    const T_base_boss_random* row = RandomRow(Data->bossid());
    if (!row || row->RELIVE_STEP.empty()) return;
    int32_t sum = 0;
    for (const std::string& step : ExtensionMethods::StringSplit(row->RELIVE_STEP, ";")) {
        const auto parts = ExtensionMethods::StringSplit(step, ",");
        // Only the second part counts as a length. A step without one adds no time but still gets
        // an entry, which keeps list index and step number in line.
        if (parts.size() >= 2) sum += ExtensionMethods::ToInt(parts[1]);
        statusList.push_back(Data->time() + sum);
    }
}

void template_hunter_window::SetData(const Com::Message::huangyeBossInfoMsg& data) {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__SetData_huangyeBossInfoMsg_Void__Delegate", this, &data);
    Data = data;
    const auto* row = Pad_BossData::Instance().HunterBoss.Find(data.bossid());
    // Covers both a boss id that is not in the table and an entry that holds a null row.
    if (!row || !*row) return;
    if (red) bossview::SetActive(red->gameObject(), false);
    Config = *row;
    bossview::SetText(bossName, bossview::Text("MonsterName", std::to_string(Config->SCENE_MONSTER_ID)));
    if (bg) bg->SetSpriteName(Config->BOSS_BANNER);
    bossview::SetActive(timeParent, true);
    bossview::SetText(time, "");
    // Reads the stored Data, so it must come after the assignment above and before the search
    // through statusList.
    InitStatus();
    CurState = 0;
    if (data.state() != 0) {
        SetAppeared();
        return;
    }
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The first end time still ahead is the running step: with 1060 and 1180 at time 1100, index 1
    // matches and CurState becomes 2. If all have passed, nothing is drawn here and the next
    // Refresh switches the card to appeared.
    for (size_t i = 0; i < statusList.size(); ++i)
        if (statusList[i] > now) {
            CurState = int32_t(i) + 1;
            SetReviving(CurState);
            return;
        }
}

// Steps already over are skipped: with ends 1060 and 1180 at time 1100, step 2 is shown with 80
// seconds left. An end time equal to now counts as over.
void template_hunter_window::Refresh(int32_t nowSeconds) {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__Refresh_Int32_Void__Delegate", this, nowSeconds);
    if (!Data || Data->state() != 0) return;
    for (size_t i = 0; i < statusList.size(); ++i) {
        const int32_t left = statusList[i] - nowSeconds;
        if (left <= 0) continue;
        CurState = int32_t(i) + 1;
        if (bg) bg->SetGray(true);
        SetReviving(CurState);
        bossview::SetText(time, UIUtility::FormatTotalSeconds(uint32_t(left), false));
        return;
    }
    bossview::SetActive(timeParent, false);
    // Changes the card's own copy of the message, so the state test in Update ends the refreshes.
    // SetData shows timeParent again for a new message.
    Data->set_state(1);
    if (bg) bg->SetGray(false);
    SetAppeared();
    bossview::SetText(time, "");
    CurState = 0;
}

void template_hunter_window::Update() {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Uses real time for the pace, so a changed game time scale does not affect it; the countdown
    // itself is computed from server time.
    if (now - gapTime <= 1.0f || !Data || Data->state() != 0) return;
    gapTime = now;
    Refresh(TimerManager::Main().GetServerSeconds());
}

void template_hunter_window::OnClickHunterCard() {
    CORV_HOTFIX_HOOK(void, "__template_hunter_window__OnClickHunterCard_Void__Delegate", this);
    if (Parent) Parent->OnClickBossCard(this);
}
