/*
 * Lays out the hero-trial towers, shows how far each is climbed, and turns a tap on a door into a
 * server request to enter that floor. A floor item's object name is its floor number: layout
 * writes it, and state checks, selection and entry read it back, so nothing else may rename the
 * items. Progress comes from Pad_HeroTestData, from which UpdateTowerFloor derives the index range
 * before InitTower places and names the five items of a type. Types count from 1 while the vectors
 * count from 0. Entry passes through one or two dialogs to EnterHero, where enterWait holds back
 * further entries.
 */
#include "features/trial/views/Pad_HeroTest.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_hero.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/views/TargetAchivement.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWrapContent.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using HeroEv = PadHeroTestEvents;

CORV_TYPE(Tower, engine::Behaviour);

// The strings are the names the template binds to and must match it. Tower_ and TargetAchivement_
// are registered without their underscore, which only keeps the members apart from the classes of
// the same name.
CORV_TYPE(Pad_HeroTest, PadBase, Field("Bg", &Pad_HeroTest::Bg), Field("TowerItems", &Pad_HeroTest::TowerItems),
          Field("ChinaGovVerToggles", &Pad_HeroTest::ChinaGovVerToggles),
          Field("WrapContent", &Pad_HeroTest::WrapContent), Field("panel", &Pad_HeroTest::panel),
          Field("Arrow", &Pad_HeroTest::Arrow), Field("ModelParent", &Pad_HeroTest::ModelParent),
          Field("Tower", &Pad_HeroTest::Tower_), Field("LefttimeLab", &Pad_HeroTest::LefttimeLab),
          Field("TargetAchivement", &Pad_HeroTest::TargetAchivement_),
          Field("AchivementRed", &Pad_HeroTest::AchivementRed), Field("NpcName", &Pad_HeroTest::NpcName),
          Field("ChinaGovVerNpcName", &Pad_HeroTest::ChinaGovVerNpcName), Field("DesLab", &Pad_HeroTest::DesLab),
          Field("TargetLab", &Pad_HeroTest::TargetLab), Field("Log", &Pad_HeroTest::Log),
          Field("Mijing", &Pad_HeroTest::Mijing), Field("SaodangBtnLab", &Pad_HeroTest::SaodangBtnLab),
          Field("FightBtnLab", &Pad_HeroTest::FightBtnLab), Field("SaoDangPanel", &Pad_HeroTest::SaoDangPanel),
          Field("SaodangGo", &Pad_HeroTest::SaodangGo), Field("SaoDangToggles", &Pad_HeroTest::SaoDangToggles),
          Field("SaodangLabs", &Pad_HeroTest::SaodangLabs), Field("SaoDangNpc", &Pad_HeroTest::SaoDangNpc),
          Field("SDLefttime", &Pad_HeroTest::SDLefttime), Field("SaoDangTitle", &Pad_HeroTest::SaoDangTitle),
          Field("SaodangBtnLab2", &Pad_HeroTest::SaodangBtnLab2), Field("SaoDangTip", &Pad_HeroTest::SaoDangTip),
          Field("SaoDangLeftTog2", &Pad_HeroTest::SaoDangLeftTog2), Field("tempTog", &Pad_HeroTest::tempTog),
          Field("SaoDangTog", &Pad_HeroTest::SaoDangTog), Field("SDGrid", &Pad_HeroTest::SDGrid),
          Field("LogPanel", &Pad_HeroTest::LogPanel), Field("MyLog", &Pad_HeroTest::MyLog),
          Field("ClanLog", &Pad_HeroTest::ClanLog), Field("ServerLog", &Pad_HeroTest::ServerLog),
          Field("LogNpc", &Pad_HeroTest::LogNpc), Field("LogBigTitle", &Pad_HeroTest::LogBigTitle),
          Field("LogTitle", &Pad_HeroTest::LogTitle), Field("MysteryPanel", &Pad_HeroTest::MysteryPanel),
          Field("MysteryTask", &Pad_HeroTest::MysteryTask), Field("MysteryTitle", &Pad_HeroTest::MysteryTitle),
          Field("MysteryBtnLab", &Pad_HeroTest::MysteryBtnLab), Field("MysteryTaskTip", &Pad_HeroTest::MysteryTaskTip),
          Field("MysteryTaskTip1", &Pad_HeroTest::MysteryTaskTip1), Field("MysterGrid", &Pad_HeroTest::MysterGrid),
          Field("tempBagItem", &Pad_HeroTest::tempBagItem),
          Method("OnChangeToggleValue", &Pad_HeroTest::OnChangeToggleValue),
          Method("UpdateSelect", &Pad_HeroTest::UpdateSelect), Method("OnClickAddBtn", &Pad_HeroTest::OnClickAddBtn),
          Method("OnClickOpenTargetAchivement", &Pad_HeroTest::OnClickOpenTargetAchivement),
          Method("OpenSaoDangPanel", &Pad_HeroTest::OpenSaoDangPanel),
          Method("CloseSaoDangPanel", &Pad_HeroTest::CloseSaoDangPanel),
          Method("OnChangeSaoDangNpc", &Pad_HeroTest::OnChangeSaoDangNpc),
          Method("OnClickSaoDangFloor", &Pad_HeroTest::OnClickSaoDangFloor),
          Method("OnClickSaoDang", &Pad_HeroTest::OnClickSaoDang),
          Method("OnChangeSaodangToggle", &Pad_HeroTest::OnChangeSaodangToggle),
          Method("OpenLogPanel", &Pad_HeroTest::OpenLogPanel), Method("CloseLogPanel", &Pad_HeroTest::CloseLogPanel),
          Method("CloseMysteryPanel", &Pad_HeroTest::CloseMysteryPanel),
          Method("OnClickHeroMystery", &Pad_HeroTest::OnClickHeroMystery));

using namespace trialviews;

namespace {

// The map whose resources a hero-trial floor needs; the pet-help row of the hero trial.
constexpr int32_t kHeroMap = 9200, kHeroPetHelpType = 998;

// The result may be null; callers test it and then show zero or hidden states, or do nothing.
Pad_HeroTestData* Hero() { return Pad_HeroTestData::Get(); }

// Reads the floor back from an item's name. A null item gives 0, which lies below the first floor,
// 1.
int NameNumber(const Ref<engine::GameObject>& go) { return go ? ExtensionMethods::ToInt(go->name()) : 0; }

// Without a character the level counts as 0, so a floor with a positive NEED_LEVEL shows its level
// limit.
int64_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int64_t(role->level_()) : 0;
}

// Finds a named child and returns its T component. The result is empty when the object, the child
// or the component is missing, so a caller must test it before use.
template <class T>
Ref<T> Child(const Ref<engine::GameObject>& go, std::string_view name) {
    Ref<engine::GameObject> c = go ? Extensions::FindChildByName(go, name) : Ref<engine::GameObject>();
    return c ? c->GetComponent<T>() : Ref<T>();
}

// The floor-state looks: flag, door, candle, door effect shown, floor label style.
struct FloorLooks {
    const char* bg;
    const char* door;
    const char* candle;
    bool effect;
    const char* style;
};
// Used for floors below the next one to fight. It differs from kNext only in the door sprite and
// the hidden door effect.
constexpr FloorLooks kCleared{"旗子", "门3", "蜡烛2", false, "a9"};
// The only look with the door effect on, so a single floor per tower stands out as the next one.
constexpr FloorLooks kNext{"旗子", "门1", "蜡烛2", true, "a9"};
constexpr FloorLooks kLocked{"旗子灰", "门2", "蜡烛1", false, "grey"};

}  // namespace

// Called once per item, right after CheckTowerState adds the component. The parts stay fixed
// afterwards while the list gives the item new floors, so onEnter takes the floor as an argument
// instead of being tied to one.
void Tower::Init(Ref<engine::GameObject> go, std::function<void(int)> onEnter) {
    CORV_HOTFIX_HOOK(void, "__Tower__Init_GameObject_Action_Void__Delegate", this, go, onEnter);
    LvlLimit = Child<UILabel>(go, "lvl");
    Floor = Child<UILabel>(go, "floor");
    Bg = Child<UISprite>(go, "Bg");
    Candle = Child<UISprite>(go, "Candle");
    Door = Child<UISprite>(go, "Door");
    DoorEffect = go ? Extensions::FindChildByName(go, "DoorEffect") : Ref<engine::GameObject>();
    // An item without a door still shows its floor but cannot be tapped.
    if (!Door) return;
    Ref<engine::GameObject> item = go;
    // The floor is read at the time of the tap: the recycling list renames the item.
    UIEventListener::Get(Door->gameObject())->onClick = [item, onEnter](Ref<engine::GameObject>) {
        if (item && onEnter) onEnter(NameNumber(item));
    };
    // A drag that starts on the door must still scroll the list, because the door takes the touch
    // itself. The component is added only when the template has not put one there.
    if (!Door->gameObject()->GetComponent<UIDragScrollView>()) Door->gameObject()->AddComponent<UIDragScrollView>();
}

// Turns a type counted from 1 into its entry: type 1 is Towers[0]. Types below 1 or past the last
// tower give null, which callers must test. The pointer lasts only until Towers is reassigned.
Pad_HeroTest::TowerData* Pad_HeroTest::Data(int type) {
    CORV_HOTFIX_HOOK(Pad_HeroTest::TowerData*, "__Pad_HeroTest__Data_Int32_Object__Delegate", this, type);
    return type >= 1 && size_t(type) <= Towers.size() ? &Towers[size_t(type - 1)] : nullptr;
}

// Wires the sub-window masks and splits the flat item list into towers. Towers must be filled
// here, since OnEnable, Update and the toggle handler all look up their type in it.
void Pad_HeroTest::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    // A tap beside a sub-window, on its screen-wide mask, closes it as its close does; the
    // achievement page has no close of its own and is put away the same way.
    Ref<Pad_HeroTest> self(this);
    const std::pair<engine::Ref<engine::GameObject>, void (Pad_HeroTest::*)()> windows[] = {
        {SaoDangPanel, &Pad_HeroTest::CloseSaoDangPanel},
        {LogPanel, &Pad_HeroTest::CloseLogPanel},
        {MysteryPanel, &Pad_HeroTest::CloseMysteryPanel},
        {TargetAchivement_ ? TargetAchivement_->gameObject() : engine::Ref<engine::GameObject>(), nullptr},
    };
    for (const auto& [window, close] : windows) {
        // A window that is not set, or has no child named Mask, is skipped and gets no tap
        // handler.
        engine::Ref<engine::Transform> mask = window ? window->transform()->Find("Mask") : engine::Ref<engine::Transform>();
        if (!mask) continue;
        engine::Ref<engine::GameObject> shown = window;
        // The handler runs long after this loop, so it holds its own copies of the window and the
        // close method. A null close method means the window is simply deactivated.
        UIEventListener::Get(mask->gameObject())->onClick = [self, shown, close = close](Ref<engine::GameObject>) {
            if (!self) return;
            if (close) (self.get()->*close)();
            else if (shown) shown->SetActive(false);
        };
    }
    // One flag per tab, true until UpdateData has first sprung that tab's panel into place.
    _reset.assign(Toggles.size(), true);
    needCallBackUrl = "openui_herotest";
    // The template lists the floor items five per type.
    Towers.assign(TowerItems.size() / kItemsPerType, TowerData());
    for (size_t i = 0; i < Towers.size() * kItemsPerType; ++i) Towers[i / kItemsPerType].Towers.push_back(TowerItems[i]);
}

void Pad_HeroTest::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__Start_Void__Delegate", this);
    PadBase::Start();
    Ref<Pad_HeroTest> self(this);
    // From here on the list calls back whenever it recycles an item to a new index, and
    // OnUpdateItem renames and redraws that item. Without this the items would keep old floors
    // while scrolling.
    for (const Ref<UIWrapContent>& w : WrapContent)
        if (w)
            w->onInitializeItem = [self](Ref<engine::GameObject> go, int index, int realIndex) {
                if (self) self->OnUpdateItem(go, index, realIndex);
            };
    if (Bg) {
        const std::vector<Ref<UIWidget>> bg{Ref<UIWidget>(Bg.get())};
        UIUtility::AdjustBg(gameObject()->GetComponentInParent<UIRoot>(), &bg);
    }
}

// Runs at each show, because progress may have changed while the panel was hidden. The refresh of
// the current tab is left out on the first show, but each tower is laid out every time.
void Pad_HeroTest::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadHeroTestEvents>();
    if (!_firstShow) {
        UpdateTower();
        UpdateData(_curType);
    }
    _firstShow = false;
    // Each type is laid out, not just the visible one, so a tab already has its floors when it is
    // switched to.
    for (int t = 1; t <= int(Towers.size()); ++t) InitTower(t);
    UpdateAchivementRed();
}

// A recycling list's first layout (when its tab first shows) stacks the five items downwards from
// index 0 and names them after those indexes, floors down to CurFloor - 3 (floor 0 and below on a
// tower not begun, which a list without rows cannot wrap away); the floors are laid out again
// once that has run, as the tab change meant them.
void Pad_HeroTest::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__Update_Void__Delegate", this);
    // New entries start as false and existing ones keep their value, so resizing every frame does
    // not repeat a layout already done.
    _laidAfterStart.resize(WrapContent.size(), false);
    for (size_t i = 0; i < WrapContent.size(); ++i) {
        const Ref<UIWrapContent>& w = WrapContent[i];
        // Waits for each list separately, since a list under a hidden tab starts only when that
        // tab first shows. The flag then limits the extra layout to one per list.
        if (_laidAfterStart[i] || !w || !w->startCalled()) continue;
        _laidAfterStart[i] = true;
        InitTower(int(i) + 1);
    }
}

// These labels use their own object names as text keys, so renaming one in the template changes
// the text it looks up. Labels whose key differs from their name are set one by one below.
void Pad_HeroTest::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (auto* l : {&DesLab, &TargetLab, &Log, &Mijing, &SaodangBtnLab, &FightBtnLab, &SaoDangTip, &SaoDangTitle,
                    &SaoDangLeftTog2, &LogBigTitle, &LogTitle, &MysteryTitle, &MysteryBtnLab})
        if (*l) (*l)->SetText(HeroText((*l)->gameObject()->name()));
    for (auto* list : {&NpcName, &ChinaGovVerNpcName, &SaoDangNpc, &LogNpc})
        for (size_t i = 0; i < list->size(); ++i) SetText((*list)[i], HeroText("NpcName" + std::to_string(i)));
    SetText(SaodangBtnLab2, HeroText("SaodangBtnLab"));
    SetText(MysteryTaskTip, HeroText("tipsdes"));
    SetText(MysteryTaskTip1, HeroText("tipsdes1"));
}

// The base class handles the message first, then the panel's own ids are matched. Ids not listed
// fall through to default and are ignored here.
void Pad_HeroTest::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (static_cast<HeroEv>(msg.msgId)) {
        case HeroEv::UpdateLog: UpdateLog(); break;
        case HeroEv::SetToggle:
            // The tab number travels in the message, so a message of another class under this id
            // is ignored rather than misread.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        case HeroEv::OpenMystery: OpenMysteryPanel(); break;
        case HeroEv::UpdateHeroAM:
            // The whole achievement page is refreshed here: cost item, progress and rows.
            // UpdateAchivementAwd further down refreshes the rows alone.
            if (TargetAchivement_) {
                TargetAchivement_->UpdateCostItem();
                TargetAchivement_->UpdatePro();
                TargetAchivement_->UpdateData();
            }
            break;
        case HeroEv::UpdateLefttime: UpdateLefttime(); break;
        case HeroEv::UpdateAchivementAwd:
            if (TargetAchivement_) TargetAchivement_->UpdateData();
            break;
        default: break;
    }
}

void Pad_HeroTest::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // The cost is redrawn only while the achievement page is really visible.
    if (TargetAchivement_ && TargetAchivement_->gameObject()->activeInHierarchy()) TargetAchivement_->UpdateCostItem();
}

void Pad_HeroTest::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // The toggle that goes off also reports a change, and so may toggles of other groups. Only the
    // type tab that has just been switched on gets past this line.
    if (!tog || !tog->value() || tog->group != kTypeGroup) return;
    const int type = ExtensionMethods::ToInt(tog->gameObject()->name());
    // The current type must be set before the calls below: UpdateData picks its reset flag by it,
    // and the list's callback takes its type from it.
    _curType = type;
    CurrentToggleIndex = type - 1;
    SetChildPanel(type - 1);
    UpdateData(type);
    InitTower(type);
    PlayClick();
}

void Pad_HeroTest::UpdateData(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateData_Int32_Void__Delegate", this, type);
    // For a type of 0 this wraps to a huge value, so the test of _curType comes first in the
    // condition below.
    const size_t at = size_t(_curType - 1);
    if (_curType >= 1 && at < _reset.size() && _reset[at]) {
        if (type >= 1 && size_t(type) <= panel.size() && panel[size_t(type - 1)])
            SpringPanel::Begin(panel[size_t(type - 1)]->gameObject(), engine::Vector3(0, 145, 0), 6);
        _reset[at] = false;
    }
    UpdateLefttime();
}

// Both labels, on the main view and on the sweep panel, show the same count, so they are written
// together. Without trial data the count is 0.
void Pad_HeroTest::UpdateLefttime() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateLefttime_Void__Delegate", this);
    const Pad_HeroTestData* hero = Hero();
    const int32_t n = hero ? hero->GetLeftEnterTimes() : 0;
    SetText(SDLefttime, common::StringFormat::Format(HeroText("fighttime"), n));
    SetText(LefttimeLab, common::StringFormat::Format(HeroText("lefttime"), n));
}

// Derives a type's bookkeeping and its list range from the server's progress. It moves no item;
// InitTower does that afterwards.
void Pad_HeroTest::UpdateTowerFloor(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateTowerFloor_Int32_Void__Delegate", this, type);
    TowerData* d = Data(type);
    const Pad_HeroTestData* hero = Hero();
    if (!d || !hero) return;
    const int32_t last = hero->GetLastTower(type), total = hero->GetTotalTower(type);
    // With 10 floors cleared of 50, the selection is floor 11 and CurFloor is 10. With none
    // cleared, the selection is floor 1 and CurFloor is held at 2, so that the lowest of the five
    // items, at index -2, is floor 1 and not a floor below it.
    d->CurLastTower = std::max(last, 1);
    d->CurSelectFloor = d->CurLastTower < total ? last + 1 : last;
    d->CurFloor = std::max(last, 2);
    if (type >= 1 && size_t(type) <= WrapContent.size() && WrapContent[size_t(type - 1)]) {
        UIWrapContent& w = *WrapContent[size_t(type - 1)];
        w.SetEnabled(false);
        // An index stands for floor index + CurFloor + 1, so these limits are floor 1 and the top
        // floor. With CurFloor 10 and 50 floors they are -10 and 39, giving floors 1 and 50. The
        // list is disabled while the two limits change.
        w.minIndex = -d->CurFloor;
        w.maxIndex = total - d->CurFloor - 1;
        w.SetEnabled(true);
    }
}

// Puts a tower back to its starting view around the player's progress. The order matters: range
// first, then item positions and names, then the panel, and last the list's own wrapping, which
// works from all of these.
void Pad_HeroTest::InitTower(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__InitTower_Int32_Void__Delegate", this, type);
    UpdateTowerFloor(type);
    TowerData* d = Data(type);
    // The order table below indexes items 0 to 4, so a type with fewer than five items is not laid
    // out.
    if (!d || d->Towers.size() < size_t(kItemsPerType)) return;
    // Items 2, 1, 0, 4, 3 take the list indexes -2 to 2 (floors CurFloor - 1 to CurFloor + 3).
    constexpr std::pair<int, int> kOrder[] = {{2, -2}, {1, -1}, {0, 0}, {4, 1}, {3, 2}};
    const Ref<UIWrapContent> wrap =
        type >= 1 && size_t(type) <= WrapContent.size() ? WrapContent[size_t(type - 1)] : Ref<UIWrapContent>();
    // With CurFloor 10 the items show floors 9 to 13, and index 0 in the middle is floor 11, the
    // next to fight.
    for (const auto& [item, r] : kOrder) {
        const Ref<engine::GameObject>& go = d->Towers[size_t(item)];
        // Each item stands where its list index puts it (index r at r item sizes up), so the
        // list's own wrapping keeps the same floors.
        if (go && wrap) go->transform()->SetLocalPosition(engine::Vector3(0, float(r * wrap->itemSize), 0));
        OnUpdateItem(go, 0, r, type);
    }
    if (type >= 1 && size_t(type) <= panel.size() && panel[size_t(type - 1)]) {
        // Scrolling shifts the panel and its clip offset in opposite directions, so both return to
        // zero together. Resetting only one would leave the visible window off the items.
        UIPanel& p = *panel[size_t(type - 1)];
        p.transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        p.SetClipOffset(engine::Vector2(0, 0));
    }
    if (wrap) wrap->WrapContent();
}

// The list's callback does not say which type it belongs to, so the current tab is taken.
// InitTower calls the other overload with an explicit type, because it also lays out tabs that are
// not current.
void Pad_HeroTest::OnUpdateItem(Ref<engine::GameObject> go, int index, int realIndex) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnUpdateItem_Object_Int32_Int32_Void__Delegate", this, go, index,
                     realIndex);
    OnUpdateItem(go, index, realIndex, _curType);
}

void Pad_HeroTest::OnUpdateItem(Ref<engine::GameObject> go, int index, int realIndex, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnUpdateItem_GameObject_Int32_Int32_Int32_Void__Delegate", this, go, index,
                     realIndex, type);
    (void)index;
    TowerData* d = Data(type);
    if (!go || !d) return;
    // Floor = index + CurFloor + 1: with CurFloor 7, index -2 is floor 6 and index 2 is floor 10.
    // The minimum of 2 also covers a TowerData still at its initial 0. The name must be set before
    // CheckTowerState, which reads the floor from it.
    go->SetName(std::to_string(realIndex + std::max(d->CurFloor, 2) + 1));
    CheckTowerState(go, type);
}

// Redraws one item from the floor in its name. It is called again each time the item is recycled,
// so whatever it sets must be set for every state, or the look of an earlier floor would remain.
void Pad_HeroTest::CheckTowerState(Ref<engine::GameObject> go, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__CheckTowerState_GameObject_Int32_Void__Delegate", this, go, type);
    if (!go) return;
    const int floor = NameNumber(go);
    Ref<Tower> tower = go->GetComponent<Tower>();
    // The component is created on the first visit only, so the tap handler is attached once and
    // later calls just change the looks.
    if (!tower) {
        tower = go->AddComponent<Tower>();
        Ref<Pad_HeroTest> self(this);
        tower->Init(go, [self](int f) {
            if (self) self->OnClickEnterTower(f);
        });
    }
    SetText(tower->Floor, std::to_string(floor));
    const Pad_HeroTestData* hero = Hero();
    const T_base_hero* row = hero ? hero->GetTowerData(type, floor) : nullptr;
    // A floor without a table row gets its number but keeps the rest of its earlier look.
    if (!row) return;
    // A negative NEED_LEVEL means no limit. The label is cleared when the level is reached, since
    // a recycled item may still carry another floor's limit.
    const bool reached = RoleLevel() >= row->NEED_LEVEL || row->NEED_LEVEL < 0;
    SetText(tower->LvlLimit, reached ? std::string() : common::StringFormat::Format(HeroText("lvllimit"), row->NEED_LEVEL));
    // With 7 floors cleared, floors 1 to 7 look cleared, 8 is next, and 9 and above are locked.
    // The level limit has no part in this choice.
    const int next = hero->GetLastTower(type) + 1;
    const FloorLooks& looks = floor < next ? kCleared : floor == next ? kNext : kLocked;
    if (tower->Bg) tower->Bg->SetSpriteName(looks.bg);
    if (tower->Door) tower->Door->SetSpriteName(looks.door);
    if (tower->Candle) tower->Candle->SetSpriteName(looks.candle);
    if (tower->DoorEffect) tower->DoorEffect->SetActive(looks.effect);
    if (tower->Floor) UIUtility::ChangeFontStyle(*tower->Floor, looks.style);
}

// Refreshes the looks in place: items keep their positions and the floors in their names.
// Renumbering after progress is left to InitTower, which OnEnable runs next.
void Pad_HeroTest::UpdateTower() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateTower_Void__Delegate", this);
    UpdateTowerFloor(_curType);
    if (TowerData* d = Data(_curType))
        for (const Ref<engine::GameObject>& item : d->Towers) CheckTowerState(item, _curType);
}

// Only the five items on hand are searched, so when the selected floor is not among them the arrow
// stays where it was.
void Pad_HeroTest::UpdateSelect() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateSelect_Void__Delegate", this);
    TowerData* d = Data(_curType);
    if (!d) return;
    for (const Ref<engine::GameObject>& item : d->Towers)
        if (NameNumber(item) == d->CurSelectFloor) SelectTower(item);
}

void Pad_HeroTest::SelectTower(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__SelectTower_GameObject_Void__Delegate", this, go);
    const Pad_HeroTestData* hero = Hero();
    TowerData* d = Data(_curType);
    if (!go || !hero || !d) return;
    const int floor = NameNumber(go);
    // One floor past the last cleared may be selected: with 7 cleared, 8 passes and 9 brings the
    // tip and leaves the selection unchanged.
    if (floor > hero->GetLastTower(_curType) + 1) {
        MidTip(HeroText("cantenter"));
        return;
    }
    Ref<Tower> tower = go->GetComponent<Tower>();
    if (Arrow && tower && tower->Floor) {
        Arrow->gameObject()->SetActive(true);
        Arrow->SetParent(tower->Floor->transform(), false);
    }
    d->CurSelectFloor = floor;
}

// Checks the tap, asks for confirmation, and may ask a second time about pets before EnterHero
// sends anything. A tap is dropped without a tip while an entry waits or when the map's resources
// are not there.
void Pad_HeroTest::OnClickEnterTower(int floor) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickEnterTower_Int32_Void__Delegate", this, floor);
    const Pad_HeroTestData* hero = Hero();
    if (!hero || enterWait.Waiting()) return;
    if (!SectionUpdateManager::isContainsMapRes(kHeroMap)) return;
    if (floor > hero->GetLastTower(_curType) + 1) {
        MidTip(HeroText("cantenter"));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const std::string title = common::StringFormat::Format(
        HeroText("confirmenter"), HeroText("NpcName" + std::to_string(_curType - 1)), floor);
    // The type is kept as it was at the tap, so the row looked up on confirming matches the floor
    // and name in the question even if the tab has changed since.
    const int type = _curType;
    Ref<Pad_HeroTest> self(this);
    // If the panel is gone when the player confirms, the entry is still sent, but with no door to
    // grey and no wait to start.
    const auto enter = [self, floor](int32_t id) {
        if (self) self->EnterHero(id, floor);
        else CServicesJct::SendEnterHero(id);
    };
    tips->ShowDialogTip(
        title,
        [type, floor, enter] {
            // The data is fetched again because the confirmation may come much later than the tap.
            // No row means nothing is sent.
            const Pad_HeroTestData* h = Pad_HeroTestData::Get();
            const T_base_hero* row = h ? h->GetTowerData(type, floor) : nullptr;
            if (!row) return;
            const int32_t id = row->HERO_ID;
            CopyMapData* copies = CopyMapData::Get();
            // Only a free pet-help place brings up the second question; otherwise the entry goes
            // out at once. There the first callback opens the pet panel, provided a pet is in use,
            // and sends no entry, while the second carries on with the entry.
            if (!copies || !copies->CheckHaveEmptyPosition(kHeroPetHelpType)) {
                enter(id);
                return;
            }
            if (UIToolTipManager* t = UIToolTipManager::Instance())
                t->ShowDialogTip(
                    HeroText("pettip"), HeroText("pettip3"), HeroText("pettip2"),
                    [] {
                        const RoleInfo* role = PlayerManager::characterInfo;
                        if (role && role->PetUseId > 0 && PadHost::Linkfun)
                            PadHost::Linkfun("openui_pet", PadConst::OpenUiType::OPENTYPE_DEFAULT);
                    },
                    [enter, id] { enter(id); }, 0, 0, false);
        },
        [] {}, false, false);
}

void Pad_HeroTest::EnterHero(int32_t heroId, int floor) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__EnterHero_Int32_Int32_Void__Delegate", this, heroId, floor);
    // The game sends on every confirm; waiting for the answer is this client's own guard, as on
    // the instance panel: one entry at a time, the door back after the time-out with its tip.
    if (enterWait.Waiting()) return;
    CServicesJct::SendEnterHero(heroId);
    Ref<engine::GameObject> door;
    // The door is looked up by floor number now, because the list may have given the tapped item
    // another floor while the dialog was open. If no item shows the floor any more, door stays
    // empty.
    if (TowerData* d = Data(_curType))
        for (const Ref<engine::GameObject>& item : d->Towers)
            if (NameNumber(item) == floor)
                if (Ref<Tower> tower = item->GetComponent<Tower>(); tower && tower->Door) door = tower->Door->gameObject();
    enterWait.Start(door);
}

void Pad_HeroTest::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickAddBtn_Void__Delegate", this);
    const Pad_HeroTestData* hero = Hero();
    if (!hero) return;
    // The price of the day's n-th purchase is constant 1310 + n; no row, no more purchases.
    const std::string key = std::to_string(hero->BuyCnt + 1311);
    const auto* table = LoadConfigManager::CommonConstantContainer;
    const auto* row = table ? table->dict.Get(key) : nullptr;
    if (!row) {
        MidTip(HeroText("buyup"));
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(HeroText("buytip"), row->VALUE),
                            [] { CServicesJct::SendBuyHeroCnt(1); }, [] {}, false, false);
}

void Pad_HeroTest::OnClickOpenTargetAchivement() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickOpenTargetAchivement_Void__Delegate", this);
    if (TargetAchivement_) TargetAchivement_->Show({});
    PlayClick();
}

void Pad_HeroTest::UpdateAchivementRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateAchivementRed_Void__Delegate", this);
    const Pad_HeroTestData* hero = Hero();
    // Without trial data the red mark is hidden, so an earlier state does not linger.
    if (AchivementRed) AchivementRed->SetActive(hero && hero->CheckAchivementRed());
}
