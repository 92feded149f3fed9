// The orb page of the wing panel: the eight orbs with their levels or blessings, the level-up
// sub-page (energy and one item) and the bless sub-page (bless items raising the success rate,
// a count chosen on the number pad, an optional protection item).
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_ball_bless.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "features/wing/CServicesWing.h"
#include "features/wing/Pad_WingData.h"
#include "features/wing/panel/Pad_Wing.h"
#include "features/wing/panel/WingPanelTools.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using namespace wingpanel;

namespace {
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// The row key is built from both the orb id and the level, so one orb has a separate attribute
// list per level. The result is null when the table is not loaded, and callers treat null like an
// empty list.
const Pairs* BallPro(int32_t id, int32_t lvl) {
    const auto* t = LoadConfigManager::WingBallContainer;
    return t ? t->GetPro(config::JoinKey("_", id, lvl)) : nullptr;
}
// Works like BallPro on the bless table. UpdateBlessPro relies on the order of the pairs: the
// first is shown for the next level, the second for the level GetNextUpProLvl names.
const Pairs* BlessPro(int32_t id, int32_t lvl) {
    const auto* t = LoadConfigManager::WingBallBlessContainer;
    return t ? t->GetPro(config::JoinKey("_", id, lvl)) : nullptr;
}

// One attribute line of the bless texts.
std::string AttLine(int32_t id, int32_t value, const char* end) {
    // Only the name's colour is closed here. The value's colour stays open, so the caller's end
    // has to bring the closing "[-]", plus a line break where another line follows.
    return "[2e5b90]" + common::GameTexts::Language("AttName", std::to_string(id)) + "[-][198f4e]+" +
           UIUtility::GetAttStrByKey(id, float(value)) + end;
}

// The orb number is part of the text key, so orb 3 reads "ball3" from the "wing" group.
std::string BallName(int32_t orb) { return Text("ball" + std::to_string(orb)); }

// A count label's text as a whole number, as the game's int.TryParse reads it.
std::optional<int32_t> ParseCount(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    // Empty or blank text is no number, which is different from a typed 0.
    if (b == std::string::npos) return std::nullopt;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // std::from_chars does not accept a leading plus sign, so it is stepped over first.
    if (*first == '+') ++first;
    int32_t v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v);
    // The number must fill the whole trimmed text and fit 32 bits: " 12 " gives 12, while "12a"
    // and "99999999999" give nothing.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return v;
}

// A list that is too short and an unassigned entry both give null, so callers can name a fixed
// index and test only the pointer.
GuiBagItem* Slot(const std::vector<engine::Ref<GuiBagItem>>& slots, size_t i) {
    return i < slots.size() && slots[i] ? slots[i].get() : nullptr;
}

// The slot shows the item with "colour owned/needed" below it; true when enough are owned.
bool ShowCostSlot(GuiBagItem* slot, int32_t itemId, int64_t needed) {
    // The count is taken before the slot is looked at, because the return value decides whether an
    // upgrade may be sent even when no slot widget exists. Owning exactly the needed number is
    // enough: 5 of 5 is green and true, 3 of 5 shows a red "3/5" and gives false.
    const int64_t owned = BagCount(itemId);
    if (slot) {
        slot->SetValue(GuiBagItem::Value(itemId), true);
        slot->SetHaveNum(std::string(owned < needed ? kRed : kGreen) + std::to_string(owned) + "/" +
                             std::to_string(needed),
                         true);
    }
    return owned >= needed;
}
}  // namespace

void Pad_Wing::UpdateBallData() {
    // The hook stands before the body so that a replacement published under this name can run in
    // its place. Slots are looked up by this exact string, so changing it cuts off replacements
    // that use the old name.
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateBallData_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    // The same labels and red dots serve both sub-pages, and the visible one decides what they
    // mean. Whoever switches pages must therefore do so before calling this.
    const bool levels = Shown(UpgradeObj);
    for (size_t i = 0; i < WingProLvl.size(); ++i) {
        // Lists count from 0 and orbs from 1, so entry 0 belongs to orb 1.
        const auto orb = int32_t(i + 1);
        SetLabel(WingProLvl[i], std::to_string(levels ? wing->GetBallLevel(orb) : wing->GetBallBless(orb)));
        if (i < BallRed.size()) Show(BallRed[i], levels ? wing->GetBallUpLvlRed(orb) : wing->GetBallBlessRed(orb));
    }
}

void Pad_Wing::UpdateUpLvlData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateUpLvlData_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    const int32_t orb = _curWingBall;
    const T_base_wing_ball* cur = wing->GetBallLevelCurData(orb);
    const T_base_wing_ball* next = wing->GetBallLevelNextData(orb);
    if (cur) {
        SetLabel(UpLvlTitle, BallName(orb) + std::to_string(cur->LEVEL) + common::GameTexts::Language("common", "level"));
        const Pairs* pairs = BallPro(cur->ID, cur->LEVEL);
        // A missing attribute list counts as empty, so the loop below hides every line left over
        // from the orb shown before.
        const size_t count = pairs ? pairs->size() : 0;
        for (size_t i = 0; i < UpLvlPro.size(); ++i) {
            if (i >= count) {
                Show(UpLvlPro[i], false);
                continue;
            }
            Show(UpLvlPro[i], true);
            const auto [id, value] = (*pairs)[i];
            if (UpLvlPro[i]) UpLvlPro[i]->SetSpriteName("pro_" + std::to_string(id));
            if (i < UpLvlProName.size()) SetLabel(UpLvlProName[i], common::GameTexts::Language("AttName", std::to_string(id)));
            if (i < UpLvlProValue.size()) SetLabel(UpLvlProValue[i], UIUtility::GetAttStrByKey(id, float(value)));
        }
        if (UpLvlSv) UpLvlSv->ResetPosition();
    }
    // No next row means the orb is at its highest level. notEnoughItemId keeps its old value on
    // this path, which is why OnClickUpLvlBtn asks for the next row before it reads that field.
    if (!next) {
        Show(UpLvlCostObj, false);
        Show(UpLvlMaxPic, true);
        SetLabel(UpLvlLimit, "");
        return;
    }
    Show(UpLvlCostObj, true);
    Show(UpLvlMaxPic, false);
    // Zero means that nothing is short. It must be cleared before the two cost checks, which only
    // ever write the id of a short item.
    notEnoughItemId = 0;
    SetLabel(UpLvlLimit, wing->CurWingLevel < next->LIMIT_LEVEL ? Text("balllvllimit" + std::to_string(next->LIMIT_LEVEL)) : "");
    if (const std::optional<int32_t> energy = ConstantIfAny(kBallEnergyConstant)) {
        // Entry 1 of the cost slots is the energy and entry 0 the item, though the energy is
        // checked first.
        GuiBagItem* slot = Slot(UplvlCostItem, 1);
        if (!ShowCostSlot(slot, *energy, next->COST_ENERGY)) notEnoughItemId = *energy;
        if (slot && slot->bagItem()) slot->bagItem()->posType = PositionType::QuickToBuy;
    }
    // The cost reads as "item,count": "1201,5" asks for five of item 1201. Text that does not
    // split into exactly two parts ends the update, and the energy result stands alone.
    const std::vector<std::string> cost = ExtensionMethods::StringSplit(next->COST_ITEM, ",");
    if (cost.size() != 2) return;
    const int32_t item = ExtensionMethods::ToInt(cost[0]);
    // This check runs last, so when both costs are short the item replaces the energy as the one
    // OnClickUpLvlBtn names.
    if (!ShowCostSlot(Slot(UplvlCostItem, 0), item, ExtensionMethods::ToInt(cost[1]))) notEnoughItemId = item;
}

void Pad_Wing::UpdateBlessData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateBlessData_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    SetLabel(BlessTitle, BallName(_curWingBall) + Text("blesspro"));
    UpdateBlessPro(wing->GetBallBlessCurData(_curWingBall), wing->GetBallBlessNextData(_curWingBall));
    // Besides drawing the costs, this call sets the base rate, the rate per item and the highest
    // count, which the count buttons and UpdateBlessRate use afterwards.
    UpdateBlessCost(wing->GetBallBlessCurData(_curWingBall), wing->GetBallBlessNextData(_curWingBall));
}

void Pad_Wing::UpdateBlessPro(const T_base_wing_ball_bless* cur, const T_base_wing_ball_bless* next) {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateBlessPro_T_base_wing_ball_bless_T_base_wing_ball_bless_Void__Delegate",
                     this, cur, next);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    const int32_t orb = _curWingBall;
    const int32_t bless = wing->GetBallBless(orb);
    // Names and values go to two separate labels whose lines must match up. The current level
    // takes two lines in each, so the names get two line breaks here and the values always get two
    // below.
    std::string names = common::StringFormat::Format(Text("blesscur"), bless) + "\n\n";
    std::string values;
    if (cur) {
        const Pairs* pairs = BlessPro(cur->ID, cur->LEVEL);
        for (size_t k = 0; k < 2; ++k) {
            const bool line = pairs && k < pairs->size() && (*pairs)[k].second > 0;
            // A missing or zero attribute still adds its line break. Without it the next level's
            // values would slide up beside the wrong names.
            values += line ? AttLine((*pairs)[k].first, (*pairs)[k].second, "[-]\n") : "\n";
        }
    } else {
        values += "\n\n";
    }
    if (next) {
        names += Text("blessnext") + "\n";
        const Pairs* pairs = BlessPro(next->ID, next->LEVEL);
        if (pairs && !pairs->empty()) values += AttLine(pairs->front().first, pairs->front().second, "[-]\n");
        // The second attribute is announced for the level at which GetNextUpProLvl says it comes
        // next, which need not be the next level. Zero means there is no such level, and the line
        // is left out.
        const int32_t a = wing->GetNextUpProLvl(orb, bless);
        if (a != 0) {
            names += common::StringFormat::Format(Text("blesslvl"), a);
            const Pairs* ahead = BlessPro(orb, a);
            if (ahead && ahead->size() >= 2) values += AttLine((*ahead)[1].first, (*ahead)[1].second, "[-]");
        }
    }
    SetLabel(BlessProName, names);
    SetLabel(BlessProValue, values);
}

void Pad_Wing::UpdateBlessCost(const T_base_wing_ball_bless* cur, const T_base_wing_ball_bless* next) {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateBlessCost_T_base_wing_ball_bless_T_base_wing_ball_bless_Void__Delegate",
                     this, cur, next);
    (void)cur;
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    if (!next) {
        Show(BlessMaxPic, true);
        Show(BlessCost, false);
        return;
    }
    Show(BlessMaxPic, false);
    Show(BlessCost, true);
    GuiBagItem* blessSlot = Slot(BlessCosts, 0);
    GuiBagItem* costSlot = Slot(BlessCosts, 1);
    if (const std::optional<int32_t> blessItem = ConstantIfAny(kBlessItemConstant)) {
        const int64_t owned = BagCount(*blessItem);
        if (blessSlot) blessSlot->SetValue(GuiBagItem::Value(*blessItem), true);
        // The owned number is the first upper limit; the code below lowers it to what is still
        // needed to fill the rate.
        _blessInputMax = int32_t(owned);
        _ratebase = next->RATE;
        const auto* items = LoadConfigManager::ItemContainer;
        const T_base_item* row = items ? items->dict.Get(config::DecKey(*blessItem)) : nullptr;
        // A missing item row gives 0 and so ends in the error branch below while the rate is still
        // short of full, rather than in a division by zero.
        _rateunit = row ? row->EFFECT_VALUE : 0;
        const int32_t missing = kRateFull - next->RATE;
        // The base rate alone already reaches the full rate, so no bless item can be added.
        if (missing < 1) {
            _blessInputMax = 0;
        } else if (_rateunit < 1) {
            // Without a rate per item no count can raise the rate: nothing to choose.
            engine::LogErrorF("Pad_Wing: bless item {} adds no rate ({}), no bless items can be chosen", *blessItem,
                              row ? "EFFECT_VALUE below 1" : "no item row");
            _blessInputMax = 0;
        } else {
            // Rounds the division up: with 250 missing and 100 per item, 250 / 100 is 2 with a
            // remainder, so 3 items are needed. Adding the remainder test instead of enlarging
            // missing first keeps the sum from overflowing.
            const int32_t need = missing / _rateunit + (missing % _rateunit != 0 ? 1 : 0);
            if (need < _blessInputMax) _blessInputMax = need;
        }
        if (blessSlot) {
            blessSlot->SetSpecialNum(std::to_string(owned), false, false, true);
            if (blessSlot->CountLabel) UIUtility::ChangeFontStyle(*blessSlot->CountLabel, "a1");
        }
    }
    if (BlessInput) {
        engine::Ref<Pad_Wing> pad(this);
        // The number pad receives the limit as it is now, so _blessInputMax must be final before
        // this call. The callback tests its reference to the panel before using it.
        Extensions::AddKeyBoard(BlessInput, 0, _blessInputMax, [pad] {
            if (pad) pad->OnChangeBlessInput();
        }, 250, -45);
    }
    // Each refresh starts again from zero bless items, so a count chosen for one orb is not
    // carried to another. It has to happen before UpdateBlessRate below, which reads the count
    // back from this label.
    SetLabel(BlessInput, "0");
    const std::vector<std::string> cost = ExtensionMethods::StringSplit(next->COST_ITEM, ",");
    if (cost.size() == 2) ShowCostSlot(costSlot, ExtensionMethods::ToInt(cost[0]), ExtensionMethods::ToInt(cost[1]));
    if (const std::optional<int32_t> protect = ConstantIfAny(kProtectItemConstant)) {
        const int64_t owned = BagCount(*protect);
        // With no protection item in the bag the toggle is forced off, so OnClickBlessBtn does not
        // send a request for protection.
        if (owned < 1 && BlessTog) BlessTog->Set(false, true);
        SetLabel(BlessProtect, common::StringFormat::Format(
                                   Text("blessprotect"), common::GameTexts::Language("ItemName", std::to_string(*protect)),
                                   owned));
    }
    UpdateBlessRate();
    SetLabel(BlessDes, "");
    const int32_t orb = _curWingBall;
    const int32_t bless = wing->GetBallBless(orb);
    // An orb's next bless level asks the orb before it to have reached that level. With orb 3 at
    // bless 4 and orb 2 also at 4, the hint names orb 2 and level 5; orb 1 has no such condition.
    if (orb >= 2 && wing->GetBallBless(orb - 1) < bless + 1)
        SetLabel(BlessDes, common::StringFormat::Format(Text("blessbefore"), BallName(orb - 1), bless + 1));
    // From bless level 21 the bless items are offered; the item cost moves aside for them.
    const bool offerItems = bless >= 21;
    if (blessSlot) blessSlot->gameObject()->SetActive(offerItems);
    if (costSlot) costSlot->transform()->SetLocalPosition(engine::Vector3{offerItems ? 78.0f : 0.0f, 55.0f, 0.0f});
}

void Pad_Wing::UpdateBlessRate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__UpdateBlessRate_Void__Delegate", this);
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    const int32_t n = BlessInput ? ExtensionMethods::ToInt(BlessInput->text()) : 0;
    // The product is widened to 64 bits first, since a count times a rate can exceed 32 bits.
    const int64_t sum = int64_t(_ratebase) + int64_t(n) * _rateunit;
    // Rates are in tenths of a percent and the fraction is cut off: a base of 455 plus 2 items of
    // 30 is 515, shown as 51. Sums of 1010 and above are held at 100.
    const int64_t percent = sum < 1010 ? sum / 10 : 100;
    // The second number is the bless level rounded down to a full ten, so 27 gives 20.
    SetLabel(BlessRate, common::StringFormat::Format(Text("blessrate"), percent, wing->GetBallBless(_curWingBall) / 10 * 10));
}

void Pad_Wing::OnChangeWingProToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeWingProToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Only the toggle of the orb group that is now on counts; the one being switched off would
    // otherwise select its own orb again.
    if (!tog || !tog->value() || tog->group != kBallGroup) return;
    // The toggle's object name is the orb number. It must stay numeric and match the 1-based orbs,
    // as every update and request uses this field.
    _curWingBall = ExtensionMethods::ToInt(tog->gameObject()->name());
    UpdateUpLvlData();
    // Both sub-pages are refreshed, including the hidden one, because switching tabs later redraws
    // only the orb list.
    UpdateBlessData();
}

void Pad_Wing::OnChangeWingUpToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeWingUpToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kUpTabGroup) return;
    const std::string& name = tog->gameObject()->name();
    auto styles = [this](const char* first, const char* second) {
        if (UpTogLab.size() > 0 && UpTogLab[0]) UIUtility::ChangeFontStyle(*UpTogLab[0], first);
        if (UpTogLab.size() > 1 && UpTogLab[1]) UIUtility::ChangeFontStyle(*UpTogLab[1], second);
    };
    if (name == "upgrade") {
        Show(UpgradeObj, true);
        Show(BlessObj, false);
        styles("m22", "m23");
    } else if (name == "bless") {
        Show(BlessObj, true);
        Show(UpgradeObj, false);
        styles("m23", "m22");
    }
    // Runs after the pages are switched, since UpdateBallData looks at which page is visible to
    // choose between levels and blessings.
    UpdateBallData();
}

void Pad_Wing::OnClickUpLvlBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickUpLvlBtn_Void__Delegate", this);
    PlayClick();
    const Pad_WingData* wing = WingData();
    if (!wing) return;
    if (!wing->GetBallLevelNextData(_curWingBall)) {
        Float(Text("maxballlvltip"));
    } else if (notEnoughItemId == 0) {
        CServicesWing::SendWingBallUpgrade(_curWingBall);
    } else {
        Float(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                           UIUtility::GetItemNameByItemId(notEnoughItemId)));
    }
}

void Pad_Wing::OnClickBlessBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickBlessBtn_Void__Delegate", this);
    GuiBagItem* costSlot = Slot(BlessCosts, 1);
    // The item id is read back from the slot that UpdateBlessCost filled, not from the table. An
    // empty slot gives 0.
    const int32_t item = costSlot && costSlot->bagItem() ? costSlot->bagItem()->ItemId : 0;
    if (UIUtility::HasEngouchItem(item, 1)) {
        const int32_t n = BlessInput ? ExtensionMethods::ToInt(BlessInput->text()) : 0;
        // The count comes from the label, which OnChangeBlessInput keeps between 0 and
        // _blessInputMax. A missing toggle counts as no protection.
        CServicesWing::SendWingBallBless(_curWingBall, n, BlessTog && BlessTog->value());
    } else {
        Float(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                           UIUtility::GetItemNameByItemId(item)));
    }
    PlayClick();
}

void Pad_Wing::OnChangeBlessTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeBlessTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->gameObject()->name() != "switch") return;
    const std::optional<int32_t> protect = ConstantIfAny(kProtectItemConstant);
    // Refuses the switch when the protection item is unknown or none is owned. Should setting the
    // toggle raise this handler again, the value test above ends it.
    if ((!protect || BagCount(*protect) < 1) && BlessTog) BlessTog->Set(false, true);
}

void Pad_Wing::OnChangeBlessInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnChangeBlessInput_Void__Delegate", this);
    if (BlessInput) {
        const std::optional<int32_t> n = ParseCount(BlessInput->text());
        // Text that is no number, or one too large to hold, becomes 0 just like a negative one.
        // With a limit of 3, "7" becomes "3" and "abc" becomes "0".
        if (!n || *n < 0)
            BlessInput->SetText("0");
        else if (*n > _blessInputMax)
            BlessInput->SetText(std::to_string(_blessInputMax));
    }
    UpdateBlessRate();
}

void Pad_Wing::OnClickBlessInputAdd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickBlessInputAdd_Void__Delegate", this);
    const int32_t n = BlessInput ? ExtensionMethods::ToInt(BlessInput->text()) : 0;
    // At the limit the label keeps its text. The call below still runs, as it also corrects the
    // text and redraws the success rate.
    if (n + 1 <= _blessInputMax) SetLabel(BlessInput, std::to_string(n + 1));
    OnChangeBlessInput();
}

void Pad_Wing::OnClickBlessInputMinus() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickBlessInputMinus_Void__Delegate", this);
    const int32_t n = BlessInput ? ExtensionMethods::ToInt(BlessInput->text()) : 0;
    // The count stops at 0 in the same way as it stops at the limit in OnClickBlessInputAdd.
    if (n - 1 >= 0) SetLabel(BlessInput, std::to_string(n - 1));
    OnChangeBlessInput();
}

void Pad_Wing::OnClickBlessMask() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickBlessMask_Void__Delegate", this);
    // A missing constant reads as 0, so the message about the opening level is the default.
    if (Constant(kBlessClosedConstant) == 1)
        Float(Text("blesstip2"));
    else
        Float(common::StringFormat::Format(Text("blesstip"), Constant(Pad_WingData::kBlessOpenConstant)));
}

void Pad_Wing::OnClickBlessProtect() {
    CORV_HOTFIX_HOOK(void, "__Pad_Wing__OnClickBlessProtect_Void__Delegate", this);
    // The item shown in the tip is made on the first click and kept for later ones. If its
    // constant is missing nothing is stored, so the next click tries again.
    if (!_tmpBi) {
        const std::optional<int32_t> protect = ConstantIfAny(kProtectItemConstant);
        if (!protect) return;
        _tmpBi = BagItem::Create(BagItemType::Generic, *protect);
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(_tmpBi, true);
}
