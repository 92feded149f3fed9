/*
 * Shows short-lived bubbles from a pool that is built on the first Add with a usable template. Add
 * takes an entry from GetFreeEntry, which also queues a push-up for the visible ones, fills it
 * with a text or an item line, and sorts textList. Update then moves the bubbles frame by frame
 * through MoveDistance, which puts finished ones back in the pool. GetFreeEntry relies on the sort
 * leaving the newest entry last. Sorting moves entries between slots, so an Entry pointer must not
 * be used after SortList.
 */
#include "ui/widgets/BubbleText.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(BubbleText, engine::Behaviour, engine::Field("template", &BubbleText::template_),
          engine::Field("Num", &BubbleText::Num), engine::Field("height", &BubbleText::height),
          engine::Method("test", &BubbleText::test));

namespace {
// Start times and the stay are measured on this clock, while the rise is counted down in
// deltaTime.
float Now() { return engine::Time().realtimeSinceStartup(); }
}  // namespace

// Puts the entry back in the pool and keeps its object for reuse. With time and order at 0 it
// sorts ahead of the bubbles that are showing, and the local position returns to the point where
// the next bubble starts.
void BubbleText::Entry::Release() {
    distance = time = stay = offset = durtion = stepDistance = 0;
    order = 0;
    if (label) label->SetText("text");
    if (!origin) return;
    origin->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    UtilityTools::MoveOutOrBack(origin, false);
}

// There is no flag for a free entry: the state of its object decides. An entry without an object
// counts as free, so callers that get one must still test origin.
bool BubbleText::IsFree(const Entry& e) {
    CORV_HOTFIX_HOOK(bool, "__BubbleText__IsFree_Entry_Boolean__Delegate", nullptr, &e);
    return !e.origin || UtilityTools::isMoveOutOrInActive(e.origin);
}

void BubbleText::SortList() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__SortList_Void__Delegate", this);
    // Ascending by time, then order: free entries come first and the newest bubble last. Entries
    // that have never been used compare equal and keep their places.
    std::stable_sort(textList.begin(), textList.end(), [](const Entry& a, const Entry& b) { return Comparison(a, b); });
}

void BubbleText::InitList() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__InitList_Void__Delegate", this);
    if (listMade_ || Num < 1) return;
    if (!template_) {
        engine::LogErrorF("bubble feed {} has no bubble template", gameObject()->name());
        return;
    }
    // Set only after the checks above, so a feed without a template tries again, and logs again,
    // on the next Add.
    listMade_ = true;
    textList.reserve(size_t(Num));
    for (int i = 0; i < Num; ++i) {
        Entry e;
        e.origin = engine::Instantiate(template_, transform(), false);
        e.origin->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        e.origin->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        e.origin->SetActive(true);
        // The search includes inactive children, and the names "bg", "Label1" and "Label2" tie the
        // template to this code. A part that is not found stays empty, which is why Add tests each
        // one.
        for (const auto& child : e.origin->GetComponentsInChildren<UISprite>(true))
            if (child->gameObject()->name() == "bg") e.Bg = child;
        for (const auto& lab : e.origin->GetComponentsInChildren<UILabel>(true)) {
            if (lab->gameObject()->name() == "Label1") e.label = lab;
            if (lab->gameObject()->name() == "Label2") e.bagtext = lab;
        }
        if (e.bagtext)
            for (const auto& cell : e.bagtext->gameObject()->GetComponentsInChildren<GuiBagItem>(true)) {
                e.bagitem = cell;
                break;
            }
        UtilityTools::MoveOutOrBack(e.origin, false);
        textList.push_back(std::move(e));
    }
}

BubbleText::Entry* BubbleText::GetFreeEntry() {
    CORV_HOTFIX_HOOK(BubbleText::Entry*, "__BubbleText__GetFreeEntry_Entry__Delegate", this);
    if (textList.empty()) return nullptr;
    const Entry& newest = textList.back();
    float y = newest.origin ? newest.origin->transform()->localPosition().y : 0;
    float room = 0;
    // room is what the newest bubble still lacks to clear the bottom: with height 40 and the
    // newest at y 10 it is 30. A height of 0 uses the newest label's height instead, and a bubble
    // that is already high enough gives 0.
    if (height != 0 && y < height)
        room = height - y;
    else if (height == 0 && newest.label && y < float(newest.label->height()))
        room = float(newest.label->height()) - y;
    Entry* candidate = nullptr;
    Entry* oldest = nullptr;
    for (Entry& e : textList) {
        if (IsFree(e)) {
            candidate = &e;
        } else {
            e.distance += room;
            // Spreads the push over about five frames: 30 to go gives 6 a frame. A push of 30 that
            // arrives with 12 still to go makes 42, so 8.4 a frame.
            e.stepDistance = e.distance / 5;
        }
        if (!oldest || Comparison(e, *oldest)) oldest = &e;
    }
    if (candidate) return candidate;
    // No entry is free, so the bubble shown longest is cut short and reused. Release also wipes
    // the push just added to it.
    oldest->Release();
    return oldest;
}

void BubbleText::Add(const std::string& str, float durtion, float moveDistance, int itemid, int num) {
    CORV_HOTFIX_HOOK(void, "__BubbleText__Add_String_Single_Single_Int32_Int32_Void__Delegate", this, str, durtion,
                     moveDistance, itemid, num);
    InitList();
    Entry* e = GetFreeEntry();
    if (!e || !e->origin) {
        SortList();
        return;
    }
    UtilityTools::MoveOutOrBack(e->origin, true);
    e->time = Now();
    // Two bubbles added at the same clock reading have equal times; the running count keeps them
    // in the order they were added.
    e->order = ++starts_;
    e->durtion = durtion;
    e->stay = 2;
    e->offset = moveDistance;
    if (itemid == 0) {
        if (e->label) {
            e->label->gameObject()->SetActive(true);
            e->label->SetText(str);
        }
        if (e->bagtext) e->bagtext->gameObject()->SetActive(false);
        // The entry may last have shown an item line, with Bg under bagtext, so the background is
        // moved to the label and sized again, 100 wider than the text.
        if (e->Bg && e->label) {
            e->Bg->SetWidth(e->label->width() + 100);
            e->Bg->transform()->SetParent(e->label->transform(), false);
            e->Bg->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        }
    } else {
        if (e->label) e->label->gameObject()->SetActive(false);
        if (e->bagtext) {
            e->bagtext->gameObject()->SetActive(true);
            if (e->bagitem) {
                e->bagitem->SetValue(GuiBagItem::Value(int32_t(itemid)), false);
                e->bagitem->SetSpecialNum("", false, false, false);
            }
            std::string name = common::GameTexts::Language("ItemName", std::to_string(itemid));
            e->bagtext->SetText(
                common::StringFormat::Format(common::GameTexts::Language("poptip", "itemtip"), name, num));
            if (e->Bg) {
                e->Bg->SetWidth(e->bagtext->width() + 100);
                e->Bg->transform()->SetParent(e->bagtext->transform(), false);
                // Shifts the background right by half the text width in whole units: a width of
                // 241 gives 120.
                e->Bg->transform()->SetLocalPosition(engine::Vector3(float(e->bagtext->width() / 2), 0, 0));
            }
        }
    }
    // Comes last because the sort may put another bubble in the slot that e points to.
    SortList();
}

void BubbleText::ClearToolTip() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__ClearToolTip_Void__Delegate", this);
    for (Entry& e : textList) e.Release();
}

void BubbleText::test() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__test_Void__Delegate", this);
    Add(std::to_string(index), 1, 0.1f, 0, 0);
    ++index;
}

void BubbleText::MoveDistance() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__MoveDistance_Void__Delegate", this);
    if (!listMade_) return;
    float now = Now();
    for (Entry& e : textList) {
        if (IsFree(e)) continue;
        engine::Ref<engine::Transform> t = e.origin->transform();
        engine::Vector3 p = t->localPosition();
        // The push-up goes first: while any of it is left the bubble does not rise and durtion
        // does not run down.
        if (e.distance > 0) {
            t->SetLocalPosition(engine::Vector3(p.x, p.y + e.stepDistance, p.z));
            e.distance -= e.stepDistance;
        } else if (now > e.movementStart() && e.durtion > 0) {
            // The step is per frame but durtion is in seconds, so the height reached depends on
            // the frame rate: 0.1 a frame for 1 s at 60 frames a second is about 6 units.
            t->SetLocalPosition(engine::Vector3(p.x, p.y + e.offset, p.z));
            e.durtion -= engine::Time().deltaTime();
        }
        if (e.durtion < 0) e.Release();
    }
}

void BubbleText::Update() {
    CORV_HOTFIX_HOOK(void, "__BubbleText__Update_Void__Delegate", this);
    MoveDistance();
}
