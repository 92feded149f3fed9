/*
 * Lists the suits as toggles, shows the chosen one's runes, attributes and fight value, and sends
 * the requests to use or upgrade a suit. Show records a suit and activates the object; OnEnable
 * then builds or re-selects the flags and redraws. Turning a flag on leads to OnChangeSuitFlag,
 * which stores _curSuit and calls UpdateData, so what is drawn follows _curSuit. Glove and page
 * are asked from Parent at each use, and suit state is read from Pad_GloveData rather than kept
 * here.
 */
#include "features/glove/panel/Glove_Rune_Suit.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/GlovePageTools.h"
#include "features/glove/panel/Glove_Rune.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using GS = Glove_Rune_Suit;

// The strings are the names under which fields and click handlers are registered, so they have to
// stay in step with the template. _selectSuit, _curSuit, _suitList, _proList and _tempitems are
// not listed; the code fills them while the page runs.
CORV_TYPE(Glove_Rune_Suit, engine::Behaviour, Field("Parent", &GS::Parent), Field("Runes", &GS::Runes),
          Field("HaveTip", &GS::HaveTip), Field("ChangeBtn", &GS::ChangeBtn), Field("ChangeBtnLab", &GS::ChangeBtnLab),
          Field("tempSuit", &GS::tempSuit), Field("SuitGrid", &GS::SuitGrid), Field("Name", &GS::Name),
          Field("Fight", &GS::Fight), Field("ProSv", &GS::ProSv), Field("ProGrid", &GS::ProGrid),
          Field("tempPro", &GS::tempPro), Field("CostPanel", &GS::CostPanel), Field("CostGrid", &GS::CostGrid),
          Field("tempBagItem", &GS::tempBagItem), Field("DesLab", &GS::DesLab), Field("RuneProLab", &GS::RuneProLab),
          Field("UpgradeRuneLab", &GS::UpgradeRuneLab), Field("UpgradeLab", &GS::UpgradeLab),
          Field("UpgradeLabTipLab", &GS::UpgradeLabTipLab), Field("UpgradeSuitLab", &GS::UpgradeSuitLab),
          Method("OnChangeSuitFlag", &GS::OnChangeSuitFlag), Method("OnClickChangeBtn", &GS::OnClickChangeBtn),
          Method("OnClickOpenCostPanel", &GS::OnClickOpenCostPanel), Method("OnClickUpgradeBtn", &GS::OnClickUpgradeBtn));

namespace {

using Kit = GlovePageKit;
using glovepage::SetShown;

std::string Text(std::string_view key) { return Kit::Text("glove_rune", key); }
// Suit 3 reads the key suit3, so a new suit needs a text entry of that form.
std::string SuitName(int32_t suit) { return Text("suit" + std::to_string(suit)); }

// 8-bit RGBA.
constexpr engine::Color Rgba(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

// Without a Parent the glove falls back to 0, while Page falls back to 1.
int32_t Glove_Rune_Suit::Glove() const {
    CORV_HOTFIX_HOOK(int32_t, "__Glove_Rune_Suit__Glove_Int32__Delegate", this);
    return Parent ? Parent->Glove() : 0;
}
int32_t Glove_Rune_Suit::Page() const {
    CORV_HOTFIX_HOOK(int32_t, "__Glove_Rune_Suit__Page_Int32__Delegate", this);
    return Parent ? Parent->CurPage : 1;
}

// The copied template is expected to have its UIToggle on the root and children named lab, tex1
// and tex2.
Glove_Rune_Suit::TempSuit::TempSuit(Ref<engine::GameObject> go, Glove_Rune_Suit* parent)
    : Go(go), Tog(go ? go->GetComponent<UIToggle>() : Ref<UIToggle>()), TogLab(glovepage::ChildComp<UILabel>(go, "lab")),
      CanUse(glovepage::Child(go, "tex1")), InUse(glovepage::Child(go, "tex2")), Parent(parent) {
    // The copies' change event reaches this page whatever the template bound on the original.
    if (Tog) {
        Ref<Glove_Rune_Suit> page = Parent;
        EventDelegate::Set(Tog->onChange, EventDelegate([page] {
                               if (page) page->OnChangeSuitFlag();
                           }));
    }
}

// At most one of the two marks is shown: none when the suit can't be used, InUse when it is usable
// and in use, CanUse when it is usable but not in use. The label is restyled here too, which is
// how a flag that was just turned on or off gets its colours.
void Glove_Rune_Suit::TempSuit::SetInfo(int32_t suit) {
    Kit::SetText(TogLab, SuitName(suit));
    Pad_GloveData* data = Kit::Data();
    const int32_t g = Parent ? Parent->Glove() : 0, p = Parent ? Parent->Page() : 1;
    if (!data || !data->IsSuitCanUse(g, p, suit, nullptr)) {
        SetShown(CanUse, false);
        SetShown(InUse, false);
    } else {
        const bool inUse = data->IsSuitInUse(g, p, suit);
        SetShown(InUse, inUse);
        SetShown(CanUse, !inUse);
    }
    UpdateTogLab();
}

// Both branches set text colour and effect, because the same label switches back and forth. The
// effect colour matters just for the outline, so the off state leaves it alone.
void Glove_Rune_Suit::TempSuit::UpdateTogLab() {
    if (!TogLab) return;
    if (Tog && Tog->value()) {
        TogLab->SetColor(Rgba(255, 255, 255));
        TogLab->SetEffectStyle(UILabel::Effect::Outline);
        TogLab->SetEffectColor(Rgba(169, 87, 0));
    } else {
        TogLab->SetColor(Rgba(37, 81, 134));
        TogLab->SetEffectStyle(UILabel::Effect::None);
    }
}

// Sets the captions that don't depend on the suit. Name, Fight and ChangeBtnLab are written by the
// update methods instead.
void Glove_Rune_Suit::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__Awake_Void__Delegate", this);
    const std::pair<Ref<UILabel>, const char*> captions[] = {
        {DesLab, "DesLab"},         {RuneProLab, "RuneProLab"},           {UpgradeRuneLab, "UpgradeRuneLab"},
        {UpgradeLab, "UpgradeLab"}, {UpgradeLabTipLab, "UpgradeLabTipLab"}, {UpgradeSuitLab, "UpgradeSuitLab"}};
    for (const auto& [lab, key] : captions) Kit::SetText(lab, Text(key));
    // A tap beside the sub-page, on its screen-wide mask, puts it away (its disable step then
    // closes the cost panel and refreshes the rune page's suit label).
    if (engine::Ref<engine::Transform> mask = gameObject()->transform()->Find("SuitMask")) {
        Ref<Glove_Rune_Suit> self(this);
        UIEventListener::Get(mask->gameObject())->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->gameObject()->SetActive(false);
        };
    }
}

// InitSuitFlag goes first because it may change _curSuit. UpdateData still has to follow: when the
// selection stays the same, no toggle change would redraw the page with the current data.
void Glove_Rune_Suit::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnEnable_Void__Delegate", this);
    InitSuitFlag();
    UpdateData();
}

// The cost panel is closed here so that the next opening doesn't start with the cost of an earlier
// suit.
void Glove_Rune_Suit::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnDisable_Void__Delegate", this);
    if (Parent) Parent->UpdateRuneSuit();
    SetShown(CostPanel, false);
}

// _selectSuit has to be stored before activation, since OnEnable reads it through InitSuitFlag.
void Glove_Rune_Suit::Show(int32_t suit) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__Show_Int32_Void__Delegate", this, suit);
    _selectSuit = suit;
    gameObject()->SetActive(true);
}

// The first run builds one flag per suit; later runs just move the selection. A _selectSuit of 0
// turns on suit 1 at the first build and afterwards keeps the earlier choice.
void Glove_Rune_Suit::InitSuitFlag() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__InitSuitFlag_Void__Delegate", this);
    if (_suitList.empty()) {
        const Pad_GloveData* data = Kit::Data();
        const int32_t count = data ? data->GetSuitNum() : 0;
        for (int32_t suit = 1; suit <= count && tempSuit && SuitGrid; ++suit) {
            Ref<engine::GameObject> go = UITools::AddChild(SuitGrid->gameObject(), tempSuit);
            if (!go) break;
            // The name must be in place before the toggle is turned on, because OnChangeSuitFlag
            // reads the suit number back from it.
            go->SetName(std::to_string(suit));
            go->SetActive(true);
            _suitList.push_back(std::make_unique<TempSuit>(go, this));
            // The flag is already in the list when its toggle fires, so the redraw that follows
            // reaches it. The reference survives later growth because the vector holds pointers.
            TempSuit& flag = *_suitList.back();
            flag.SetInfo(suit);
            if (_selectSuit == 0 || _selectSuit == suit) {
                // Marks the request as used. With 0 requested, suit 1 matches, and -1 then keeps
                // suits 2 and up from matching as well.
                _selectSuit = -1;
                if (flag.Tog) flag.Tog->Set(true, true);
            }
        }
        if (SuitGrid) SuitGrid->Reposition();
        return;
    }
    if (_selectSuit == 0) return;
    // Flags are stored by suit number less one: a request for suit 3 turns on index 2 and turns
    // the others off.
    for (size_t i = 0; i < _suitList.size(); ++i)
        if (_suitList[i]->Tog) _suitList[i]->Tog->Set(int32_t(i) + 1 == _selectSuit, true);
}

// Redraws everything that depends on _curSuit. The flags are included because their marks and
// label styles can change with the data or the selection.
void Glove_Rune_Suit::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__UpdateData_Void__Delegate", this);
    UpdateRunes();
    UpdateProData();
    UpdateSuitFlag(-1);
    Kit::SetText(Name, SuitName(_curSuit));
    const Pad_GloveData* data = Kit::Data();
    Kit::SetText(Fight, common::StringFormat::Format(Text("Fight"), data ? data->GetSuitFightValue(_curSuit) : 0));
}

void Glove_Rune_Suit::UpdateSuitFlag(int32_t suitid) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__UpdateSuitFlag_Int32_Void__Delegate", this, suitid);
    if (suitid == -1) {
        for (size_t i = 0; i < _suitList.size(); ++i) _suitList[i]->SetInfo(int32_t(i) + 1);
    } else if (suitid >= 1 && size_t(suitid) <= _suitList.size()) {
        _suitList[size_t(suitid) - 1]->SetInfo(suitid);
    }
}

void Glove_Rune_Suit::OnChangeSuitFlag() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnChangeSuitFlag_Void__Delegate", this);
    const UIToggle* t = UIToggle::current;
    // The toggle being turned off may report its change too; testing the value lets just the newly
    // chosen flag through, and the group test drops toggles from elsewhere.
    if (!t || !t->value() || t->group != kFlagGroup) return;
    _curSuit = ExtensionMethods::ToInt(t->gameObject()->name());
    UpdateData();
    Kit::PlayClick();
}

void Glove_Rune_Suit::UpdateRunes() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__UpdateRunes_Void__Delegate", this);
    Pad_GloveData* data = Kit::Data();
    const Pad_GloveData::Pairs* need = data ? data->GetSuitNeed(_curSuit) : nullptr;
    // The template holds one cell per need entry; another length leaves the page as it was.
    if (!need || need->size() != Runes.size()) return;
    const int32_t g = Glove(), p = Page();
    for (size_t j = 0; j < Runes.size(); ++j) {
        if (Runes[j]) Runes[j]->SetIntValue((*need)[j].first);
        // HaveTip may be shorter than Runes; cells beyond its end simply have no mark.
        if (j < HaveTip.size()) SetShown(HaveTip[j], data->IsHaveRune(g, p, (*need)[j].first, nullptr));
    }
    const bool inUse = data->IsSuitInUse(g, p, _curSuit);
    // A suit in use counts as usable, so its button reads inuse in the yellow style and isn't
    // greyed. Neither in use nor usable gives notuse, grey.
    const bool canUse = inUse || data->IsSuitCanUse(g, p, _curSuit, nullptr);
    Kit::SetText(ChangeBtnLab, Text(inUse ? "inuse" : canUse ? "canuse" : "notuse"));
    if (ChangeBtnLab) UIUtility::ChangeFontStyle(*ChangeBtnLab, canUse ? "yellowbtn" : "grey");
    ExtensionMethods::SetGray(ChangeBtn, !canUse);
}

// Draws one row per attribute with its value and the gain at the next level. Either list may be
// null: without next the gain is 0, without cur the value is 0 and the whole next value is the
// gain. With both null the rows stay as they were.
void Glove_Rune_Suit::UpdateProData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__UpdateProData_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    const Pad_GloveData::Pairs* cur = data ? data->GetCurSuitPro(_curSuit) : nullptr;
    const Pad_GloveData::Pairs* next = data ? data->GetNextSuitPro(_curSuit) : nullptr;
    if (!cur && !next) return;
    const size_t n = cur ? cur->size() : next->size();
    // Rows are added when a suit needs more and never removed. After a suit with four attributes,
    // one with three reuses the first three rows and hides the fourth.
    while (_proList.size() < n && tempPro && ProGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(ProGrid->gameObject(), tempPro);
        if (!go) break;
        _proList.push_back(std::make_unique<Pad_Glove::TempPro>(go));
    }
    for (size_t i = 0; i < _proList.size(); ++i) {
        const bool shown = i < n;
        SetShown(_proList[i]->Go, shown);
        if (!shown) continue;
        if (cur) {
            const auto [id, value] = (*cur)[i];
            int32_t plus = 0;
            // The next level's entry is matched by id, not by position. A current value of 100 and
            // a next value of 130 give a gain of 30; an id missing from next gives 0.
            if (next)
                for (const auto& [nid, nvalue] : *next)
                    if (nid == id) {
                        plus = nvalue - value;
                        break;
                    }
            _proList[i]->SetInfo(id, value, plus);
        } else {
            _proList[i]->SetInfo((*next)[i].first, 0, (*next)[i].second);
        }
    }
    if (ProGrid) ProGrid->Reposition();
    Pad_Glove* pad = Parent ? Parent->Parent.get() : nullptr;
    if (pad) {
        // The delayed call captures the scroll view rather than this page, and tests it when it
        // runs.
        Ref<UIScrollView> sv = ProSv;
        pad->DelayAction(3, [sv] {
            if (sv) sv->ResetPosition();
        });
    }
}

// Applies the same test as the button's look, so a tap on a greyed button or on the suit in use
// sends nothing. The page itself isn't changed here; it follows at the next UpdateData.
void Glove_Rune_Suit::OnClickChangeBtn() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnClickChangeBtn_Void__Delegate", this);
    Kit::PlayClick();
    Pad_GloveData* data = Kit::Data();
    const int32_t g = Glove(), p = Page();
    if (data && data->IsSuitCanUse(g, p, _curSuit, nullptr) && !data->IsSuitInUse(g, p, _curSuit))
        CServicesGlove::SendQuantaoSuitChange(g, p, _curSuit);
}

// Opens the panel just for the suit in use on this page and while a cost exists for it. Otherwise
// a tip gives the reason and the panel stays as it is.
void Glove_Rune_Suit::OnClickOpenCostPanel() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnClickOpenCostPanel_Void__Delegate", this);
    Kit::PlayClick();
    const Pad_GloveData* data = Kit::Data();
    if (!data || !data->IsSuitInUse(Glove(), Page(), _curSuit)) {
        glovepage::Tip(Text("cantupgrade"));
        return;
    }
    const Pad_GloveData::Pairs* cost = data->GetSuitCost(_curSuit, -1);
    if (!cost) {
        glovepage::Tip(Text("maxlvl"));
        return;
    }
    SetShown(CostPanel, true);
    _tempitems.clear();
    std::vector<std::optional<RewardItem>> cells;
    for (const auto& [id, count] : *cost) {
        auto item = BagItem::Create(BagItemType::Generic, id);
        item->Num = count;
        _tempitems.push_back(item);
        cells.push_back(RewardItem{id, count});
    }
    UtilityTools::AddRewardToGrid(tempBagItem ? tempBagItem->gameObject() : Ref<engine::GameObject>(), cells, CostGrid,
                                  false, true, "[ffffff]", {}, {}, {});
}

// The request names glove and page but no suit, which fits OnClickOpenCostPanel opening the panel
// for the suit in use. The panel closes at once, without waiting for an answer.
void Glove_Rune_Suit::OnClickUpgradeBtn() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Suit__OnClickUpgradeBtn_Void__Delegate", this);
    // The server checks the cost.
    CServicesGlove::SendQuantaoSuitUpgrade(Glove(), Page());
    SetShown(CostPanel, false);
    Kit::PlayClick();
}
