/*
 * Runs the pops from separate queues and timers that share one game object. Item bubbles pass
 * through ShowItemPop, which stores them while the cooldown counted down by Update is running.
 * ShowItem sends an item to the top display, to a flight or to both; TopEnded pulls the next
 * waiting top item, and ExecuteNextQueue starts at most one flight per call. ExecuteNextQueue is
 * driven by ShowItem and Land, so a landing is what moves a waiting queue on. A slot's active flag
 * is its in-use mark, and the pool, the flight count and the queue all depend on it.
 */
#include "ui/tips/UIToolPopTip.h"

#include <cctype>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "engine/object/Objects.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "ui/tips/UIToolTipPopMsgNew.h"
#include "ui/widgets/BubbleText.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolPopTip, engine::Behaviour, engine::Field("bubble", &UIToolPopTip::bubble),
          engine::Field("lab4", &UIToolPopTip::lab4), engine::Field("lab5", &UIToolPopTip::lab5),
          engine::Field("itemInfo", &UIToolPopTip::itemInfo), engine::Field("ShowTopItem", &UIToolPopTip::ShowTopItem),
          engine::Field("TopNowPosition", &UIToolPopTip::TopNowPosition),
          engine::Field("TopTargetPosition", &UIToolPopTip::TopTargetPosition),
          engine::Field("ShowTopGUIItem", &UIToolPopTip::ShowTopGUIItem),
          engine::Field("ShowTopItemName", &UIToolPopTip::ShowTopItemName),
          engine::Field("Target", &UIToolPopTip::Target), engine::Field("NormalAc", &UIToolPopTip::NormalAc),
          engine::Field("QueueAc", &UIToolPopTip::QueueAc), engine::Method("Test", &UIToolPopTip::Test));

namespace {
float RealNow() { return engine::Time().realtimeSinceStartup(); }
void ShowObject(engine::Ref<engine::GameObject> go) {
    if (go && !go->activeSelf()) go->SetActive(true);
}
}  // namespace

// The reserve only spares reallocations for the first 50 waiting bubbles; it is not a cap on the
// list.
UIToolPopTip::UIToolPopTip() { _cacheSowItemList.reserve(50); }
UIToolPopTip::~UIToolPopTip() = default;

void UIToolPopTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Awake_Void__Delegate", this);
    if (!itemIcon.empty()) return;
    MakeItemSlots();
}

// Needs both the tools object and its loaded cell template. The answer can change from false to
// true later, so GetUnuseGUIBagItem asks again.
bool UIToolPopTip::FactoryReady() {
    CORV_HOTFIX_HOOK(bool, "__UIToolPopTip__FactoryReady_Boolean__Delegate", nullptr);
    return GuiBagItemTools::instance() && GuiBagItemTools::instance()->guiBagItem;
}

// Fills itemIcon with inactive slots under itemInfo, or under this object when itemInfo is not
// set. Slots must start inactive, because an active one counts as flying.
void UIToolPopTip::MakeItemSlots() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__MakeItemSlots_Void__Delegate", this);
    engine::Ref<engine::Transform> parent = itemInfo ? itemInfo->transform() : transform();
    if (FactoryReady()) {
        for (const auto& cell : GuiBagItemTools::instance()->CreateGuiBagItems(parent, 6, 0)) {
            cell->gameObject()->SetActive(false);
            itemIcon.push_back(cell->gameObject());
        }
        // A factory that returned no cells falls through to the plain slots, so the pool is not
        // left empty.
        if (!itemIcon.empty()) return;
    }
    // Without the preloaded cell template the slots are plain objects.
    for (int i = 0; i < 6; ++i) {
        engine::Ref<engine::GameObject> slot = engine::GameObject::Create("itemIcon" + std::to_string(i), parent);
        slot->SetLayer(gameObject()->layer());
        slot->SetActive(false);
        itemIcon.push_back(slot);
    }
}

// Shows a text bubble, except that the BagMaxErrId code is swallowed while StarTime is set. Other
// codes neither test nor start that hold-back.
void UIToolPopTip::Show(const std::string& msg, int CodeId) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Show_String_Int32_Void__Delegate", this, msg, CodeId);
    if (CodeId == BagMaxErrId) {
        if (StarTime) return;
        StarTime = true;
        BagMaxAddTiem = 10;
    }
    gameObject()->SetActive(true);
    if (bubble) bubble->Add(msg, 1.0f, 0.3f, 0, 0);
}

// Counts the bag-full hold-back down by one whenever more than a second has passed since the last
// count. Starting at 10, the counter reaches 0 on the tenth count and -1 on the eleventh, which
// clears StarTime. Update does not call this, so the hold-back lasts until a caller has polled it
// often enough.
void UIToolPopTip::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__UpdateTime_Void__Delegate", this);
    if (!StarTime) return;
    float now = RealNow();
    if (now - cacheTime <= 1.0f) return;
    if (--BagMaxAddTiem < 0) StarTime = false;
    cacheTime = now;
}

// Shows the bubble at once when no cooldown runs and then starts one of _showitemcd seconds;
// otherwise the pair waits for Update.
void UIToolPopTip::ShowItemPop(int itemid, int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ShowItemPop_Int32_Int32_Void__Delegate", this, itemid, num);
    if (_showitemtime > 0) {
        _cacheSowItemList.emplace_back(itemid, num);
        return;
    }
    gameObject()->SetActive(true);
    if (bubble) bubble->Add("", 1.0f, 0.3f, itemid, num);
    _showitemtime = _showitemcd;
}

void UIToolPopTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Update_Void__Delegate", this);
    if (_showitemtime <= 0) return;
    _showitemtime -= engine::Time().unscaledDeltaTime();
    // One waiting bubble is released per expired cooldown. The timer is at or below zero here, so
    // ShowItemPop shows the pair instead of queueing it again, and it restarts the timer for the
    // next one.
    if (_showitemtime <= 0 && !_cacheSowItemList.empty()) {
        // The pair is copied out first, since a reference into the vector would dangle after the
        // erase.
        auto [id, num] = _cacheSowItemList.front();
        _cacheSowItemList.erase(_cacheSowItemList.begin());
        ShowItemPop(id, num);
    }
}

// Puts a colour letter before every digit, "r" if the text holds a minus, else "g" if it holds a
// plus, else none. With "+12", TYPE_EXP and "+5%" the result is "+g1g2exp+5%"; with "-3" the
// digits part is "-r3". A text with both signs counts as negative.
std::string UIToolPopTip::MoneyLine(const std::string& msg, TipType type, const std::string& expAdd) {
    CORV_HOTFIX_HOOK(std::string, "__UIToolPopTip__MoneyLine_String_Object_String_String__Delegate", nullptr, msg, type,
                     expAdd);
    std::string colour = msg.find('-') != std::string::npos   ? "r"
                         : msg.find('+') != std::string::npos ? "g"
                                                              : "";
    std::string m;
    for (char c : msg) {
        if (std::isdigit(static_cast<unsigned char>(c))) m += colour;
        m += c;
    }
    switch (type) {
        case TipType::TYPE_EXP: return m + "exp" + expAdd;
        case TipType::TYPE_TUJIAN_EXP: return m + "tujianexp";
        case TipType::TYPE_GOLDBUFF: return "jbjc" + m;
        case TipType::TYPE_EXPBUFF: return "jyjc" + m;
        case TipType::TYPE_ATKBUFF: return "shjc" + m;
        case TipType::TYPE_DEFBUFF: return "shjm" + m;
        case TipType::TYPE_ITEMBUFF: return "djjc" + m;
        default: return m + colour + "type" + std::to_string(int(type));
    }
}

void UIToolPopTip::ShowMoney(const std::string& msg, TipType type, const std::string& expAdd) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ShowMoney_String_TipType_String_Void__Delegate", this, msg, type, expAdd);
    // Gold changes give no line at all, and the object is not activated for them.
    if (type == TipType::TYPE_GOLD) return;
    std::string line = MoneyLine(msg, type, expAdd);
    gameObject()->SetActive(true);
    if (lab5) lab5->AddPopMsg(line, type);
}

// Only quality 4 and above qualifies. An id without a config row gives false, so such an item goes
// the flight way.
bool UIToolPopTip::CheckIsCanShowTopEffect(int id) {
    CORV_HOTFIX_HOOK(bool, "__UIToolPopTip__CheckIsCanShowTopEffect_Int32_Boolean__Delegate", this, id);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
    return row && row->QUALITY > 3;
}

// Routes one gained item. The ShowTop return sits inside the quality test, so an item of quality 3
// or less flies even when ShowTop is asked for. With ShowBoth a notable item is shown on top and
// also flies.
void UIToolPopTip::ShowItem(const std::string& msg, int id, int cnt, bool isBnd, ShowPopItemType type) {
    ShowObject(gameObject());
    if (CheckIsCanShowTopEffect(id) && (type == ShowPopItemType::ShowBoth || type == ShowPopItemType::ShowTop)) {
        if (!CacheBagItem) CacheBagItem = BagItem::Create(BagItemType::Generic, id);
        bool topShowing = ShowTopItem && ShowTopItem->gameObject()->activeSelf();
        // The top display holds one item at a time and CacheBagItem is rewritten for each, so
        // later items wait as plain values until TopEnded takes them.
        if (topShowing) {
            ChecheTopItemInfo.emplace_back(msg, id, cnt, isBnd);
        } else if (CacheBagItem) {
            CacheBagItem->SetBagitem(id, cnt);
            CacheBagItem->IsBinding = isBnd;
            ShowTopItemEffect(CacheBagItem);
        }
        if (type == ShowPopItemType::ShowTop) return;
    }
    // A zero TargetPos means "not read yet": the first item takes the position from Target, and
    // later items keep it even if Target moves.
    if (TargetPos == engine::Vector3(0, 0, 0) && Target) TargetPos = Target->localPosition();
    // Tested before the new item is appended, so it tells whether others were already waiting. If
    // so, the queue switches to the drop flight.
    useQueue = !ChecheItemInfo.empty();
    ChecheItemInfo.emplace_back(msg, id, cnt, isBnd);
    ExecuteNextQueue();
}

void UIToolPopTip::ShowTopItemEffect(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ShowTopItemEffect_BagItem_Void__Delegate", this, item);
    if (!ShowTopItem || !item) return;
    engine::Ref<engine::Transform> t = ShowTopItem->transform();
    // The start position must be set before ShowTopItemAnim, which reads the current position as
    // the tween's start.
    t->SetLocalPosition(TopNowPosition);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    ShowTopItem->gameObject()->SetActive(true);
    if (ShowTopGUIItem)
        if (auto cell = ShowTopGUIItem->GetComponent<GuiBagItem>())
            cell->SetValue(item->ItemId, BagItemType::Generic, item->Num, item->IsBinding);
    if (ShowTopItemName) {
        // An item without a config row gets the colour of quality 0.
        int quality = item->ItemConfig ? int(item->ItemConfig->QUALITY) : 0;
        ShowTopItemName->SetText(UIUtility::GetItemColorbyQual(quality) +
                                 common::GameTexts::Language("ItemName", std::to_string(item->ItemId)));
    }
    ShowTopItemAnim();
}

void UIToolPopTip::ShowTopItemAnim() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ShowTopItemAnim_Void__Delegate", this);
    ShowTopItem->from = ShowTopItem->transform()->localPosition();
    ShowTopItem->to = TopTargetPosition;
    ShowTopItem->duration = 1.0f;
    ShowTopItem->animationCurve = QueueAc;
    // The same tween is reused for each top item. Without the clear, handlers would pile up and
    // TopEnded would run several times per display, skipping through the queue.
    ShowTopItem->onFinished.clear();
    engine::Ref<UIToolPopTip> self(this);
    ShowTopItem->AddOnFinished(EventDelegate([self] {
        if (self) self->TopEnded();
    }));
    ShowTopItem->ResetToBeginning();
    ShowTopItem->SetEnabled(true);
    ShowTopItem->PlayForward();
}

// Ends one top display: hides it when nothing waits, otherwise loads the oldest waiting item into
// CacheBagItem and restarts the animation. The object stays active between two items, so ShowItem
// keeps queueing.
void UIToolPopTip::TopEnded() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__TopEnded_Void__Delegate", this);
    ShowTopItem->SetEnabled(false);
    ShowTopItem->from = engine::Vector3(0, 0, 0);
    if (ChecheTopItemInfo.empty()) {
        ShowTopItem->gameObject()->SetActive(false);
        return;
    }
    ShowItemInfo next = ChecheTopItemInfo.front();
    ChecheTopItemInfo.pop_front();
    CacheBagItem->SetBagitem(next.id, next.cnt);
    CacheBagItem->IsBinding = next.isBnd;
    ShowTopItemEffect(CacheBagItem);
}

// Counts slots in flight. An item still waiting in DelayNormalEffect holds no slot and is not
// counted.
int UIToolPopTip::GetActiveGUIBagItemNum() {
    CORV_HOTFIX_HOOK(int, "__UIToolPopTip__GetActiveGUIBagItemNum_Int32__Delegate", this);
    int n = 0;
    for (const auto& s : itemIcon)
        if (s && s->activeSelf()) ++n;
    return n;
}

engine::Ref<engine::GameObject> UIToolPopTip::GetUnuseGUIBagItem() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__UIToolPopTip__GetUnuseGUIBagItem_GameObject__Delegate", this);
    // Slots made before the cell template was loaded are plain objects: once it is loaded and
    // none of them flies, they are made again as cells.
    if (!plainSlots_ && !itemIcon.empty() && itemIcon.front() && !itemIcon.front()->GetComponent<GuiBagItem>())
        plainSlots_ = true;
    // The rebuild waits for zero active slots because it destroys them all, and a flying one would
    // be lost before its landing could move the queue on.
    if (plainSlots_ && FactoryReady() && GetActiveGUIBagItemNum() == 0) {
        for (const auto& slot : itemIcon)
            if (slot) engine::Destroy(slot);
        itemIcon.clear();
        plainSlots_ = false;
        MakeItemSlots();
    }
    // The first inactive slot is free. InitGUIBagItemData marks it used by activating it, and
    // ResetEffect gives it back. An empty Ref means that all are flying.
    for (const auto& s : itemIcon)
        if (s && !s->activeSelf()) return s;
    return {};
}

// Starts the next flight if the pace allows. Four items given at once go like this: the first
// flies (CountNum 1), the second is started with a delay (CountNum 2), and the third and fourth
// wait. When both flights have landed, the third drops (CountNum 3), and its landing releases the
// fourth.
void UIToolPopTip::ExecuteNextQueue() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ExecuteNextQueue_Void__Delegate", this);
    int n = GetActiveGUIBagItemNum();
    if (ChecheItemInfo.empty()) {
        // A burst is over only when nothing waits and nothing flies; then the next item starts
        // again with the normal flight.
        if (n == 0) {
            useQueue = false;
            CountNum = 0;
        }
        return;
    }
    // With one slot flying, a start is allowed only as the second of a burst or after the third,
    // which also turns on the drop flight. With two or more flying, the items wait for a landing.
    if (n == 1) {
        if (CountNum == 3)
            useQueue = true;
        else if (CountNum != 1)
            return;
    } else if (n == 0) {
        if (CountNum >= 3) useQueue = true;
    } else {
        return;
    }
    ShowItemInfo next = ChecheItemInfo.front();
    ChecheItemInfo.pop_front();
    AddItem(next.id, next.cnt, next.isBnd);
    // Raised after AddItem, which reads CountNum as the number of items started before this one.
    // It also rises when AddItem found no free slot.
    ++CountNum;
}

void UIToolPopTip::AddItem(int id, int cnt, bool isBnd) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__AddItem_Int32_Int32_Boolean_Void__Delegate", this, id, cnt, isBnd);
    // The second item of a burst is held back 0.6 s, just longer than the 0.5 s rise of the first,
    // so the two do not overlap on the way up.
    if (!useQueue && CountNum == 1) {
        StartCoroutine(DelayNormalEffect(id, cnt, isBnd));
        return;
    }
    engine::Ref<engine::GameObject> slot = GetUnuseGUIBagItem();
    if (!slot) return;  // six in the air: this one does not fly
    InitGUIBagItemData(slot, id, cnt, isBnd);
    if (useQueue)
        DropQueueEffect(slot);
    else
        NormalEffect(slot);
}

engine::Routine UIToolPopTip::DelayNormalEffect(int id, int cnt, bool isBnd) {
    co_await engine::WaitForSeconds{0.6f};
    // The slot is picked after the wait, not before, because the pool may have changed in the
    // meantime.
    engine::Ref<engine::GameObject> slot = GetUnuseGUIBagItem();
    if (!slot) co_return;
    InitGUIBagItemData(slot, id, cnt, isBnd);
    NormalEffect(slot);
}

void UIToolPopTip::InitGUIBagItemData(engine::Ref<engine::GameObject> slot, int id, int cnt, bool isBnd) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__InitGUIBagItemData_GUIBagItem_Int32_Int32_Boolean_Void__Delegate", this,
                     slot, id, cnt, isBnd);
    // A used slot still has the place and the small scale of its last flight. Both must be reset
    // before the effect starts, since the tweens begin from the current values.
    slot->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    slot->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    slot->SetActive(true);
    if (auto cell = slot->GetComponent<GuiBagItem>()) cell->SetValue(id, BagItemType::Generic, cnt, isBnd);
}

// Flies in two stages: 0.5 s up to (30, 130), as ItemsNum is 1 here, then 1 s to TargetPos while
// shrinking to a tenth. The second stage starts from the first one's finish handler, and the
// landing hangs on its position tween only.
void UIToolPopTip::NormalEffect(engine::Ref<engine::GameObject> slot) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__NormalEffect_GUIBagItem_Void__Delegate", this, slot);
    ItemsNum = 1;
    engine::Vector3 up(80.0f * float(ItemsNum) - 50, 80.0f * float(ItemsNum) + 50, 0);
    engine::Ref<TweenPosition> tp = UITweener::BeginFromCurrent<TweenPosition>(slot, 0.5f, up);
    engine::Ref<UIToolPopTip> self(this);
    tp->SetOnFinished(EventDelegate([self, slot] {
        if (!self || !slot) return;
        engine::Ref<TweenPosition> p = UITweener::BeginFromCurrent<TweenPosition>(slot, 1.0f, self->TargetPos);
        engine::Ref<TweenScale> s = UITweener::BeginFromCurrent<TweenScale>(slot, 1.0f, engine::Vector3(0.1f, 0.1f, 0.1f));
        p->animationCurve = self->NormalAc;
        s->animationCurve = self->NormalAc;
        p->SetOnFinished(EventDelegate([self, slot] {
            if (self && slot) self->Land(slot);
        }));
    }));
}

// Flies in a single 1 s stage to a fixed point, shrinking to 0.3, and does not use TargetPos.
void UIToolPopTip::DropQueueEffect(engine::Ref<engine::GameObject> slot) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__DropQueueEffect_GUIBagItem_Void__Delegate", this, slot);
    engine::Ref<TweenPosition> tp =
        UITweener::BeginFromCurrent<TweenPosition>(slot, 1.0f, engine::Vector3(135, 270, 0));
    engine::Ref<TweenScale> scale = UITweener::BeginFromCurrent<TweenScale>(slot, 1.0f, engine::Vector3(0.3f, 0.3f, 0.3f));
    tp->animationCurve = QueueAc;
    scale->animationCurve = QueueAc;
    engine::Ref<UIToolPopTip> self(this);
    tp->SetOnFinished(EventDelegate([self, slot] {
        if (self && slot) self->Land(slot);
    }));
}

void UIToolPopTip::Land(engine::Ref<engine::GameObject> slot) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Land_GameObject_Void__Delegate", this, slot);
    PostUi(kIconShakeMsg, 2);
    // The slot must be inactive before ExecuteNextQueue counts the flights. Otherwise the landed
    // slot would still count as one flying, and with CountNum 2 the waiting items would stay
    // stuck.
    ResetEffect(slot);
    ExecuteNextQueue();
}

void UIToolPopTip::ResetEffect(engine::Ref<engine::GameObject> slot) {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ResetEffect_GUIBagItem_Void__Delegate", this, slot);
    if (auto ts = slot->GetComponent<TweenScale>()) {
        ts->SetEnabled(false);
        ts->from = engine::Vector3(1, 1, 1);
    }
    if (auto tp = slot->GetComponent<TweenPosition>()) {
        tp->SetEnabled(false);
        tp->from = engine::Vector3(0, 0, 0);
    }
    slot->SetActive(false);
}

void UIToolPopTip::ClearToolTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__ClearToolTip_Void__Delegate", this);
    if (bubble) bubble->ClearToolTip();
}

void UIToolPopTip::Hide() { CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Hide_Void__Delegate", this); }

// With no cooldown running, the first of the four bubbles shows at once and the other three follow
// about 0.3 s apart.
void UIToolPopTip::Test() {
    CORV_HOTFIX_HOOK(void, "__UIToolPopTip__Test_Void__Delegate", this);
    for (int i = 0; i < 4; ++i) ShowItemPop(10000, 1);
}

// Adds up the "add_exp" texts of the player's states: 10 and 5 give "+15%". A total below 1 gives
// an empty string, so no "+0%" appears. std::stoi reads a leading number, so "10%" counts as 10,
// and a number too large for int lands in the catch and adds nothing.
std::string UIToolPopTip::exp_add_sprite() {
    CORV_HOTFIX_HOOK(std::string, "__UIToolPopTip__exp_add_sprite_String__Delegate", this);
    int sum = 0;
    for (int id : TipServices::Get().selfStateIds ? TipServices::Get().selfStateIds() : std::vector<int>{}) {
        std::string t = common::GameTexts::Language("add_exp", std::to_string(id));
        if (t.empty()) continue;
        try {
            sum += std::stoi(t);
        } catch (const std::exception&) {
            // A text that is not a number adds nothing.
            engine::LogWarningF("add_exp text of state {} is not a number: \"{}\"", id, t);
        }
    }
    return sum < 1 ? std::string() : "+" + std::to_string(sum) + "%";
}
