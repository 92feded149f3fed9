/*
 * Runs the hub page on which a role buys investment plans and sees the level rows of the chosen
 * one. The page turns on _curInvestType: ChangeInvestTog sets it from the selected toggle, and
 * UpdateInvest, SortInvestList and OnClickInvest read it. Conditions and prices are parsed from
 * configuration on first use and then kept, while what was bought or taken comes from the shared
 * Pad_HaoliData. Awake has to build the overview tiles before OnEnable draws them. A purchase only
 * sends a request; the page changes when UpdateInvest and UpdateInvestIns run again.
 */
#include "features/haoli/pages/Haoli_touzi.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_level_invest.h"
#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Routine.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempLvlInvest.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_touzi, PageBase, Field("InvestTitle", &Haoli_touzi::InvestTitle), Field("InvestDes", &Haoli_touzi::InvestDes),
          Field("InvestBtnLab", &Haoli_touzi::InvestBtnLab), Field("InvestGrid", &Haoli_touzi::InvestGrid),
          Field("InvestBtn", &Haoli_touzi::InvestBtn), Field("templvlInvest", &Haoli_touzi::templvlInvest),
          Field("InvestProgress", &Haoli_touzi::InvestProgress), Field("InvestTotal", &Haoli_touzi::InvestTotal),
          Field("InvestIns", &Haoli_touzi::InvestIns), Field("InvestValue1", &Haoli_touzi::InvestValue1),
          Field("InvestValue2", &Haoli_touzi::InvestValue2), Field("InvestValue3", &Haoli_touzi::InvestValue3),
          Field("InvestTotalLab", &Haoli_touzi::InvestTotalLab), Method("OnClickInvest", &Haoli_touzi::OnClickInvest),
          Method("ChangeInvestTog", &Haoli_touzi::ChangeInvestTog));

namespace {

// A descendant of a tile by name (the price label sits in its frame), null (logged) when missing.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& tile, std::string_view name) {
    // A null tile takes the same path as a missing child: logged, then null, so one incomplete
    // tile does not stop the others from being built.
    engine::Ref<engine::Transform> t = tile ? tile->transform()->FindDeep(name) : engine::Ref<engine::Transform>{};
    if (!t) {
        engine::LogWarningF("Haoli_touzi: a plan tile has no child '{}'", name);
        return {};
    }
    return engine::Ref<engine::GameObject>(t->gameObject());
}

engine::Ref<UILabel> ChildLabel(const engine::Ref<engine::GameObject>& tile, std::string_view name) {
    engine::Ref<engine::GameObject> go = Child(tile, name);
    return go ? go->GetComponent<UILabel>() : engine::Ref<UILabel>{};
}

}  // namespace

Haoli_touzi::TempInvest::TempInvest(Haoli_touzi* parent, const engine::Ref<engine::GameObject>& tile, int type)
    : Parent(parent), Lock(Child(tile, "lock")), UnLock(Child(tile, "nolock")), DownTip(ChildLabel(tile, "tip")),
      Diamond(ChildLabel(tile, "diamond")), _type(type) {}

void Haoli_touzi::TempInvest::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi_TempInvest__UpdateState_Void__Delegate", this);
    if (!Parent) return;
    const bool can = Parent->CanInvest(_type);
    // Plan 1 is shown as open even when CanInvest refuses it; testing _type in both lines keeps
    // Lock and UnLock exact opposites.
    Show(Lock, !can && _type != 1);
    Show(UnLock, can || _type == 1);
    const Pad_HaoliData* hub = Data();
    const bool bought = hub && hub->HaveInvest(_type);
    // The label's parent, the frame round the price, is switched instead of the label, so the
    // frame disappears together with the number.
    if (Diamond && Diamond->transform()->parent()) Diamond->transform()->parent()->gameObject()->SetActive(!bought);
    Show(DownTip, bought);
    if (bought) {
        SetLabel(DownTip, HaoliText("invest2"));
    } else if (const int32_t* price = Parent->Price(_type)) {
        SetLabel(Diamond, std::to_string(*price));
    }
}

void Haoli_touzi::Awake() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__Awake_Void__Delegate", this);
    PageBase::Awake();
    _investLimitLevel = config::GeneralValues::GetCommonConstant(kLimitLevelKey);
    InitInvestIns();
}

// Clears the list first so that a repeated call replaces the tiles and does not add a second set.
// Plans count from 1 and the index from 0: InvestIns[0] is plan 1, InvestIns[2] is plan 3.
void Haoli_touzi::InitInvestIns() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__InitInvestIns_Void__Delegate", this);
    _investList.clear();
    for (size_t i = 0; i < InvestIns.size(); ++i) _investList.emplace_back(this, InvestIns[i], int(i) + 1);
}

// The caller's act runs before the request goes out, so the page can be shown with the data at
// hand and redrawn later on the hub's UpdateInvest message. The callback captures act alone and so
// never touches the page itself.
void Haoli_touzi::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__LoadResource_Action_Void__Delegate", this, act);
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendLevelInvestInfo();
    });
}

void Haoli_touzi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__InitLanguage_Void__Delegate", this);
    SetLabel(InvestTitle, HaoliText("InvestTitle0"));
    SetLabel(InvestDes, HaoliText("InvestDes"));
    SetLabel(InvestValue1, HaoliText("InvestValue1"));
    SetLabel(InvestValue2, HaoliText("InvestValue2"));
    SetLabel(InvestValue3, HaoliText("InvestValue3"));
    SetLabel(InvestTotalLab, HaoliText("InvestTotalLab"));
}

void Haoli_touzi::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_touzi> self(this);
    OnClick(InvestBtn, self, [](Haoli_touzi& p) { p.OnClickInvest(); });
}

void Haoli_touzi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__OnEnable_Void__Delegate", this);
    UpdateInvest();
    UpdateInvestIns();
}

// Reads records of plan, kind and value separated by semicolons: "2,1,3" becomes plan 2 with the
// pair {1, 3}, which CanInvest takes as VIP level 3 or higher. A filled map is left alone, so the
// text is parsed once; if it yielded no record, the next call tries again.
void Haoli_touzi::ParseCond() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__ParseCond_Void__Delegate", this);
    if (!_investCond.empty()) return;
    for (const std::string& entry : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kCondKey), ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        if (f.size() < 3) continue;
        _investCond.Set(ExtensionMethods::ToInt(f[0]), {ExtensionMethods::ToInt(f[1]), ExtensionMethods::ToInt(f[2])});
    }
}

void Haoli_touzi::ParsePrice() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__ParsePrice_Void__Delegate", this);
    if (!_intvestNeed.empty()) return;
    for (const std::string& entry : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kPriceKey), ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        if (f.size() < 2) continue;
        _intvestNeed.Set(ExtensionMethods::ToInt(f[0]), ExtensionMethods::ToInt(f[1]));
    }
}

// The pointer leads into _intvestNeed itself, so it is good only while the map is unchanged, and
// callers must test it for null.
const int32_t* Haoli_touzi::Price(int type) {
    CORV_HOTFIX_HOOK(const int32_t*, "__Haoli_touzi__Price_Int32_Int32__Delegate", this, type);
    ParsePrice();
    return _intvestNeed.Find(type);
}

bool Haoli_touzi::CanInvest(int type) {
    CORV_HOTFIX_HOOK(bool, "__Haoli_touzi__CanInvest_Int32_Boolean__Delegate", this, type);
    ParseCond();
    const std::pair<int32_t, int32_t>* cond = _investCond.Find(type);
    const RoleInfo* role = Role();
    if (!cond || !role) return false;
    switch (cond->first) {
        case 1: return role->viplvl >= cond->second;
        // A negative level means no limit: the pair {2, -1} lets any role through, while {2, 30}
        // needs level 30 or more.
        case 2: return cond->second < 0 || int64_t(role->level_()) >= cond->second;
        default: return false;
    }
}

std::vector<const T_base_level_invest*> Haoli_touzi::SortInvestList() const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_level_invest*>, "__Haoli_touzi__SortInvestList_List__Delegate", this);
    std::vector<const T_base_level_invest*> rows;
    if (const auto* table = LoadConfigManager::LevelInvestContainer)
        for (const T_base_level_invest& row : table->list)
            if (row.TYPE == _curInvestType) rows.push_back(&row);
    const Pad_HaoliData* hub = Data();
    auto taken = [hub](const T_base_level_invest* r) {
        // A row counts as taken only in state 2; without hub data, or without an entry for its
        // level, it counts as not taken.
        const int32_t* s = hub ? hub->InvestSateList.Find(r->LEVEL) : nullptr;
        return s && *s == 2;
    };
    SwapTakenBehind(rows, taken);
    return rows;
}

void Haoli_touzi::UpdateInvest() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__UpdateInvest_Void__Delegate", this);
    const int t = _curInvestType;
    const Pad_HaoliData* hub = Data();
    const RoleInfo* role = Role();
    const bool bought = hub && hub->HaveInvest(t);
    // The limit is inclusive: with a limit of 50, a role at level 50 still gets the description
    // and one at 51 does not, unless the plan is bought. A negative limit makes this test fail for
    // everyone.
    const bool young = _investLimitLevel >= 0 && role && int64_t(role->level_()) <= _investLimitLevel;
    Show(InvestDes, bought || young);
    SetLabel(InvestBtnLab, HaoliText(bought ? "touzi2" : "touzi1"));
    if (bought || !CanInvest(t)) {
        ExtensionMethods::SetGray(InvestBtn);
        Style(InvestBtnLab, "grey");
    } else {
        ExtensionMethods::SetDefault(InvestBtn);
        if (InvestBtnLab) {
            InvestBtnLab->SetApplyGradient(true);
            InvestBtnLab->SetGradientBottom(engine::Color::FromBytes(254, 210, 103, 255));
            InvestBtnLab->SetGradientTop(engine::Color::FromBytes(255, 255, 255, 255));
            InvestBtnLab->SetEffectStyle(UILabel::Effect::Outline);
            InvestBtnLab->SetEffectColor(engine::Color::FromBytes(198, 82, 36, 255));
        }
    }
    const std::vector<const T_base_level_invest*> list = SortInvestList();
    // Rows are added until there are enough and then reused: after a plan with 10 rows, one with 7
    // fills the first seven and hides three.
    while (InvestList.size() < list.size() && templvlInvest && InvestGrid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(templvlInvest->gameObject(), InvestGrid->transform());
        engine::Ref<tempLvlInvest> row = copy ? copy->GetComponent<tempLvlInvest>() : engine::Ref<tempLvlInvest>{};
        if (!row) {
            // Leaving the loop here matters: InvestList has not grown, so its condition would stay
            // true and the copying would not end.
            engine::LogError("Haoli_touzi: the row template holds no level row");
            break;
        }
        copy->SetName(std::to_string(InvestList.size()));
        InvestList.push_back(row);
    }
    for (size_t i = 0; i < InvestList.size(); ++i) {
        if (!InvestList[i]) continue;
        Show(InvestList[i], i < list.size());
        if (i < list.size()) InvestList[i]->SetInfo(*list[i]);
    }
    if (InvestGrid) InvestGrid->Reposition();
    SetLabel(InvestTitle, HaoliText("InvestTitle") + std::to_string(t));
}

// Sums the prices of the bought plans and counts them while each tile redraws itself. A bought
// plan without a price counts for the bar but adds nothing to the total: one at 500 and one
// unpriced give 500 and 0.66.
void Haoli_touzi::UpdateInvestIns() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__UpdateInvestIns_Void__Delegate", this);
    const Pad_HaoliData* hub = Data();
    int64_t total = 0;
    int bought = 0;
    for (TempInvest& tile : _investList) {
        if (hub && hub->HaveInvest(tile._type)) {
            if (const int32_t* price = Price(tile._type)) total += *price;
            ++bought;
        }
        tile.UpdateState();
    }
    SetLabel(InvestTotal, std::to_string(total));
    // Three plans fill the bar to 0.99, as the game always showed it.
    if (InvestProgress) InvestProgress->SetValue(float(bought) * 0.33f);
}

// The order of the tests decides the tip: an unmet condition is reported before an existing
// purchase. The button's grey look is not relied on.
void Haoli_touzi::OnClickInvest() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__OnClickInvest_Void__Delegate", this);
    const int t = _curInvestType;
    const Pad_HaoliData* hub = Data();
    if (!CanInvest(t)) {
        TipText(HaoliText("investtip"));
    } else if (hub && hub->HaveInvest(t)) {
        TipText(HaoliText("haveinvesttip"));
    } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // The plan number is copied into the callback, so confirming buys the plan the dialog
        // named even if another toggle was chosen meanwhile. The price is looked up on
        // confirmation, and without one nothing is sent.
        engine::Ref<Haoli_touzi> self(this);
        tips->ShowDialogTip(HaoliText("investdesc_buy") + std::to_string(t),
                            [self, t] {
                                if (!self) return;
                                if (const int32_t* price = self->Price(t))
                                    CservicesRebateHall::SendRebateHallLevelInvest(t, *price);
                            },
                            [] {}, false, false);
    }
    ClickSound();
}

namespace {

// The list's new rows are laid out a few frames after the plan changes; its scroll resets then.
engine::Routine ResetListScroll(engine::Ref<Haoli_touzi> self) {
    // The coroutine holds its own copy of self across the waits, and page and grid are tested
    // again afterwards because either may be gone.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    if (!self || !self->InvestGrid || !self->InvestGrid->transform()->parent()) co_return;
    engine::Ref<UIScrollView> scroll = self->InvestGrid->transform()->parent()->gameObject()->GetComponent<UIScrollView>();
    if (scroll) scroll->ResetPosition();
}

}  // namespace

void Haoli_touzi::ChangeInvestTog() {
    CORV_HOTFIX_HOOK(void, "__Haoli_touzi__ChangeInvestTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle reports being switched off as well as on; only the one now on in this page's group
    // counts.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    // The toggle object's name is the plan number, so an object named "2" selects plan 2 and
    // renaming it changes the plan.
    _curInvestType = ExtensionMethods::ToInt(tog->gameObject()->name());
    UpdateInvest();
    engine::Ref<Haoli_touzi> self(this);
    StartCoroutine(ResetListScroll(self));
}
