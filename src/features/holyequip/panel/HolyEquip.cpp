/*
 * Drives the page from one selected piece id. UpdateRightTog builds the two-level toggle tree from
 * the data object's PageData; a small toggle switching on leads through
 * TempBigTog::OnChangeSmallTog to SelectSmallTog, which stores the id, redraws the details and
 * folds the big toggles to match. Toggle objects are named by their list index, and the change
 * handlers find their entry by parsing that name back. Rows and toggles are copied from hidden
 * templates and reused, with surplus ones hidden. Relayouts go through Delay, so that inner tables
 * settle before outer ones.
 */
#include "features/holyequip/panel/HolyEquip.h"

#include <utility>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_shengqi.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip_Fenjie.h"
#include "features/holyequip/panel/HolyEquip_Fuling.h"
#include "features/holyequip/panel/HolyEquip_Star.h"
#include "features/holyequip/panel/HolyEquip_Upgrade.h"
#include "features/holyequip/panel/Pad_HolyEquip.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using engine::GameObject;

// Registers the fields the template sets and the handlers it can bind. The strings are the
// registered names, so changing one cuts the link to a template that still uses the old name,
// while the C++ member may be renamed freely.
CORV_TYPE(HolyEquip, engine::Behaviour, Field("Parent", &HolyEquip::Parent), Field("FightValue", &HolyEquip::FightValue),
          Field("Name", &HolyEquip::Name), Field("Model", &HolyEquip::Model), Field("ModelLock", &HolyEquip::ModelLock),
          Field("InActiveDes", &HolyEquip::InActiveDes), Field("ActiveStarParent", &HolyEquip::ActiveStarParent),
          Field("tempBasePro", &HolyEquip::tempBasePro), Field("BaseProGrid", &HolyEquip::BaseProGrid),
          Field("tempFulingPro", &HolyEquip::tempFulingPro), Field("FulingProGrid", &HolyEquip::FulingProGrid),
          Field("BtnParent", &HolyEquip::BtnParent), Field("CostParent", &HolyEquip::CostParent),
          Field("ActiveCostItem", &HolyEquip::ActiveCostItem), Field("ActiveCostDes", &HolyEquip::ActiveCostDes),
          Field("Star", &HolyEquip::Star), Field("StarRed", &HolyEquip::StarRed), Field("Fuling", &HolyEquip::Fuling),
          Field("FulingRed", &HolyEquip::FulingRed), Field("Fenjie", &HolyEquip::Fenjie),
          Field("FenjieRed", &HolyEquip::FenjieRed), Field("Upgrade", &HolyEquip::Upgrade),
          Field("UpgradeRed", &HolyEquip::UpgradeRed), Field("TogSv", &HolyEquip::TogSv),
          Field("TogTable", &HolyEquip::TogTable), Field("tempBigTog", &HolyEquip::tempBigTog),
          Field("FightTitle", &HolyEquip::FightTitle), Field("BaseProTitle", &HolyEquip::BaseProTitle),
          Field("FulingProTitle", &HolyEquip::FulingProTitle), Field("ActiveBtnLab", &HolyEquip::ActiveBtnLab),
          Field("UpStarBtnLab", &HolyEquip::UpStarBtnLab), Field("FulingBtnLab", &HolyEquip::FulingBtnLab),
          Field("FenjieBtnLab", &HolyEquip::FenjieBtnLab), Field("UpgradeBtnLab", &HolyEquip::UpgradeBtnLab),
          Method("OnChangeBigTog", &HolyEquip::OnChangeBigTog), Method("OnClickActiveBtn", &HolyEquip::OnClickActiveBtn),
          Method("OnClickUpgrade", &HolyEquip::OnClickUpgrade), Method("OnClickUpStar", &HolyEquip::OnClickUpStar),
          Method("OnClickFuling", &HolyEquip::OnClickFuling), Method("OnClickFenjie", &HolyEquip::OnClickFenjie));

namespace {

constexpr const char* kGroup = "HolyEquip";
constexpr const char* kMet = "[198F4E]";
constexpr const char* kUnmet = "[E74444]";
// The toggle groups the two change handlers accept. They have to agree with the groups set on the
// template's toggles, or the handlers return without doing anything.
constexpr int32_t kBigGroup = 0, kSmallGroup = 66;

std::string Text(std::string_view key) { return common::GameTexts::Language(kGroup, key); }
std::string Text(std::string_view key, int32_t n) { return Text(std::string(key) + std::to_string(n)); }

// Callers use the result without a test, so the data object must exist before any of them runs.
Pad_HolyEquipData* Data() { return Pad_HolyEquipData::Instance(); }

// Text that does not parse counts as 0, so a malformed id or amount yields 0 rather than an error.
int32_t IntOf(const std::string& s) { return common::NumberFormat::ParseInt32(s).value_or(0); }

// Gives an empty Ref when the child is missing. The users of these parts test them first, so a
// template may lack some.
template <class T>
Ref<T> ChildComp(const Ref<GameObject>& go, std::string_view name) {
    Ref<GameObject> c = Extensions::FindChildByName(go, name);
    return c ? c->GetComponent<T>() : Ref<T>();
}

void SetText(const Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}
void Style(const Ref<UILabel>& l, std::string_view style) {
    if (l) UIUtility::ChangeFontStyle(*l, style);
}
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void ShowComp(const Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Reads back the list index written into the object's name. A name that is no number gives -1, an
// index no entry has.
int32_t NameIndex(const GameObject& go) { return common::NumberFormat::ParseInt32(go.name()).value_or(-1); }

// Null both when the table is not loaded and when it has no such id.
const T_base_shengqi_fuling* FulingRow(int32_t id) {
    const auto* t = LoadConfigManager::ShengqiFulingContainer;
    return t ? t->dic.Get(id) : nullptr;
}

// Adds rows from the template under the grid until there are `count`; rows are kept for reuse.
template <class Row>
void GrowRows(std::vector<std::unique_ptr<Row>>& rows, size_t count, const Ref<GameObject>& temp,
              const Ref<UIGrid>& grid) {
    // Without a template or grid the list may stay shorter than count, which is why the callers
    // loop over the rows and not over the entries.
    if (!temp || !grid) return;
    while (rows.size() < count) {
        Ref<GameObject> go = UITools::AddChild(grid->gameObject(), temp);
        // A failed copy has to end the loop, since the list would never reach count.
        if (!go) return;
        rows.push_back(std::make_unique<Row>(go));
    }
}

}  // namespace

// ---- rows -------------------------------------------------------------------------------------

HolyEquip::TempBasePro::TempBasePro(Ref<GameObject> go)
    : Go(go), Icon(ChildComp<UISprite>(go, "icon")), Name(ChildComp<UILabel>(go, "name")),
      Value(ChildComp<UILabel>(go, "value")) {}

// type picks the icon, the name text and the value's format (type 3 uses sprite "pro_3"), while
// piece only decides between the coloured and the grey look.
void HolyEquip::TempBasePro::SetInfo(int32_t type, int32_t value, int32_t piece) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempBasePro__SetInfo_Int32_Int32_Int32_Void__Delegate", this, type, value, piece);
    const bool active = Data()->IsActiveByID(piece);
    if (Icon) ExtensionMethods::SetGray(Ref<UIWidget>(Icon), !active);
    Style(Name, active ? "c2" : "grey2");
    Style(Value, active ? "c2" : "grey2");
    ProID = type;
    ProValue = value;
    if (Icon) Icon->SetSpriteName("pro_" + std::to_string(type));
    SetText(Name, common::GameTexts::Language("AttName", std::to_string(type)) + ":");
    SetText(Value, UIUtility::GetAttStrByKey(type, float(value)));
}

HolyEquip::TempFulingPro::TempFulingPro(Ref<GameObject> go)
    : Go(go), Name(ChildComp<UILabel>(go, "name")), Value(ChildComp<UILabel>(go, "value")),
      Percent(ChildComp<UILabel>(go, "percent")) {}

// position is the index of the entry in the piece's PRO list; the enchant percent is looked up by
// piece and position together.
void HolyEquip::TempFulingPro::SetInfo(int32_t type, int32_t value, int32_t piece, int32_t position) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempFulingPro__SetInfo_Int32_Int32_Int32_Int32_Void__Delegate", this, type, value, piece, position);
    const int32_t p = Data()->GetFulingPercent(piece, position);
    // p counts hundredths of a percent: 2550 becomes 25.5 and is shown as "(25.5%)".
    const float x = float(p) / 100.0f;
    Style(Percent, p < 1 ? "grey2" : "c2");
    std::string prefix;
    // Anything below 1 counts as not enchanted, giving grey text and, further down, the value
    // without a bonus.
    if (p < 1) {
        prefix = "[5e5e5e]";
        SetText(Percent, Text("notactive"));
    } else {
        prefix = GetColorByPercent(p);
        SetText(Percent, "(" + common::NumberFormat::Format(x, "0.##") + "%)");
    }
    SetText(Name, prefix + common::GameTexts::Language("AttName", std::to_string(type)) + ":");
    // The bonus is half the shown percent. At p = 10000, x is 100 and the factor 1.5, so a value
    // of 200 is shown as 300; the cast drops any fraction.
    const int32_t shown = x > 0 ? int32_t(float(value) * (x * 0.005f + 1.0f)) : value;
    SetText(Value, prefix + UIUtility::GetAttStrByKey(type, float(shown)));
}

// ---- tree -------------------------------------------------------------------------------------

HolyEquip::TempSmallTog::TempSmallTog(TempBigTog* parent, Ref<GameObject> go)
    : Parent(parent), Go(go), Tog(go ? go->GetComponent<UIToggle>() : Ref<UIToggle>()),
      Name(ChildComp<UILabel>(go, "name")), Des(ChildComp<UILabel>(go, "des")), Icon(ChildComp<UISprite>(go, "icon")),
      Lock(Extensions::FindChildByName(go, "lock")), Star(Extensions::FindChildByName(go, "star")),
      StarValue(ChildComp<UILabel>(go, "starvalue")), Bg(go ? go->GetComponent<UISprite>() : Ref<UISprite>()),
      Red(Extensions::FindChildByName(go, "red")) {
    // A row without a toggle can still be filled, but it reports no selection.
    if (!Tog) return;
    // The big toggle's handler is the only one; the big toggle outlives its small ones.
    TempBigTog* big = parent;
    // big is a raw pointer into the page's list, so the handler also holds a Ref to the page and
    // tests it before using big.
    Ref<HolyEquip> page = parent->Parent;
    Tog->onChange.clear();
    Tog->onChange.emplace_back([big, page] {
        if (page) big->OnChangeSmallTog();
    });
}

void HolyEquip::TempSmallTog::SetInfo(const T_base_shengqi_fuling& row) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempSmallTog__SetInfo_T_base_shengqi_fuling_Void__Delegate", this, &row);
    // Stored for OnChangeSmallTog, which passes it on as the selected piece, and for the red-dot
    // check that TempBigTog::SetInfo makes right after this call.
    EqpID = row.ID;
    Pad_HolyEquipData* data = Data();
    const bool active = data->IsActiveByID(EqpID);
    Show(Lock, !active);
    if (Bg) ExtensionMethods::SetGray(Ref<UIWidget>(Bg), !active);
    if (Icon) ExtensionMethods::SetGray(Ref<UIWidget>(Icon), !active);
    Show(Star, active);
    // An inactive piece has no level to show: its description takes that label and its name stays
    // blank.
    if (active) {
        Style(Des, "a11");
        Style(Name, "a11");
        SetText(Des, "Lv." + std::to_string(data->GetUpgradeLvlByID(EqpID)));
        SetText(Name, Text("Name", EqpID));
    } else {
        Style(Des, "a24");
        Style(Name, "a24");
        SetText(Des, Text("InActiveDes", EqpID));
        SetText(Name, "");
    }
    if (Icon) Icon->SetSpriteName(row.ICON_NAME);
    SetText(StarValue, std::to_string(data->GetStarByID(EqpID)));
}

HolyEquip::TempBigTog::TempBigTog(Ref<HolyEquip> parent, Ref<GameObject> go)
    : Parent(parent), Go(go), Tog(go ? go->GetComponent<UIToggle>() : Ref<UIToggle>()),
      Name(ChildComp<UILabel>(go, "name")), Child(ChildComp<UITable>(go, "child")),
      ChildAnim(ChildComp<TweenScale>(go, "child")), tempSmallTog(Extensions::FindChildByName(go, "tempSmallTog")),
      Red(Extensions::FindChildByName(go, "bigred")) {
    if (tempSmallTog) tempSmallTog->SetActive(false);
    if (Tog) {
        // A copy's bindings would still name the template's page; bind to ours.
        Tog->onChange.clear();
        Tog->onChange.emplace_back([parent] {
            if (parent) parent->OnChangeBigTog();
        });
    }
    // What follows only prepares the fold animation; a copy without one is complete here.
    if (!ChildAnim) return;
    ChildAnim->SetEnabled(false);
    // Starts folded: a y scale of 0 flattens the child table, and Expand later switches it between
    // 0 and 1.
    ChildAnim->gameObject()->transformRef().SetLocalScale({1, 0, 1});
    TempBigTog* self = this;
    ChildAnim->onFinished.clear();
    // The inner table is queued before the outer one. It waits 2 frames against 4, so the outer
    // layout already sees the child at its new size.
    ChildAnim->onFinished.emplace_back([self, parent] {
        if (parent) self->ResetTable();
    });
    ChildAnim->onFinished.emplace_back([parent] {
        if (parent) parent->ResetTableAndScroll();
    });
}

// page is a key of PageData, not the toggle's index. For an unknown key only the title changes and
// the small toggles stay as they were.
void HolyEquip::TempBigTog::SetInfo(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempBigTog__SetInfo_Int32_Void__Delegate", this, page);
    SetText(Name, Text("PageName", page));
    const auto* pieces = Data()->PageData.Find(page);
    if (!pieces) return;
    if (tempSmallTog && Child)
        while (_togList.size() < pieces->size()) {
            Ref<GameObject> go = UITools::AddChild(Child->gameObject(), tempSmallTog);
            // A failed copy stops the growth, and the loop below fills the toggles that exist.
            if (!go) break;
            _togList.push_back(std::make_unique<TempSmallTog>(this, go));
        }
    // The page's own dot is lit when at least one of its shown pieces has one.
    bool anyRed = false;
    for (size_t i = 0; i < _togList.size(); ++i) {
        TempSmallTog& t = *_togList[i];
        if (!t.Go) continue;
        // OnChangeSmallTog parses this name, so it must equal the position in _togList.
        t.Go->SetName(std::to_string(i));
        // A null entry hides its toggle but keeps its slot, so the indices after it still match
        // the pieces.
        if (i < pieces->size() && (*pieces)[i]) {
            t.Go->SetActive(true);
            t.SetInfo(*(*pieces)[i]);
            const bool red = Data()->EquipIsRed(t.EqpID);
            Show(t.Red, red);
            anyRed = anyRed || red;
        } else {
            t.Go->SetActive(false);
        }
    }
    if (Child) Child->Reposition();
    Show(Red, anyRed);
}

// Sets the scale outright instead of playing the tween, then asks for both layouts. It does not
// touch the toggle's value, which the callers set themselves.
void HolyEquip::TempBigTog::Expand(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempBigTog__Expand_Boolean_Void__Delegate", this, isshow);
    if (ChildAnim) ChildAnim->gameObject()->transformRef().SetLocalScale({1, isshow ? 1.0f : 0.0f, 1});
    ResetTable();
    if (Parent) Parent->ResetTableAndScroll();
}

void HolyEquip::TempBigTog::ResetTable() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempBigTog__ResetTable_Void__Delegate", this);
    if (!Parent) return;
    // The closure holds the table's Ref instead of this object, so the delayed call does not need
    // this entry to exist any more.
    Ref<UITable> table = Child;
    Parent->Delay(2, [table] {
        if (table) table->Reposition();
    });
}

void HolyEquip::TempBigTog::OnChangeSmallTog() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_TempBigTog__OnChangeSmallTog_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A change is reported for switching off as well; only a small toggle that is now on selects a
    // piece.
    if (!t || !t->value() || t->group != kSmallGroup || !Parent || !Go) return;
    const int32_t index = NameIndex(*t->gameObject());
    if (index < 0 || index >= int32_t(_togList.size())) return;
    // The index of this big toggle goes along, so that SelectSmallTog knows which page to keep
    // unfolded.
    Parent->SelectSmallTog(_togList[size_t(index)]->EqpID, NameIndex(*Go));
}

// ---- page -------------------------------------------------------------------------------------

std::string HolyEquip::GetColorByPercent(int32_t p) {
    CORV_HOTFIX_HOOK(std::string, "__HolyEquip__GetColorByPercent_Int32_String__Delegate", nullptr, p);
    struct Band {
        int32_t upTo;
        const char* prefix;
    };
    // Bounds are inclusive, in the hundredths of a percent that GetFulingPercent returns, and must
    // ascend because the first match wins. 3000 (30%) is still in the first band, 3001 in the
    // second, and anything above 15000 gets the prefix returned after the loop.
    static constexpr Band kBands[] = {
        {3000, "[3fb0ff]"}, {6000, "[d07eff]"}, {10000, "[ff9936]"}, {15000, "[ff4b4b]"}};
    for (const Band& b : kBands)
        if (p <= b.upTo) return b.prefix;
    return "[ff7391]";
}

std::string HolyEquip::FightText(int32_t value) {
    CORV_HOTFIX_HOOK(std::string, "__HolyEquip__FightText_Int32_String__Delegate", nullptr, value);
    std::string out;
    // Each character is wrapped by itself: 120 gives "(sq1)(sq2)(sq0)". A minus sign is treated
    // the same way, so the font needs a glyph for it if values can be negative.
    for (char c : std::to_string(value)) out += std::string("(sq") + c + ")";
    return out;
}

// countText is printed as given while count decides the colour, so both must stand for the same
// amount.
int32_t HolyEquip::FillCostCell(GuiBagItem& cell, int32_t itemId, const std::string& countText, int32_t count) {
    CORV_HOTFIX_HOOK(int32_t, "__HolyEquip__FillCostCell_GuiBagItem_Int32_String_Int32_Int32__Delegate", nullptr, &cell,
                     itemId, countText, count);
    cell.SetIntValue(itemId);
    cell.SetSpecialNum("", false, false, false);
    cell.SetDownName(common::GameTexts::Language("ItemName", std::to_string(itemId)), "", true);
    const int32_t have = BagPacks::Instance().GetItemNum(itemId);
    // With 3 held and 5 needed the text is "[E74444]3/5"; holding exactly the needed amount
    // already takes the met colour.
    cell.SetHaveNum(std::string(have < count ? kUnmet : kMet) + std::to_string(have) + "/" + countText, true);
    return have;
}

// An action must cope with both timings: some frames later, when its objects may be gone, or
// before this call returns if there is no Parent panel. Hence the callers capture Refs and test
// them.
void HolyEquip::Delay(int32_t frames, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__Delay_Int32_Action_Void__Delegate", this, frames, action);
    if (Pad_HolyEquip* pad = Parent.get()) {
        pad->DelayAction(frames, std::move(action));
        return;
    }
    // No panel to run the delay on: relayout at once rather than never.
    action();
}

void HolyEquip::Awake() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__Awake_Void__Delegate", this);
    // Inactive children are included, so stars hidden at this moment are found too. Their order
    // here is the order in which UpdateData lights them.
    if (ActiveStarParent) _activeStars = ActiveStarParent->GetComponentsInChildren<UISprite>(true);
    const std::pair<const Ref<UILabel>*, const char*> fixed[] = {
        {&FightTitle, "FightTitle"},     {&BaseProTitle, "BaseProTitle"}, {&FulingProTitle, "FulingProTitle"},
        {&ActiveBtnLab, "ActiveBtnLab"}, {&UpStarBtnLab, "UpStarBtnLab"}, {&FulingBtnLab, "FulingBtnLab"},
        {&FenjieBtnLab, "FenjieBtnLab"}, {&UpgradeBtnLab, "UpgradeBtnLab"}};
    for (const auto& [label, key] : fixed) SetText(*label, Text(key));
    // The templates serve as sources for copies and stay hidden; the copies are switched on where
    // they are filled.
    if (tempBigTog) tempBigTog->SetActive(false);
    if (tempBasePro) tempBasePro->SetActive(false);
    if (tempFulingPro) tempFulingPro->SetActive(false);
}

void HolyEquip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnEnable_Void__Delegate", this);
    // Enabling the page drops the earlier selection and starts again at the first piece.
    UpdateRightTog(true);
}

// Grows and refills the tree. Without resettog only texts, dots, visibility and layout are
// refreshed, and the toggles keep their state.
void HolyEquip::UpdateRightTog(bool resettog) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__UpdateRightTog_Boolean_Void__Delegate", this, resettog);
    Pad_HolyEquipData* data = Data();
    // Toggles are added but not removed; those beyond the number of pages are hidden in the loop
    // below.
    if (tempBigTog && TogTable)
        while (_bigTogList.size() < data->PageData.size()) {
            Ref<GameObject> go = UITools::AddChild(TogTable->gameObject(), tempBigTog);
            if (!go) break;
            go->SetActive(true);
            _bigTogList.push_back(std::make_unique<TempBigTog>(Ref<HolyEquip>(this), go));
        }
    auto page = data->PageData.begin();
    for (size_t i = 0; i < _bigTogList.size(); ++i) {
        TempBigTog& big = *_bigTogList[i];
        // A toggle whose object is gone uses up no page, so the next usable toggle takes it.
        if (!big.Go) continue;
        // OnChangeBigTog and OnChangeSmallTog parse this name back into the index in _bigTogList.
        big.Go->SetName(std::to_string(i));
        if (page != data->PageData.end()) {
            big.Go->SetActive(true);
            big.SetInfo(page->first);
            ++page;
        } else {
            big.Go->SetActive(false);
        }
    }
    ResetTable();
    if (!resettog) return;
    // All small toggles go off first, so that SelectFirstPiece switches its toggle on from a known
    // state.
    for (auto& big : _bigTogList)
        for (auto& small : big->_togList)
            if (small->Tog) small->Tog->Set(false, true);
    Delay(3, [self = Ref<HolyEquip>(this)] {
        if (self) self->SelectFirstPiece();
    });
}

// The choice is made through the toggle, so its handler does the work just as for a click. With an
// empty tree nothing is selected.
void HolyEquip::SelectFirstPiece() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__SelectFirstPiece_Void__Delegate", this);
    if (_bigTogList.empty() || _bigTogList[0]->_togList.empty()) return;
    TempSmallTog& first = *_bigTogList[0]->_togList[0];
    if (first.Tog) first.Tog->Set(true, true);
}

void HolyEquip::OnChangeBigTog() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnChangeBigTog_Void__Delegate", this);
    // All big toggles are bound to this one handler, so the one that changed has to be taken from
    // UIToggle::current.
    UIToggle* t = UIToggle::current;
    if (!t || t->group != kBigGroup) return;
    const int32_t index = NameIndex(*t->gameObject());
    if (index < 0 || index >= int32_t(_bigTogList.size())) return;
    // Switching off folds this page only; the selected piece and its details stay.
    if (!t->value()) {
        _bigTogList[size_t(index)]->Expand(false);
        return;
    }
    _bigTogList[size_t(index)]->Expand(true);
    // Keeps at most one page unfolded: with page 0 open, switching on page 2 turns toggle 0 off
    // and folds it. Folding twice does no harm, since Expand sets the same scale again if the
    // toggle's own handler came first.
    for (size_t i = 0; i < _bigTogList.size(); ++i) {
        TempBigTog& other = *_bigTogList[i];
        if (int32_t(i) == index || !other.Tog || !other.Tog->value()) continue;
        other.Tog->Set(false, true);
        other.Expand(false);
    }
}

void HolyEquip::SelectSmallTog(int32_t id, int32_t bigindex) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__SelectSmallTog_Int32_Int32_Void__Delegate", this, id, bigindex);
    // Has to be stored before UpdateData, because that method and the updates it calls read the id
    // from here.
    _curEquipID = id;
    UpdateData();
    // Brings the big toggles in line with the selection. Only those in the wrong state are
    // touched, so picking another piece on the open page causes no folding. A bigindex of -1
    // matches none and folds every open page.
    for (size_t i = 0; i < _bigTogList.size(); ++i) {
        TempBigTog& big = *_bigTogList[i];
        if (!big.Tog) continue;
        if (int32_t(i) == bigindex) {
            if (!big.Tog->value()) {
                big.Tog->Set(true, true);
                big.Expand(true);
            }
        } else if (big.Tog->value()) {
            big.Tog->Set(false, true);
            big.Expand(false);
        }
    }
}

void HolyEquip::ResetTable() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__ResetTable_Void__Delegate", this);
    Ref<UITable> table = TogTable;
    // Two frames later than TempBigTog::ResetTable, so a child table queued at the same time is
    // laid out first.
    Delay(4, [table] {
        if (table) table->Reposition();
    });
}

void HolyEquip::ResetTableAndScroll() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__ResetTableAndScroll_Void__Delegate", this);
    Ref<UITable> table = TogTable;
    Ref<UIScrollView> sv = TogSv;
    Delay(4, [table] {
        if (table) table->Reposition();
    });
    // The scroll view follows two frames after the table, as its position depends on the extent of
    // the new layout.
    Delay(6, [sv] {
        if (sv) sv->ResetPosition();
    });
}

void HolyEquip::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__UpdateData_Void__Delegate", this);
    Pad_HolyEquipData* data = Data();
    const int32_t id = _curEquipID;
    const bool active = data->IsActiveByID(id);
    SetText(FightValue, FightText(data->GetTotalFightValue(id)));
    const T_base_shengqi_fuling* fuling = FulingRow(id);
    // Without a row for the id, the name, model and enchant rows keep what they showed before,
    // while the other parts still follow the new id.
    if (fuling) {
        SetText(Name, Text("Name", id));
        const auto* shows = LoadConfigManager::ModelShowContainer;
        if (const T_base_modelshow* show = shows ? shows->dic.Get(fuling->MODEL_ID) : nullptr)
            if (Model) Model->SpawnNuiModel(*show, show->UISCALE, {});
        // Off for inactive pieces too; their state shows in the description text and the grey
        // attributes.
        Show(ModelLock, false);
    }
    if (!active) {
        SetText(InActiveDes, Text("ActiveDes", id));
        Show(ActiveStarParent, false);
    } else {
        SetText(InActiveDes, "");
        Show(ActiveStarParent, true);
        const int32_t stars = data->GetStarByID(id);
        // With 3 stars, indices 0 to 2 get the first sprite and the rest the second.
        for (size_t i = 0; i < _activeStars.size(); ++i)
            if (_activeStars[i]) _activeStars[i]->SetSpriteName(int32_t(i) < stars ? "星星-大版" : "星灰化-大版");
    }
    const T_base_shengqi* level = data->GetCurUpgradeData(id);
    // A piece without a current level shows the next level's attributes instead. If neither
    // exists, the rows stay as they were.
    if (!level) level = data->GetNextUpgradeData(id);
    if (level) {
        const auto entries = config::ConfigTextForms::TextForm(level->PRO);
        GrowRows(_baseProList, entries.size(), tempBasePro, BaseProGrid);
        for (size_t i = 0; i < _baseProList.size(); ++i) {
            TempBasePro& row = *_baseProList[i];
            // An entry needs two fields, attribute type and value. A shorter one hides its row, as
            // does a row beyond the last entry.
            const bool ok = i < entries.size() && entries[i].dataStr.size() >= 2;
            Show(row.Go, ok);
            if (ok) row.SetInfo(IntOf(entries[i].dataStr[0]), IntOf(entries[i].dataStr[1]), id);
        }
        if (BaseProGrid) BaseProGrid->Reposition();
        Style(BaseProTitle, active ? "c25" : "grey2");
    }
    if (fuling) {
        const auto entries = config::ConfigTextForms::TextForm(fuling->PRO);
        GrowRows(_fulingProList, entries.size(), tempFulingPro, FulingProGrid);
        for (size_t i = 0; i < _fulingProList.size(); ++i) {
            TempFulingPro& row = *_fulingProList[i];
            const bool ok = i < entries.size() && entries[i].dataStr.size() >= 2;
            Show(row.Go, ok);
            // i stays the index in PRO even when an entry before it is hidden, so the percent is
            // looked up for the right attribute.
            if (ok) row.SetInfo(IntOf(entries[i].dataStr[0]), IntOf(entries[i].dataStr[1]), id, int32_t(i));
        }
        if (FulingProGrid) FulingProGrid->Reposition();
        Style(FulingProTitle, active ? "c25" : "grey2");
    }
    UpdateCost();
    UpdateChildData();
    UpdateRed();
}

// Refreshes the pop-ups that are open; a closed one receives the id through Show. Fenjie is left
// out because it takes no piece id.
void HolyEquip::UpdateChildData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__UpdateChildData_Void__Delegate", this);
    if (Upgrade && Upgrade->gameObject()->activeSelf()) Upgrade->UpdateData();
    if (Star && Star->gameObject()->activeSelf()) Star->UpdateData();
    if (Fuling && Fuling->gameObject()->activeSelf()) Fuling->UpdateData();
}

// Besides drawing the cost, this settles _costLimit, which OnClickActiveBtn relies on. The flag is
// true when the condition is met, not when something is lacking.
void HolyEquip::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__UpdateCost_Void__Delegate", this);
    const int32_t id = _curEquipID;
    const bool active = Data()->IsActiveByID(id);
    Show(BtnParent, active);
    Show(CostParent, !active);
    if (!active) {
        // Starts as false, so a missing row or a malformed cost entry blocks activation.
        _costLimit = false;
        const auto* table = LoadConfigManager::ShengqiContainer;
        // The activation condition is in the row keyed by the id plus "_1": piece 7 looks up
        // "7_1".
        const T_base_shengqi* row = table ? table->dic.Get(std::to_string(id) + "_1") : nullptr;
        // Reaching the level exactly is enough: with NEED_LEVEL 5, level 5 of piece NEED_ID meets
        // the condition.
        if (row && row->COST_ITEM.empty()) {
            // Activation waits for another piece's level.
            _costLimit = Data()->GetUpgradeLvlByID(row->NEED_ID) >= row->NEED_LEVEL;
            SetText(ActiveCostDes, std::string(_costLimit ? kMet : kUnmet) +
                                       common::StringFormat::Format(Text("ActiveCostDes"), Text("Name", row->NEED_ID),
                                                                    row->NEED_LEVEL));
            ShowComp(ActiveCostItem, false);
        } else if (row) {
            SetText(ActiveCostDes, "");
            ShowComp(ActiveCostItem, true);
            // Only the first entry is used, with the item id in field 0 and the count in field 1.
            const auto parts = config::ConfigTextForms::TextForm(row->COST_ITEM);
            if (!parts.empty() && parts[0].dataStr.size() >= 2 && ActiveCostItem) {
                const int32_t count = IntOf(parts[0].dataStr[1]);
                _costLimit = FillCostCell(*ActiveCostItem, IntOf(parts[0].dataStr[0]), parts[0].dataStr[1], count) >= count;
            }
        }
    }
    // Open pop-ups are refreshed whether or not the piece is active, since they draw costs of
    // their own.
    if (Upgrade && Upgrade->gameObject()->activeSelf()) Upgrade->UpdateCost();
    if (Star && Star->gameObject()->activeSelf()) Star->UpdateCost();
    if (Fuling && Fuling->gameObject()->activeSelf()) Fuling->UpdateCost();
}

void HolyEquip::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__UpdateRed_Void__Delegate", this);
    Pad_HolyEquipData* data = Data();
    Show(UpgradeRed, data->CheckUpgradeRed(_curEquipID));
    Show(StarRed, data->CheckStarRed(_curEquipID));
    Show(FulingRed, data->CheckFulingRed(_curEquipID));
    // Unlike the other three dots, this one does not depend on the selected piece: it is lit as
    // long as the list holds anything.
    Show(FenjieRed, !data->HolyEquipBagItems.empty());
}

void HolyEquip::OnClickActiveBtn() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnClickActiveBtn_Void__Delegate", this);
    // Uses the result of the last UpdateCost instead of counting again, so a change in the bag
    // matters only after that has run. Sending the request changes nothing on the page; the
    // display follows with the next update.
    if (_costLimit) {
        CServicesPlayer::SendShengqiStrong(_curEquipID);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Text("CostLimitTip"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The pop-up receives the id selected at the time of the click; while it stays open,
// UpdateChildData and UpdateCost keep it current.
void HolyEquip::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnClickUpgrade_Void__Delegate", this);
    if (Upgrade) Upgrade->Show(_curEquipID);
}

void HolyEquip::OnClickUpStar() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnClickUpStar_Void__Delegate", this);
    if (Star) Star->Show(_curEquipID);
}

void HolyEquip::OnClickFuling() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnClickFuling_Void__Delegate", this);
    if (Fuling) Fuling->Show(_curEquipID);
}

// Opened without an id, since what it shows is not tied to the selected piece.
void HolyEquip::OnClickFenjie() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip__OnClickFenjie_Void__Delegate", this);
    if (Fenjie) Fenjie->Show();
}
