/*
 * Runs the scrolling texts on a fixed pool of four clones of the template. Add gives a text to a
 * free clone and places it at the right edge or behind the newest text, or puts it in cacheList
 * when no clone is free. Update moves the visible clones left, releases those that have left the
 * panel and starts a waiting text for each release. textList is kept sorted by start time, which
 * is how GetFreeEntry finds the newest text, and lastEntry points into that list, so it holds only
 * until the next sort.
 */
#include "ui/widgets/RollText.h"

#include <algorithm>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

CORV_TYPE(RollText, engine::Behaviour, engine::Field("gapWidth", &RollText::gapWidth), engine::Field("speed", &RollText::speed),
          engine::Field("template", &RollText::template_), engine::Field("panel", &RollText::panel),
          engine::Field("bg", &RollText::bg));

namespace {
bool Hidden(const RollText::Entry& e) { return !e.origin || UtilityTools::isMoveOutOrInActive(e.origin); }
std::string Now() { return std::to_string(engine::Time().realtimeSinceStartup()); }
}  // namespace

// Makes the entry free but keeps its label and origin for the next text. With time back at 0 it
// goes ahead of the running entries at the next sort.
void RollText::Entry::Release() {
    time = stay = offset = stepDistance = distance = durtion = 0;
    order = 0;
    if (!origin) return;
    origin->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    UtilityTools::MoveOutOrBack(origin, false);
}

// Without a panel the width is 0: texts then start at x 0 and are released once they are their own
// width to the left of it.
float RollText::PanelWidth() const {
    CORV_HOTFIX_HOOK(float, "__RollText__PanelWidth_Single__Delegate", this);
    return panel ? panel->GetViewSize().x : 0.0f;
}

int RollText::Comparison(const Entry& a, const Entry& b) {
    CORV_HOTFIX_HOOK(int, "__RollText__Comparison_Entry_Entry_Int32__Delegate", nullptr, a, b);
    return a.time < b.time ? -1 : a.time > b.time ? 1 : 0;
}

void RollText::SortList() {
    CORV_HOTFIX_HOOK(void, "__RollText__SortList_Void__Delegate", this);
    // Texts started at one time keep their start order, newest last.
    std::stable_sort(textList.begin(), textList.end(), [](const Entry& a, const Entry& b) {
        const int c = Comparison(a, b);
        return c != 0 ? c < 0 : a.order < b.order;
    });
    lastEntry = nullptr;  // positions moved; found again by the next GetFreeEntry
}

void RollText::InitList() {
    CORV_HOTFIX_HOOK(void, "__RollText__InitList_Void__Delegate", this);
    // The clones are made once. With no template the list stays empty, GetFreeEntry finds nothing
    // and Add sends its texts to cacheList.
    if (!textList.empty() || !template_) return;
    for (int i = 0; i < 4; ++i) {
        Entry e;
        e.origin = engine::Instantiate(template_, transform(), false);
        e.origin->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        e.origin->SetActive(true);
        e.label = e.origin->GetComponentInChildren<RichText>(true);
        UtilityTools::MoveOutOrBack(e.origin, false);
        textList.push_back(std::move(e));
    }
}

// Returns a hidden entry, or null if all are in use, and sets lastEntry to the last visible one,
// which is the newest because the list is sorted. Both pointers name places in textList, so a sort
// makes them refer to other entries.
RollText::Entry* RollText::GetFreeEntry() {
    CORV_HOTFIX_HOOK(RollText::Entry*, "__RollText__GetFreeEntry_Entry__Delegate", this);
    Entry* free = nullptr;
    lastEntry = nullptr;
    for (Entry& e : textList) {
        if (Hidden(e))
            free = &e;
        else
            lastEntry = &e;
    }
    return free;
}

void RollText::AddCache(const std::string& str, int times) {
    CORV_HOTFIX_HOOK(void, "__RollText__AddCache_String_Int32_Void__Delegate", this, str, times);
    cacheList.push_back({str, times});
}

void RollText::Add(const std::string& str, int times) {
    CORV_HOTFIX_HOOK(void, "__RollText__Add_String_Int32_Void__Delegate", this, str, times);
    InitList();
    if (bg) bg->gameObject()->SetActive(true);
    if (times < 1) return;
    const float half = 0.5f * PanelWidth();
    for (int i = 0; i < times; ++i) {
        Entry* e = GetFreeEntry();
        if (!e) {
            // Each repeat waits as an item of its own with a count of 1, since Update takes out
            // one text for each entry released. With four free entries and times 6, four start and
            // two wait.
            AddCache(str, 1);
        } else {
            UtilityTools::MoveOutOrBack(e->origin, true);
            engine::Vector3 start(half, 0, 0);
            if (lastEntry && lastEntry->label) {
                engine::Vector3 p = lastEntry->origin->transform()->localPosition();
                // The new text keeps gapWidth behind the end of the last one, but never starts
                // inside the panel. With half 400 and gap 500, a last text at x 100 and 300 wide
                // gives 900; at x -500 it gives 300, so the start stays at 400.
                float end = p.x + float(lastEntry->label->width()) + gapWidth;
                if (end >= half) start = engine::Vector3(end, p.y, p.z);
            }
            e->origin->transform()->SetLocalPosition(start);
            e->time = engine::Time().realtimeSinceStartup();
            e->order = ++starts_;
            if (e->label) {
                e->label->SetText(str);
                e->label->MakePixelPerfect();
            }
        }
        // Must come last in the pass, as e no longer names the same entry afterwards. It also lets
        // the next repeat find this text as the newest.
        SortList();
    }
}

void RollText::Update() {
    CORV_HOTFIX_HOOK(void, "__RollText__Update_Void__Delegate", this);
    // The test lines: the game adds them on T and N in every run; here only with the
    // developer's keys (--debug-keys), a departure kept so a player never sees them.
    if (SystemSettingController::DebugKeys) {
        if (engine::Input::GetKeyDown(engine::KeyCode::T))
            Add("[2E5B90][ff9966]荣耀竞技场[-]入口已开放，国王在等待荣耀骑士的诞生，[229c9b]【[url=openui_pvp_1]立即参加[/url]】[-]" +
                    Now(),
                2);
        if (engine::Input::GetKeyDown(engine::KeyCode::N)) Add("222222222222@ef01@ef01@ef01" + Now(), 1);
    }
    const float half = 0.5f * PanelWidth();
    bool anyVisible = false;
    // By index: a start during the pass re-sorts the list.
    for (size_t i = 0; i < textList.size(); ++i) {
        Entry& e = textList[i];
        if (Hidden(e)) continue;
        anyVisible = true;
        engine::Vector3 p = e.origin->transform()->localPosition();
        const float w = e.label ? float(e.label->width()) : 0.0f;
        // The text has gone when its right end passes the left edge: with half 400 and a width of
        // 300, below x -700.
        if (p.x < -half - w) {
            e.Release();
            if (!cacheList.empty()) {
                // Copied out before the erase, which destroys the front item. Add then sorts the
                // list, so e must not be used after it.
                cacheText next = cacheList.front();
                cacheList.erase(cacheList.begin());
                Add(next.text, 1);
            }
        } else {
            // speed is a distance for each Update call, not for each second.
            e.origin->transform()->SetLocalPosition(engine::Vector3(p.x - speed, p.y, p.z));
        }
    }
    // anyVisible is set before a release, so the strip goes off one Update after the last text has
    // left.
    if (!anyVisible && cacheList.empty() && bg && bg->gameObject()->activeSelf()) bg->gameObject()->SetActive(false);
}
