/*
 * Draws the wing window from the wing data object and the config tables, and turns clicks into
 * requests to the server. A click doesn't change the wing data itself: the reply does, its UI
 * message arrives in ProcessEvent, and that redraws the parts concerned. The look selected in the
 * list (_curWing) is kept apart from the look worn (CurWingEquip), and the model view follows the
 * selected one. List entries, tip rows and cost items are kept in member lists; the first two are
 * reused, and the last also decides whether the level-up button may send.
 */
#include "features/wing/panel/Pad_Wing.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "common/UtilityTools.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/wing/CServicesWing.h"
#include "features/wing/Pad_WingData.h"
#include "features/wing/TempPro.h"
#include "features/wing/TempWing.h"
#include "features/wing/panel/WingPanelTools.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace wingpanel;

// The strings are the names the members are registered under, separate from the C++ names. A new
// field or click method that has to be found by name needs its own entry here.
CORV_TYPE(Pad_Wing, PadBase, Field("Bg", &Pad_Wing::Bg), Field("WingName", &Pad_Wing::WingName),
          Field("FightValue", &Pad_Wing::FightValue), Field("WingProLvl", &Pad_Wing::WingProLvl),
          Field("WingTipMask", &Pad_Wing::WingTipMask), Field("WingTipPanel", &Pad_Wing::WingTipPanel),
          Field("UpgradeBtnRed", &Pad_Wing::UpgradeBtnRed), Field("UpLvlRed", &Pad_Wing::UpLvlRed),
          Field("BlessRed", &Pad_Wing::BlessRed), Field("BallRed", &Pad_Wing::BallRed),
          Field("UpgradeBtnLab", &Pad_Wing::UpgradeBtnLab), Field("Model", &Pad_Wing::Model),
          Field("EquipBtn", &Pad_Wing::EquipBtn), Field("EquipBtnLab", &Pad_Wing::EquipBtnLab),
          Field("UpgradeObj", &Pad_Wing::UpgradeObj), Field("BlessObj", &Pad_Wing::BlessObj),
          Field("TipGrid", &Pad_Wing::TipGrid), Field("TipSv", &Pad_Wing::TipSv), Field("tempPro", &Pad_Wing::tempPro),
          Field("TipPanel", &Pad_Wing::TipPanel), Field("WingGrid", &Pad_Wing::WingGrid),
          Field("tempWing", &Pad_Wing::tempWing), Field("UpLvlPro", &Pad_Wing::UpLvlPro),
          Field("UpLvlProName", &Pad_Wing::UpLvlProName), Field("UpLvlProValue", &Pad_Wing::UpLvlProValue),
          Field("UpLvlTitle", &Pad_Wing::UpLvlTitle), Field("UplvlCostItem", &Pad_Wing::UplvlCostItem),
          Field("UpLvlLimit", &Pad_Wing::UpLvlLimit), Field("UpLvlCostObj", &Pad_Wing::UpLvlCostObj),
          Field("UpLvlMaxPic", &Pad_Wing::UpLvlMaxPic), Field("UpLvlSv", &Pad_Wing::UpLvlSv),
          Field("BlessTitle", &Pad_Wing::BlessTitle), Field("BlessRate", &Pad_Wing::BlessRate),
          Field("BlessProName", &Pad_Wing::BlessProName), Field("BlessProValue", &Pad_Wing::BlessProValue),
          Field("BlessCosts", &Pad_Wing::BlessCosts), Field("BlessInput", &Pad_Wing::BlessInput),
          Field("BlessProtect", &Pad_Wing::BlessProtect), Field("BlessDes", &Pad_Wing::BlessDes),
          Field("BlessTog", &Pad_Wing::BlessTog), Field("BlessMaxPic", &Pad_Wing::BlessMaxPic),
          Field("BlessCost", &Pad_Wing::BlessCost), Field("BlessMask", &Pad_Wing::BlessMask),
          Field("UpgradeCostPanel", &Pad_Wing::UpgradeCostPanel), Field("UpgradeCurLvl", &Pad_Wing::UpgradeCurLvl),
          Field("UpgradeNextLvl", &Pad_Wing::UpgradeNextLvl), Field("UpgradeMaxLvl", &Pad_Wing::UpgradeMaxLvl),
          Field("UpgradeCond", &Pad_Wing::UpgradeCond), Field("UpgradePro", &Pad_Wing::UpgradePro),
          Field("UpgradeProName", &Pad_Wing::UpgradeProName), Field("UpgradeProValue", &Pad_Wing::UpgradeProValue),
          Field("UpgradeProNext", &Pad_Wing::UpgradeProNext), Field("UpgradeCostGrid", &Pad_Wing::UpgradeCostGrid),
          Field("UpgradeDes", &Pad_Wing::UpgradeDes), Field("UpgradeMaxPic", &Pad_Wing::UpgradeMaxPic),
          Field("UpgradeCost", &Pad_Wing::UpgradeCost), Field("tempBagitem", &Pad_Wing::tempBagitem),
          Field("TogLab", &Pad_Wing::TogLab), Field("UpTogLab", &Pad_Wing::UpTogLab),
          Field("FightTitleLab", &Pad_Wing::FightTitleLab), Field("WingTipTitle", &Pad_Wing::WingTipTitle),
          Field("UpLvlCostLab", &Pad_Wing::UpLvlCostLab), Field("UpLvlBtnLab", &Pad_Wing::UpLvlBtnLab),
          Field("UpgradeCostProTitleLab", &Pad_Wing::UpgradeCostProTitleLab),
          Field("UpgradeCostTitleLab", &Pad_Wing::UpgradeCostTitleLab), Field("UpgradeCostLab", &Pad_Wing::UpgradeCostLab),
          Field("UpgradeCostBtnLab", &Pad_Wing::UpgradeCostBtnLab), Field("BlessCostLab", &Pad_Wing::BlessCostLab),
          Field("BlessTipLab", &Pad_Wing::BlessTipLab), Field("BlessBtnLab", &Pad_Wing::BlessBtnLab),
          Method("OnChangeToggleValue", &Pad_Wing::OnChangeToggleValue),
          Method("OnChangeTempWing", &Pad_Wing::OnChangeTempWing), Method("OnClickEquipWing", &Pad_Wing::OnClickEquipWing),
          Method("OnClickUpgradeWing", &Pad_Wing::OnClickUpgradeWing),
          Method("OnClickUpgradeFunBtn", &Pad_Wing::OnClickUpgradeFunBtn),
          Method("CloseUpgradeCostPanel", &Pad_Wing::CloseUpgradeCostPanel),
          Method("OnClickOpenTip", &Pad_Wing::OnClickOpenTip),
          Method("OnChangeWingProToggle", &Pad_Wing::OnChangeWingProToggle),
          Method("OnChangeWingUpToggle", &Pad_Wing::OnChangeWingUpToggle),
          Method("OnClickUpLvlBtn", &Pad_Wing::OnClickUpLvlBtn), Method("OnClickBlessBtn", &Pad_Wing::OnClickBlessBtn),
          Method("OnChangeBlessTog", &Pad_Wing::OnChangeBlessTog),
          Method("OnChangeBlessInput", &Pad_Wing::OnChangeBlessInput),
          Method("OnClickBlessInputAdd", &Pad_Wing::OnClickBlessInputAdd),
          Method("OnClickBlessInputMinus", &Pad_Wing::OnClickBlessInputMinus));

namespace {
// A tip row's name is its index in the row list; anything else is no row.
int32_t RowIndex(const engine::Transform* t) {
    if (!t) return -1;
    const std::string& name = t->gameObject()->name();
    // Nine digits at most keep the number within 32 bits, as 999999999 is below 2147483647. "12"
    // gives 12, while an empty name or one with a letter gives -1.
    if (name.empty() || name.size() > 9 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return ExtensionMethods::ToInt(name);
}

// Decides whether an attribute at zero is written as "0%" or as "0" in the level-up dialog.
bool IsRateAttribute(int32_t id) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(config::DecKey(id)) : nullptr;
    if (!row) engine::LogErrorF("Pad_Wing: attribute {} has no fighter-property row, shown as a plain value", id);
    return row && (row->IS_RATE == 1 || row->IS_RATE == 2);
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;
// The attribute pairs of one wing level. The list stays the table's own, and a null result is read
// as no attributes.
const Pairs* WingPro(int32_t level) {
    const auto* t = LoadConfigManager::WingContainer;
    return t ? t->GetPro(level) : nullptr;
}
}  // namespace

Pad_Wing::Pad_Wing() {
    // Only saves regrowing. The rows and entries are held by pointer, so they stay in place even
    // when a list grows past this size.
    _proList.reserve(100);
    _wingList.reserve(50);
    _costItems.reserve(10);
}

Pad_Wing::~Pad_Wing() = default;

// ---------------------------------------------------------------- lifecycle

void Pad_Wing::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    needCallBackUrl = "openui_wing";
    // The click closures hold this Ref and test it before use, because the listeners sit on other
    // objects and may fire when the window is gone.
    engine::Ref<Pad_Wing> pad(this);
    if (WingTipMask)
        UIEventListener::Get(WingTipMask)->onClick = [pad](engine::Ref<engine::GameObject>) {
            if (pad) Show(pad->WingTipPanel, false);
        };
    // A tap beside the level-up dialog, on its screen-wide mask, closes it as its close does.
    if (UpgradeCostPanel)
        if (engine::Ref<engine::Transform> mask = UpgradeCostPanel->transform()->Find("Mask"))
            UIEventListener::Get(mask->gameObject())->onClick = [pad](engine::Ref<engine::GameObject>) {
                if (pad) pad->CloseUpgradeCostPanel();
            };
    // The protection item stands for itself in the bless page's tip; without its constant or
    // item row it is made (and the gap logged) when the tip is asked for.
    const auto* constants = LoadConfigManager::CommonConstantContainer;
    // Two lookups have to succeed, the constant that names the item and the item's own row, before
    // the protection item is made.
    const T_base_common_constant* protect = constants ? constants->dict.Get(std::string(kProtectItemConstant)) : nullptr;
    const auto* items = LoadConfigManager::ItemContainer;
    if (protect && items && items->dict.Get(config::DecKey(protect->VALUE)))
        _tmpBi = BagItem::Create(BagItemType::Generic, protect->VALUE);
    if (BlessProtect)
        UIEventListener::Get(BlessProtect->gameObject())->onClick = [pad](engine::Ref<engine::GameObject>) {
            if (pad) pad->OnClickBlessProtect();
        };
}

void Pad_Wing::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__Start_Void__Delegate", this);
    PadBase::Start();
    if (Bg) {
        std::vector<engine::Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        // Calling front() on an empty list isn't allowed, so an empty Ref is passed when there is
        // no UI root.
        const auto roots = UIRoot::list();
        UIUtility::AdjustBg(roots.empty() ? engine::Ref<UIRoot>{} : roots.front(), &bgs);
    }
    engine::Ref<Pad_Wing> pad(this);
    if (BlessMask)
        UIEventListener::Get(BlessMask)->onClick = [pad](engine::Ref<engine::GameObject>) {
            if (pad) pad->OnClickBlessMask();
        };
}

// Selection comes before drawing: InitTempWing ticks the worn look's entry, and UpdateData then
// draws the page for the selected look.
void Pad_Wing::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadWingEvents>();
    UpdateRed();
    InitTempWing();
    UpdateData();
    // ShowUpgradeEffect may have hidden the model, and the window may have been closed before the
    // presentation brought it back.
    Show(Model, true);
}

void Pad_Wing::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__InitLanguage_Void__Delegate", this);
    // The position in the list makes the text key: the first label takes "toglab0", the second
    // "toglab1". Changing the order of the labels therefore changes their texts.
    for (size_t i = 0; i < TogLab.size(); ++i) SetLabel(TogLab[i], Text("toglab" + std::to_string(i)));
    for (size_t i = 0; i < UpTogLab.size(); ++i) SetLabel(UpTogLab[i], Text("UpTogLab" + std::to_string(i)));
    // Pointers to the fields are listed, so a further fixed label needs just one more line here.
    const std::pair<engine::Ref<UILabel>*, const char*> fixed[] = {
        {&FightTitleLab, "FightTitleLab"},
        {&WingTipTitle, "WingTipTitle"},
        {&UpLvlCostLab, "UpLvlCostLab"},
        {&UpLvlBtnLab, "UpLvlBtnLab"},
        {&UpgradeCostProTitleLab, "UpgradeCostProTitleLab"},
        {&UpgradeCostTitleLab, "UpgradeCostTitleLab"},
        {&UpgradeCostLab, "UpgradeCostLab"},
        {&UpgradeCostBtnLab, "UpgradeCostBtnLab"},
        {&BlessCostLab, "BlessCostLab"},
        {&BlessTipLab, "BlessTipLab"},
        {&BlessBtnLab, "BlessBtnLab"},
    };
    for (const auto& [label, key] : fixed) SetLabel(*label, Text(key));
}

void Pad_Wing::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // Red dots are rechecked by default. The branches that clear this flag only redraw, and an id
    // not listed returns before the recheck.
    bool red = true;
    switch (PadWingEvents(msg.msgId)) {
        case PadWingEvents::UpdateBallUpgrade:
            UpdateBallData();
            UpdateUpLvlData();
            UpdateFightValue();
            break;
        case PadWingEvents::UpdateBallBless:
            UpdateBlessData();
            UpdateBallData();
            UpdateFightValue();
            break;
        // Another worn look changes the equip button and the states in the list, but none of the
        // costs or levels the red checks read.
        case PadWingEvents::UpdateWingEquip:
            UpdateWingData();
            UpdateWingList();
            red = false;
            break;
        case PadWingEvents::UpdateWingData:
            UpdateWingData();
            UpdateWingList();
            UpdateFightValue();
            red = false;
            break;
        case PadWingEvents::UpdateWingUpgrade:
            UpdateWingUpgradeData();
            UpdateWingList();
            break;
        case PadWingEvents::ShowUpgradeEffect:
            ShowUpgradeEffect();
            red = false;
            break;
        case PadWingEvents::UpdateData:
            UpdateData();
            break;
        default:
            return;
    }
    if (red) UpdateRed();
}

// ---------------------------------------------------------------- refreshes

void Pad_Wing::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateData_Void__Delegate", this);
    UpdateWingData();
    UpdateBallData();
    UpdateUpLvlData();
    UpdateBlessData();
    UpdateWingUpgradeData();
    UpdateWingList();
    UpdateFightValue();
    // The dialog is filled again only while it is open; opening it does its own refresh.
    if (Shown(UpgradeCostPanel)) UpdateUpgradeCostPanel();
}

// The first entry of LeftReds carries the result of all three checks together. The orbs are
// redrawn last, after CheckWingRed has written the per-orb red maps.
void Pad_Wing::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateRed_Void__Delegate", this);
    const bool red = UpdateWingRed();
    if (!LeftReds.empty()) Show(LeftReds[0], red);
    UpdateBallData();
}

bool Pad_Wing::UpdateWingRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_Wing__UpdateWingRed_Boolean__Delegate", this);
    Pad_WingData* wing = WingData();
    if (!wing) return false;
    // This call fills the three flags read below, so it has to come first.
    const bool red = wing->CheckWingRed();
    Show(UpgradeBtnRed, wing->UpgradeRed);
    Show(UpLvlRed, wing->UpLevelRed);
    Show(BlessRed, wing->BlessRed);
    return red;
}

void Pad_Wing::UpdateFightValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateFightValue_Void__Delegate", this);
    if (const Pad_WingData* wing = WingData()) SetLabel(FightValue, UIUtility::GetHeadWord(wing->GetFightValue(), "sq"));
}

void Pad_Wing::InitTempWing() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__InitTempWing_Void__Delegate", this);
    const auto* shows = LoadConfigManager::WingShowContainer;
    const Pad_WingData* wing = WingData();
    if (!shows || !wing) return;
    // Kept as a reference because every entry stores the address of its row; with a copy of the
    // list those pointers would dangle after this method.
    const auto& rows = shows->list;
    // Creates only what is missing: with 10 entries and 12 rows, two are added. The template and
    // the grid are part of the condition, since without them the list couldn't grow and the loop
    // wouldn't end.
    while (_wingList.size() < rows.size() && tempWing && WingGrid) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempWing, WingGrid->transform(), false);
        _wingList.push_back(std::make_unique<TempWing>(go));
    }
    for (size_t i = 0; i < _wingList.size(); ++i) {
        TempWing& entry = *_wingList[i];
        // Unticked first, so that ticking the chosen entry further down is a real change even when
        // it was still ticked from the last opening.
        if (entry.Tog) entry.Tog->Set(false, true);
        // Entries beyond the table's rows are hidden and kept for reuse.
        if (i >= rows.size()) {
            Show(entry.Go, false);
            continue;
        }
        Show(entry.Go, true);
        const T_base_wing_show& row = rows[i];
        // The object's name carries the look id, and OnChangeTempWing reads it back to learn what
        // was selected.
        if (entry.Go) entry.Go->SetName(std::to_string(row.ID));
        entry.SetInfo(&row);
        // Ticks the worn look, or the first entry when nothing is worn: with CurWingEquip 3 it is
        // the row with ID 3, with 0 it is row 0.
        const bool select = row.ID == wing->CurWingEquip || (i == 0 && wing->CurWingEquip <= 0);
        if (select && entry.Tog) entry.Tog->Set(true, true);
    }
    // Laid out last, when it is settled which entries are shown and which are hidden.
    if (WingGrid) WingGrid->Reposition();
}

void Pad_Wing::UpdateWingList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateWingList_Void__Delegate", this);
    for (const auto& entry : _wingList) entry->UpdateData();
}

// Draws the selected look, which needn't be the worn one, and leaves everything as it was when
// that look has no row.
void Pad_Wing::UpdateWingData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateWingData_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    const T_base_wing_show* row = wing ? wing->GetWingShowData(_curWing) : nullptr;
    if (!row) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->GetModelShow(row->MODEL_ID) : nullptr;
    // A missing model row is logged and keeps the old model, but the name and the button below are
    // still brought up to date.
    if (!show)
        engine::LogErrorF("Pad_Wing: model {} of wing look {} has no model-show row, model left as it was", row->MODEL_ID,
                          row->ID);
    else if (Model)
        Model->SpawnNuiModel(*show, 0, {});
    SetLabel(WingName, common::GameTexts::Language("WingName", std::to_string(row->ID)));
    // A look above the present wing level can be viewed but not worn, so its button is hidden:
    // with CONDITION 5 it appears from level 5 on.
    if (wing->CurWingLevel < row->CONDITION) {
        Show(EquipBtn, false);
        return;
    }
    Show(EquipBtn, true);
    // The same comparison decides in OnClickEquipWing what is sent, so the button's text and its
    // effect agree.
    SetLabel(EquipBtnLab, Text(row->ID == wing->CurWingEquip ? "putdown" : "puton"));
}

void Pad_Wing::UpdateWingUpgradeData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateWingUpgradeData_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    SetLabel(UpgradeBtnLab, Text("lvl" + std::to_string(wing->CurWingLevel)));
    // Read as optionals so that an absent constant isn't taken for 0; when either is absent the
    // mask keeps its present state.
    const std::optional<int32_t> closed = ConstantIfAny(kBlessClosedConstant);
    const std::optional<int32_t> open = ConstantIfAny(Pad_WingData::kBlessOpenConstant);
    // The mask covers the blessing page when the closing constant is 1, or while the wing is below
    // the opening level: with 3 as the opening level, 2 is covered and 3 is not.
    if (closed && open) Show(BlessMask, *closed == 1 || wing->CurWingLevel < *open);
    if (Shown(UpgradeCostPanel)) UpdateUpgradeCostPanel();
}

// Three cases share this method. With both rows it compares two levels; with only the next row the
// wing is at stage 0 and each current value is zero; with only the current row the top is reached
// and the costs give way to the maximum picture.
void Pad_Wing::UpdateUpgradeCostPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateUpgradeCostPanel_Void__Delegate", this);
    Pad_WingData* wing = WingData();
    if (!wing) return;
    const T_base_wing* cur = wing->GetCurWingData();
    const T_base_wing* next = wing->GetNextWingData();
    if (!cur && !next) {
        engine::LogErrorF("Pad_Wing: wing levels {} and {} have no rows, level-up panel left as it was",
                          wing->CurWingLevel, wing->CurWingLevel + 1);
        return;
    }
    SetLabel(UpgradeCurLvl, cur ? Text("jie" + std::to_string(cur->LEVEL)) : Text("jie0"));
    // Chooses whose attributes are listed: the current level's, or the next level's when there is
    // no current row yet.
    const T_base_wing* base = cur ? cur : next;
    const Pairs* pairs = WingPro(base->LEVEL);
    if (next) {
        SetLabel(UpgradeMaxLvl, "");
        Show(UpgradeCurLvl, true);
        SetLabel(UpgradeNextLvl, Text("jie" + std::to_string(next->LEVEL)));
        Show(UpgradeMaxPic, false);
        Show(UpgradeCost, true);
        const std::vector<std::string> limit = ExtensionMethods::StringSplit(next->LIMIT_LEVEL, ",");
        if (limit.size() == 2) {
            const int32_t a = ExtensionMethods::ToInt(limit[0]);
            const int32_t total = wing->GetTotalBallLevel();
            // Uses the same two tests as CheckUpgradeRed, so a red number here goes with a
            // level-up dot that stays off. With a limit of "5,42" and orbs totalling 40, the 40 is
            // shown in red.
            const char* colorA = wing->CheckAllBallLevelUpLvl(a) ? kGreen : kRed;
            const char* colorTotal = total < ExtensionMethods::ToInt(limit[1]) ? kRed : kGreen;
            SetLabel(UpgradeCond, common::StringFormat::Format(Text("uplvlcond"), colorA + std::to_string(a) + "[-]",
                                                               limit[1], colorTotal + std::to_string(total) + "[-]"));
        }
        // The old items are released before their pointers are dropped. The list is then rebuilt
        // for the next level, because OnClickUpgradeFunBtn checks exactly what it holds.
        for (const BagItemPtr& item : _costItems) BagItemEntity::Release(item);
        _costItems.clear();
        for (const std::string& piece : ExtensionMethods::StringSplit(next->COST_ITEM, ";")) {
            const std::vector<std::string> part = ExtensionMethods::StringSplit(piece, ",");
            // A piece that isn't "id,count" is left out, so one odd piece doesn't spoil the rest
            // of the list.
            if (part.size() != 2) continue;
            BagItemPtr item = BagItem::Create(BagItemType::Generic, ExtensionMethods::ToInt(part[0]));
            item->Num = ExtensionMethods::ToInt(part[1]);
            _costItems.push_back(std::move(item));
        }
        // The energy is shown as one more item, whose id comes from a constant. A cost of 0 adds
        // no cell.
        if (next->COST_ENERGY >= 1) {
            BagItemPtr energy = BagItem::Create(BagItemType::Generic, Constant(kWingEnergyConstant));
            energy->Num = next->COST_ENERGY;
            // This mark is what sets the last field of the energy's reward cell below; the
            // ordinary cost items don't get it here.
            energy->posType = PositionType::QuickToBuy;
            _costItems.push_back(std::move(energy));
        }
        std::vector<std::optional<RewardItem>> cells;
        for (const BagItemPtr& item : _costItems)
            cells.push_back(RewardItem{item->ItemId, item->Num, false, item->posType == PositionType::QuickToBuy});
        if (tempBagitem && UpgradeCostGrid)
            UtilityTools::AddRewardToGrid(tempBagitem->gameObject(), cells, UpgradeCostGrid, false, true, "", "", "", {});
        SetLabel(UpgradeDes, Text("uplvldes" + std::to_string(next->LEVEL)));
    } else {
        // The current row can't be null here, since the case without either row has already
        // returned.
        SetLabel(UpgradeMaxLvl, Text("jie" + std::to_string(cur->LEVEL)));
        Show(UpgradeCurLvl, false);
        SetLabel(UpgradeCond, Text("uplvlmax"));
        Show(UpgradeMaxPic, true);
        Show(UpgradeCost, false);
        SetLabel(UpgradeDes, "");
    }
    const Pairs* nextPairs = next ? WingPro(next->LEVEL) : nullptr;
    const size_t count = pairs ? pairs->size() : 0;
    for (size_t i = 0; i < UpgradePro.size(); ++i) {
        // The number of widgets is fixed: those without an attribute are hidden, and attributes
        // beyond the last widget aren't drawn.
        if (i >= count) {
            Show(UpgradePro[i], false);
            continue;
        }
        Show(UpgradePro[i], true);
        const auto [id, value] = (*pairs)[i];
        if (UpgradePro[i]) UpgradePro[i]->SetSpriteName("pro_" + std::to_string(id));
        // The name, value and gain labels are separate lists running parallel to the icons, so
        // each one is checked for its own length.
        if (i < UpgradeProName.size()) SetLabel(UpgradeProName[i], common::GameTexts::Language("AttName", std::to_string(id)));
        if (i < UpgradeProValue.size())
            SetLabel(UpgradeProValue[i], cur ? UIUtility::GetAttStrByKey(id, float(value))
                                             : (IsRateAttribute(id) ? "0%" : "0"));
        if (i >= UpgradeProNext.size()) continue;
        if (!next) {
            SetLabel(UpgradeProNext[i], "");
            continue;
        }
        // At stage 0 the whole value of the next level is the gain.
        int32_t gain = value;
        if (cur) {
            int32_t nextValue = 0;
            // Matched by attribute id and not by position, as the two rows may list their
            // attributes differently: 100 now and 130 next gives 30. An attribute the next level
            // lacks counts as 0, which makes the gain negative.
            if (nextPairs)
                for (const auto& [nid, nvalue] : *nextPairs)
                    if (nid == id) {
                        nextValue = nvalue;
                        break;
                    }
            gain = nextValue - value;
        }
        // Only a gain of at least 1 is written; no change or a loss leaves the label empty.
        SetLabel(UpgradeProNext[i], gain >= 1 ? "+" + UIUtility::GetAttStrByKey(id, float(gain)) : "");
    }
}

void Pad_Wing::UpdateTipPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateTipPanel_Void__Delegate", this);
    Pad_WingData* wing = WingData();
    if (!wing) return;
    // This is the data object's own result map, not a copy, so GetTotalPro must not be called
    // again while the loop below walks it.
    const Pad_WingData::ProMap& totals = wing->GetTotalPro();
    // Rows are added only when there are more attributes than before, and the template and grid
    // are tested so that the loop can end.
    while (_proList.size() < totals.size() && tempPro && TipGrid) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(tempPro, TipGrid->transform(), false);
        _proList.push_back(std::make_unique<TempPro>(go));
    }
    auto it = totals.begin();
    for (size_t i = 0; i < _proList.size(); ++i) {
        TempPro& row = *_proList[i];
        if (it == totals.end()) {
            Show(row.Go, false);
            continue;
        }
        Show(row.Go, true);
        // SortFun gets nothing but transforms and finds the row through this name, so it has to
        // equal the index in _proList.
        if (row.Go) row.Go->SetName(std::to_string(i));
        row.SetInfo(it->first, it->second);
        ++it;
    }
    if (TipGrid) {
        // The sort mode and the comparison must be in place before Reposition, which does the
        // ordering.
        TipGrid->sorting = UIWidgetContainer::Sorting::Custom;
        const Pad_Wing* self = this;
        TipGrid->onCustomSort = [self](engine::Transform* a, engine::Transform* b) { return self->SortFun(a, b); };
        TipGrid->Reposition();
    }
    // The delayed step keeps its own Ref to the scroll view and doesn't touch the window, which
    // may be closed by then.
    engine::Ref<UIScrollView> sv = TipSv;
    DelayAction(3, [sv] {
        if (sv) sv->ResetPosition();
    });
}

// Shorter names come first, and among names of equal length the smaller ComValue. A name of two
// units goes before one of four whatever their values; at equal length, 2.5 goes before 25.
int Pad_Wing::SortFun(engine::Transform* t1, engine::Transform* t2) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Wing__SortFun_Transform_Transform_Int32__Delegate", this, t1, t2);
    const int32_t a = RowIndex(t1), b = RowIndex(t2);
    const auto count = int32_t(_proList.size());
    // Objects that aren't rows of the list compare as equal, which also keeps the index below
    // within bounds.
    if (a < 0 || b < 0 || a >= count || b >= count) return 0;
    const TempPro& r1 = *_proList[size_t(a)];
    const TempPro& r2 = *_proList[size_t(b)];
    // Length is counted in UTF-16 units and not in bytes, so a character that takes several bytes
    // in the stored text doesn't make its name look longer.
    const size_t l1 = r1.Name ? common::Utf16::Length(r1.Name->text()) : 0;
    const size_t l2 = r2.Name ? common::Utf16::Length(r2.Name->text()) : 0;
    if (l1 != l2) return l1 < l2 ? -1 : 1;
    if (r1.ComValue == r2.ComValue) return 0;
    return r1.ComValue < r2.ComValue ? -1 : 1;
}

void Pad_Wing::ShowUpgradeEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__ShowUpgradeEffect_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    const T_base_wing* cur = wing ? wing->GetCurWingData() : nullptr;
    // A level whose row names no model has nothing to present, and the window stays as it is.
    if (!cur || cur->MODEL_ID <= 0) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* presentation = tips ? dynamic_cast<GetPetTipCalls*>(tips->TooltipGetPet.get()) : nullptr;
    if (!presentation) {
        engine::LogError("Pad_Wing: no obtained-model presentation, the new wing look is not presented");
        return;
    }
    // Hidden only once a presentation is known to exist. The callback passed to it shows the model
    // again, so hiding it before the return above would leave the view empty.
    Show(Model, false);
    engine::Ref<Pad_Wing> pad(this);
    presentation->Show(cur->MODEL_ID, true, "petland", [pad] {
        if (pad) pad->ShowModelAgain();
    });
}

void Pad_Wing::ShowModelAgain() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__ShowModelAgain_Void__Delegate", this);
    Show(Model, true);
}

// ---------------------------------------------------------------- handlers

void Pad_Wing::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Passes on only the toggle that was switched on, and only if it belongs to the tabs;
    // otherwise the tab being switched off would redo the work.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    if (tog->gameObject()->name() == "Tog1") CurrentToggleIndex = 0;
    SetChildPanel();
    for (size_t i = 0; i < TogLab.size(); ++i) {
        // Label i belongs to toggle i. A label without a toggle gets the style of an unselected
        // tab.
        const bool on = i < Toggles.size() && Toggles[i] && Toggles[i]->value();
        if (TogLab[i]) UIUtility::ChangeFontStyle(*TogLab[i], on ? "m3" : "m4");
    }
}

void Pad_Wing::OnChangeTempWing() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeTempWing_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kWingGroup) return;
    // The name was set to the look's id by InitTempWing. Only the selection changes here; the worn
    // look waits for the equip button.
    _curWing = ExtensionMethods::ToInt(tog->gameObject()->name());
    UpdateWingData();
}

void Pad_Wing::OnClickEquipWing() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickEquipWing_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    // Sending 0 takes the wing off. Nothing is changed locally: CurWingEquip, and with it the
    // button text, follows the server's reply.
    CServicesWing::SendWingWearData(_curWing == wing->CurWingEquip ? 0 : _curWing);
}

void Pad_Wing::OnClickUpgradeWing() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickUpgradeWing_Void__Delegate", this);
    Show(UpgradeCostPanel, true);
    // Also rebuilds _costItems, which the dialog's own button relies on, so the dialog mustn't be
    // opened without this call.
    UpdateUpgradeCostPanel();
}

void Pad_Wing::OnClickUpgradeFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickUpgradeFunBtn_Void__Delegate", this);
    PlayClick();
    int32_t missing = 0;
    // Sends when everything is there, and also when the check fails without naming an item, since
    // there would be nothing to put into the message. Only a known missing item stops the request.
    if (UIUtility::HasEngouchItem(&_costItems, &missing) || missing == 0) {
        CServicesWing::SendWingUplevelData();
        return;
    }
    Float(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                       UIUtility::GetItemNameByItemId(missing)));
}

void Pad_Wing::CloseUpgradeCostPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__CloseUpgradeCostPanel_Void__Delegate", this);
    // The two pages are brought up to date before the dialog that lies over them is hidden.
    UpdateUpLvlData();
    UpdateBlessData();
    Show(UpgradeCostPanel, false);
}

void Pad_Wing::OnClickOpenTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickOpenTip_Void__Delegate", this);
    Show(TipPanel, true);
    // The sums are taken anew at each opening, so the tip starts from the present levels.
    UpdateTipPanel();
}
