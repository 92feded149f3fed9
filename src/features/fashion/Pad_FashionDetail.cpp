// The fashion panel's detail of the chosen fashion: title, icon, attributes with what the stars
// add, stars, the cost of activating or of the next star, the buttons, the combat score and the
// countdown of a time-limited fashion.
#include <algorithm>
#include <string>
#include <vector>

#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/FashionPanelTools.h"
#include "features/fashion/Pad_Fashion.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using namespace fashionpanel;

namespace {

// Both go through SetEffectColor, so they colour the label's effect and not its text.
const engine::Color kShort = Extensions::HexToColor("D42B09", false);
const engine::Color kEnough = Extensions::HexToColor("1EA165", false);
// Compared with the fashion row's TYPE; a match switches the detail to the wing panel, which has
// its own attribute rows and scoring.
constexpr int32_t kWingType = 4;
// Local x of the first item's count when a second, common item is shown beside it; with a single
// item the count sits at 0.
constexpr float kPairedCountX = -77.5f;

const T_base_fashion* FashionRow(int32_t id) {
    const auto* table = LoadConfigManager::FashionContainer;
    return table ? table->dict.Get(id) : nullptr;
}

// The row is found by fashion id and star level together. Callers rely on null for a level without
// a row: for the current level it means no bonus to show, for the next level that there is no
// further star.
const T_base_fashion_uplevel* LevelRow(int32_t fashionId, int32_t level) {
    const auto* table = LoadConfigManager::FashionUplevelContainer;
    return table ? table->dict.Get(config::JoinKey("_", fashionId, level)) : nullptr;
}

const T_base_item* ItemRow(int32_t id) {
    const auto* table = LoadConfigManager::ItemContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// An "id,value" piece as two texts; absent parts are empty.
struct Pair {
    std::string a, b;
};
// "3,50" gives "3" and "50", and "3" alone gives "3" and an empty text. Parts after the second are
// dropped.
Pair SplitPair(const std::string& piece) {
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(piece, ",");
    return {parts.empty() ? std::string() : parts[0], parts.size() > 1 ? parts[1] : std::string()};
}
std::vector<std::string> Pieces(const std::string& list) {
    std::vector<std::string> out;
    // An empty list must yield no pieces at all, so that the callers' loops do not draw a row for
    // it.
    if (list.empty()) return out;
    return ExtensionMethods::StringSplit(list, ";");
}

int32_t ToInt(const std::string& s) { return ExtensionMethods::ToInt(s); }
float ToFloat(const std::string& s) {
    // std::stof throws on text that is not a number or is out of range. Both cases become 0 here,
    // so a bad table value cannot break off the drawing of the panel.
    try {
        return s.empty() ? 0.0f : std::stof(s);
    } catch (...) {
        return 0.0f;
    }
}

// The input is in thousandths, so 150 is divided by 10 and shown as 15 percent.
std::string Percent(int32_t multiPro) {
    return " +" + common::NumberFormat::ToString(float(multiPro) / 10.0f) + "%";
}

void Colour(const engine::Ref<UILabel>& label, bool enough) {
    if (label) label->SetEffectColor(enough ? kEnough : kShort);
}

void Place(const engine::Ref<UILabel>& label, float x) {
    if (label) label->transform()->SetLocalPosition({x, 0, 0});
}

// A new row from a template under parent, shown.
engine::Ref<engine::Transform> NewRow(const engine::Ref<engine::Transform>& prefab,
                                      const engine::Ref<engine::Transform>& parent) {
    if (!prefab || !parent) return {};
    engine::Ref<engine::GameObject> go = engine::Instantiate(prefab->gameObject(), parent);
    go->SetActive(true);
    return go->transform();
}

void ClearRows(const engine::Ref<engine::Transform>& parent) {
    if (parent) Extensions::DeleteAllChildren(parent->gameObject());
}

void EnableGrid(const engine::Ref<UIGrid>& grid) {
    if (!grid) return;
    grid->SetEnabled(true);
    grid->Reposition();
}

std::string AttName(const std::string& id) { return Text("AttName", id); }

}  // namespace

// True for a fashion not yet owned and also for one held with a time limit, so a time-limited
// fashion is offered for activation and not for a star upgrade. The button text, the cost and the
// request sent all depend on this one answer.
bool Pad_Fashion::ActivationMode() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Fashion__ActivationMode_Boolean__Delegate", this);
    return currentMsg && (currentMsg->State < 1 || currentMsg->AvoidTime > 0);
}

// An owned fashion with a time limit counts as star 0 whatever its Level says: Level 3 with
// AvoidTime set gives 0, while Level 3 with AvoidTime 0 gives 3.
int32_t Pad_Fashion::ShownLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Fashion__ShownLevel_Int32__Delegate", this);
    if (!currentMsg) return 0;
    return currentMsg->State > 0 && currentMsg->AvoidTime >= 1 ? 0 : currentMsg->Level;
}

// Redraws the whole detail from currentMsg. The up-star tab fills attributes, stars and cost, the
// preview tab only the dressing and activation buttons; the red mark, countdown and score are
// handled for every tab. The score is summed only on the up-star tab and is 0 elsewhere.
void Pad_Fashion::UpdateChoseShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__UpdateChoseShow_Void__Delegate", this);
    if (!currentMsg) return;
    // Must be cleared before DrawCost, which sets it on a shortage but does not always reset it. A
    // leftover id would make OnClickUpgrade refuse an upgrade that can be paid for.
    notEnoughItemId = 0;
    // Everything that depends on the state is hidden first, so the branches below only need to
    // show what applies and nothing stays from the fashion chosen before.
    for (const engine::Ref<engine::GameObject>* go : {&topUpAttr, &topEnd, &downUpAttr, &downEnd, &chuanXieBtn})
        Show(*go, false);
    Show(btn_upgrade, false);
    const int32_t L = ShownLevel();
    int32_t score = 0;
    const int32_t fashionId = currentMsg->FashionID;
    const T_base_fashion* F = FashionRow(fashionId);
    if (TopType == kUpStarTab) {
        Show(btn_upgrade, true);
        const bool activation = ActivationMode();
        engine::Ref<UILabel> upLabel = btn_upgrade ? ChildLabel(btn_upgrade->transform(), 1) : engine::Ref<UILabel>();
        SetText(upLabel, Text("fashionButton", activation ? "active" : "UpStar"));
        SetText(need_text, Text("fashionUpgrade", activation ? "activeNeed" : "itemNeed"));
        // Both rows may be null. Without cur the bonus reads as 0 percent, and without next the
        // "end" blocks replace the cost.
        const T_base_fashion_uplevel* cur = LevelRow(fashionId, L);
        const T_base_fashion_uplevel* next = LevelRow(fashionId, L + 1);
        if (F) {
            SetText(titleName, Text("ItemName", std::to_string(F->ITEM_SHOW)));
            if (const T_base_item* item = ItemRow(F->ITEM_SHOW)) {
                if (item_show_bg) item_show_bg->SetSpriteName(UIUtility::GetItemQualColorName(item->QUALITY));
                if (item_show) {
                    if (GUIManager* gui = GUIManager::Instance()) item_show->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
                    item_show->SetSpriteName(item->ICON);
                    item_show->MakePixelPerfect();
                }
            }
            isWingItem = F->TYPE == kWingType;
            Show(normalAttPanel, !isWingItem);
            Show(wingAttPanel, isWingItem);
            if (isWingItem) {
                score = SetWindBaseAttr(*F);
            } else {
                ClearRows(AttrParent);
                for (const std::string& piece : Pieces(F->PRO)) {
                    const Pair p = SplitPair(piece);
                    const int32_t A = ToInt(p.a), V = ToInt(p.b);
                    engine::Ref<engine::Transform> row = NewRow(AttrPrefab, AttrParent);
                    score += UIUtility::GetOneAttCombtp(A, V);
                    std::string added;
                    if (cur) {
                        // MULTI_PRO is in thousandths and the division drops the remainder: a
                        // value of 250 with 150 gives 37500 / 1000 = 37. The product is formed in
                        // 64 bits because two large 32-bit values could overflow.
                        const int32_t add = int32_t(int64_t(V) * cur->MULTI_PRO / 1000);
                        added = "+" + std::to_string(add);
                        score += UIUtility::GetOneAttCombtp(A, add);
                    }
                    SetText(ChildLabel(row, 0), AttName(p.a));
                    SetText(ChildLabel(row, 1), UIUtility::GetAttStrByKey(A, ToFloat(p.b)));
                    // At star 0 the bonus column reads "+0" whether or not a level row was found.
                    SetText(ChildLabel(row, 2), L != 0 ? added : "+0");
                }
            }
        }
        const std::string starWord = Text("fashionUpgrade", "stars");
        SetText(curr_stars, std::to_string(L) + starWord);
        SetText(next_stars, std::to_string(L + 1) + starWord);
        const std::string attTip = Text("fashionUpgrade", "attTip");
        // isWingItem is a member and keeps its last value when the fashion row is missing, so F
        // has to be tested as well before the wing branch is taken.
        if (isWingItem && F) {
            score += SetWindAddAttr(cur, next);
        } else if (cur) {
            SetText(curr_attr, attTip + Percent(cur->MULTI_PRO));
            // topEnd was hidden at the start of this method, so the search has to include inactive
            // objects to find its label. The text is written now and becomes visible only if there
            // is no next star.
            if (topEnd)
                if (auto lab = topEnd->GetComponentInChildren<UILabel>(true)) lab->SetText(attTip + Percent(cur->MULTI_PRO));
        } else {
            SetText(curr_attr, attTip + "  +0%");
        }
        SetStar(stars);
        if (next) {
            Show(topUpAttr, true);
            Show(downUpAttr, true);
            SetText(next_attr, attTip + Percent(next->MULTI_PRO));
            DrawCost(F, next);
            // DrawCost may have shown or hidden the second item, so the layout is done after it.
            if (itemsParent) itemsParent->Reposition();
        } else {
            Show(topEnd, true);
            Show(downEnd, true);
        }
        EnableGrid(AttrGrid);
    }
    const Pad_FasionShowData* data = FashionData();
    bool red = false;
    // RedFashion maps a fashion type to the ids that carry the red mark, so the lookup goes by
    // TYPE first and then by this fashion's id.
    if (data && F)
        if (const std::vector<int32_t>* ids = data->RedFashion.Find(F->TYPE))
            red = std::find(ids->begin(), ids->end(), fashionId) != ids->end();
    Show(Red, red);
    Show(PutBtn, currentMsg->State == 1);
    if (TopType == kPreviewTab) {
        // Needs the red mark as well as a fashion that is unowned or time-limited, so the button
        // stays hidden for an unmarked one.
        Show(ActiveBtn, F && red && (currentMsg->State < 1 || currentMsg->AvoidTime >= 1));
        if (currentMsg->State > 0) {
            Show(chuanXieBtn, true);
            if (chuanXieBtn)
                SetText(ChildLabel(chuanXieBtn->transform(), 1),
                        Text("fashionButton", currentMsg->State == 1 ? "wear" : "off"));
            // Has to come after the button is shown above: a fashion stored in the wardrobe gets
            // no dressing button, even though it is owned.
            if (data && data->CheckIsInCapBoard(currentMsg->PlayerFashionID)) Show(chuanXieBtn, false);
        }
    }
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // AvoidTime is an end time in server seconds. Only one still ahead arms the countdown that
    // UpdateTimeLeft runs; otherwise _avoidtime becomes 0, which stops it, and the old text is
    // removed.
    if (currentMsg->State > 0 && currentMsg->AvoidTime > 0 && now < currentMsg->AvoidTime) {
        _avoidtime = currentMsg->AvoidTime;
    } else {
        _avoidtime = 0;
        SetText(TimeLeft, "");
    }
    SetText(ComptLabel, UIUtility::GetHeadWord(score, "sq"));
}

// Draws one of two costs: activation takes COST_ITEM from the fashion row, a star takes NEED_ITEM
// from the next level's row, optionally topped up by COMMON_ITEM. It also records a missing item
// in notEnoughItemId, which callers must reset beforehand.
void Pad_Fashion::DrawCost(const T_base_fashion* row, const T_base_fashion_uplevel* next) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__DrawCost_Object_Object_Void__Delegate", this, row, next);
    auto show = [](const engine::Ref<GuiBagItem>& cell, int32_t id) {
        if (cell) cell->SetIntValue(id);
    };
    Show(middle_text, false);
    if (ActivationMode()) {
        if (!row) return;
        const Pair cost = SplitPair(row->COST_ITEM);
        const int32_t I = ToInt(cost.a), n = ToInt(cost.b);
        // The cell gets its item id first because the owned count is then read back from the cell.
        show(need_item_1, I);
        const int64_t have = need_item_1 ? need_item_1->GetItemNum() : 0;
        SetText(need_item_1_name, std::to_string(have) + "/" + cost.b);
        Colour(need_item_1_name, have >= n);
        if (have < n) notEnoughItemId = I;
        if (need_item_1) need_item_1->SetClickEffect(!UIUtility::HasEngouchItem(I, n));
        Show(need_item_2, false);
        Show(need_item_2_name, false);
        Show(itemNeedTips, false);
        Place(need_item_1_name, 0);
        return;
    }
    if (!next) return;
    const Pair cost = SplitPair(next->NEED_ITEM);
    const int32_t I = ToInt(cost.a), n = ToInt(cost.b), C = next->COMMON_ITEM;
    show(need_item_1, I);
    const int64_t a = need_item_1 ? need_item_1->GetItemNum() : 0;
    // Stays 0 when the level has no common item or when the bagCount service is not set.
    const int64_t b = C >= 1 && RewardCell::services().bagCount ? RewardCell::services().bagCount(C) : 0;
    SetText(need_item_1_name, std::to_string(a) + "/" + cost.b);
    // The two stocks are added together: 6 of the item and 5 of the common one cover a need of 10,
    // so both counts take the "enough" colour and no shortage is recorded.
    const bool enough = a + b >= n;
    Colour(need_item_1_name, enough);
    Colour(need_item_2_name, enough);
    if (!enough) notEnoughItemId = I;
    if (need_item_1) need_item_1->SetClickEffect(!enough);
    // A COMMON_ITEM below 1 means there is no substitute, so the second cell is hidden and the
    // first count returns to the centre.
    if (C < 1) {
        Place(need_item_1_name, 0);
        Show(need_item_2, false);
        Show(need_item_2_name, false);
        Show(itemNeedTips, false);
        return;
    }
    Show(middle_text, true);
    show(need_item_2, C);
    // Asks whether the common item alone meets the full need. A yes clears the shortage, which may
    // still be set from above when bagCount is unset and b was therefore 0.
    const bool commonCovers = UIUtility::HasEngouchItem(C, n);
    if (commonCovers) notEnoughItemId = 0;
    if (need_item_2) need_item_2->SetClickEffect(!commonCovers);
    if (need_item_2 && ItemRow(C)) SetText(need_item_2_name, std::to_string(need_item_2->GetItemNum()));
    Place(need_item_1_name, kPairedCountX);
    Show(need_item_2, true);
    Show(need_item_2_name, true);
    Show(itemNeedTips, true);
}

// Redraws only the cost, leaving the attribute rows alone, and only on the up-star tab. It picks
// the next level through ShownLevel just as UpdateChoseShow does, so both show the cost of the
// same star.
void Pad_Fashion::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (TopType != kUpStarTab || !currentMsg) return;
    notEnoughItemId = 0;
    const T_base_fashion_uplevel* next = LevelRow(currentMsg->FashionID, ShownLevel() + 1);
    if (next) {
        DrawCost(FashionRow(currentMsg->FashionID), next);
    } else {
        Show(topEnd, true);
        Show(downEnd, true);
    }
}

// Rebuilds the wing's base rows and returns their combat score. What the stars add is not in it;
// UpdateChoseShow adds that from SetWindAddAttr.
int32_t Pad_Fashion::SetWindBaseAttr(const T_base_fashion& row) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Fashion__SetWindBaseAttr_T_base_fashion_Int32__Delegate", this, &row);
    ClearRows(wingAttrParent);
    int32_t sum = 0;
    for (const std::string& piece : Pieces(row.PRO)) {
        const Pair p = SplitPair(piece);
        engine::Ref<engine::Transform> r = NewRow(wingAttrPrefab, wingAttrParent);
        SetText(ChildLabel(r, 0), AttName(p.a));
        SetText(ChildLabel(r, 1), UIUtility::GetAttStrByKey(ToInt(p.a), ToFloat(p.b)));
        sum += UIUtility::GetOneAttCombtp(ToInt(p.a), ToInt(p.b));
    }
    EnableGrid(wingAttrGrid);
    return sum;
}

// Pairs the current and next bonuses by position, not by attribute id, so both PRO lists must keep
// the same order. Only the current bonuses enter the returned score, since the next star is merely
// a preview.
int32_t Pad_Fashion::SetWindAddAttr(const T_base_fashion_uplevel* cur, const T_base_fashion_uplevel* next) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Fashion__SetWindAddAttr_T_base_fashion_uplevel_T_base_fashion_uplevel_Int32__Delegate",
                     this, cur, next);
    ClearRows(wingAttrAddParent);
    const std::vector<std::string> curList = cur ? Pieces(cur->PRO) : std::vector<std::string>();
    const std::vector<std::string> nextList = next ? Pieces(next->PRO) : std::vector<std::string>();
    int32_t sum = 0;
    // The longer list decides the number of rows. With one current entry and two next ones, the
    // second row shows a current value of 0 beside the next value.
    for (size_t i = 0; i < std::max(curList.size(), nextList.size()); ++i) {
        std::string A = "0", V = "0", name;
        if (i < curList.size()) {
            const Pair p = SplitPair(curList[i]);
            A = p.a;
            V = p.b;
            name = AttName(A);
            sum += UIUtility::GetOneAttCombtp(ToInt(A), ToInt(V));
        }
        Pair nextPair;
        if (i < nextList.size()) {
            nextPair = SplitPair(nextList[i]);
            // The next entry's id takes over the name and formatting of the whole row, including
            // the current value V read above.
            A = nextPair.a;
            name = AttName(A);
        }
        engine::Ref<engine::Transform> r = NewRow(wingAttrAddPrefab, wingAttrAddParent);
        SetText(ChildLabel(r, 0), name);
        SetText(ChildLabel(r, 1), UIUtility::GetAttStrByKey(ToInt(A), ToFloat(V)));
        // At the last star there is no next entry, so this label is left as the template has it.
        if (i < nextList.size()) SetText(ChildLabel(r, 3), UIUtility::GetAttStrByKey(ToInt(A), ToFloat(nextPair.b)));
    }
    EnableGrid(wingAttrAddGrid);
    return sum;
}

// Sprites are taken in the order found, inactive ones included, and those from index Level on are
// greyed: Level 3 leaves 0, 1 and 2 lit.
void Pad_Fashion::SetStar(engine::Ref<engine::GameObject> parent) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__SetStar_GameObject_Void__Delegate", this, parent);
    if (!parent || !currentMsg) return;
    const std::vector<engine::Ref<UISprite>> sprites = parent->GetComponentsInChildren<UISprite>(true);
    for (size_t i = 0; i < sprites.size(); ++i)
        ExtensionMethods::SetGray(engine::Ref<UIWidget>(sprites[i]), int32_t(i) >= currentMsg->Level);
}

// The shortage noted by DrawCost is checked before the mode, so it blocks activation and star
// upgrades alike. The two requests take different ids: activation sends the FashionID, because the
// fashion may not be owned yet, and an upgrade sends the PlayerFashionID of the owned record.
void Pad_Fashion::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__OnClickUpgrade_Void__Delegate", this);
    if (!currentMsg) {
        MidTip(Text("fashionWardrobe", "AvoidTimeCanotUp"));
    } else if (notEnoughItemId != 0) {
        MidTip(common::StringFormat::Format(Text("ItemNotEnough", "base"), UIUtility::GetItemNameByItemId(notEnoughItemId)));
    } else if (ActivationMode()) {
        CServicesFashion::SendFashionActivate(currentMsg->FashionID);
    } else {
        CServicesFashion::SendFashionUplevel(currentMsg->PlayerFashionID);
    }
    ClickSound();
}

void Pad_Fashion::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__FixedUpdate_Void__Delegate", this);
    UpdateTimeLeft();
}

// Runs on every fixed step but does its work at most once per second of real time, with tm holding
// the last moment it did. A value of 0 in _avoidtime means there is nothing to count.
void Pad_Fashion::UpdateTimeLeft() {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__UpdateTimeLeft_Void__Delegate", this);
    if (_avoidtime < 1) return;
    const float now = engine::Time().realtimeSinceStartup();
    if (now - tm < 1.0f) return;
    tm = now;
    // The rest is worked out anew from server time and not counted down, so skipped steps cause no
    // drift: an end at 1000 with the server at 940 leaves 60 seconds.
    const int32_t left = _avoidtime - TimerManager::Main().GetServerSeconds();
    if (left < 1) {
        SetText(TimeLeft, "");
        return;
    }
    _lefttime.SetTime(left);
    SetText(TimeLeft, Text("fashionWardrobe", "ExperienceTime") + _lefttime.ToFormatString(3, false, true));
}
