/*
 * Shows the gem holes of one equipment slot and the view that fits the selected hole: bag gems for
 * an empty one, the gem itself for a filled one, the opening condition for a locked one.
 * SetCurrnEqpData stores the slot and the server record, splits the record into hole entries and
 * lets SetEquipGemData draw the cells and bind their clicks. The click handlers keep the cell in
 * _curnGemItem, which the requests and the success effect read later. A cell's place in
 * EqpGemList, its Index and its entry in srvGemIds share one hole number.
 */
#include "features/equip/forge/InlayPanle.h"

#include <string>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_beset.h"
#include "config/tables/extras/BesetData.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/tempStoneItem.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Cells = ForgePageCells;

CORV_TYPE(InlayPanle, engine::Behaviour, Field("EqpGemParent", &InlayPanle::EqpGemParent),
          Field("EqpGemList", &InlayPanle::EqpGemList), Field("DefaulShow", &InlayPanle::DefaulShow),
          Field("DefaultDes", &InlayPanle::DefaultDes), Field("StoneShow", &InlayPanle::StoneShow),
          Field("InlayDes", &InlayPanle::InlayDes), Field("GemItemList", &InlayPanle::GemItemList),
          Field("GemTempItem", &InlayPanle::GemTempItem), Field("NoGemLab", &InlayPanle::NoGemLab),
          Field("InlayShow", &InlayPanle::InlayShow), Field("ClockObj", &InlayPanle::ClockObj),
          Field("ClockDese", &InlayPanle::ClockDese), Field("OpenCondition", &InlayPanle::OpenCondition),
          Field("TitleObj", &InlayPanle::TitleObj), Field("TitleName", &InlayPanle::TitleName),
          Field("RemoveStonBtnRed", &InlayPanle::RemoveStonBtnRed),
          Field("UpLevelTogRedObj", &InlayPanle::UpLevelTogRedObj),
          Field("CuiQuTogRedObj", &InlayPanle::CuiQuTogRedObj), Field("BtnName", &InlayPanle::BtnName),
          Field("StoneCuiQuDes", &InlayPanle::StoneCuiQuDes), Field("MaxLevelTex", &InlayPanle::MaxLevelTex),
          Field("Toggles", &InlayPanle::Toggles), Field("StoneUpLevelObj", &InlayPanle::StoneUpLevelObj),
          Field("StoneCuiQuObj", &InlayPanle::StoneCuiQuObj), Field("SelectStoneItem", &InlayPanle::SelectStoneItem),
          Field("SelectStoneName", &InlayPanle::SelectStoneName),
          Field("CurrnStoneProperty", &InlayPanle::CurrnStoneProperty), Field("ArrProGrid", &InlayPanle::ArrProGrid),
          Field("UpLevelNeedItem", &InlayPanle::UpLevelNeedItem),
          Field("StoneCuiQuNeedItem", &InlayPanle::StoneCuiQuNeedItem), Field("CuiQuMaxObj", &InlayPanle::CuiQuMaxObj),
          Field("CuiQuBtn", &InlayPanle::CuiQuBtn), Method("OnClickBesetClear", &InlayPanle::OnClickBesetClear),
          Method("OnClickOpenHole", &InlayPanle::OnClickOpenHole),
          Method("OnToggleChanged", &InlayPanle::OnToggleChanged),
          Method("OnClickUpLevel", &InlayPanle::OnClickUpLevel),
          Method("OnClickOnKeyUpLevel", &InlayPanle::OnClickOnKeyUpLevel),
          Method("OnClickCuiQu", &InlayPanle::OnClickCuiQu));

namespace {

// These names are handed to SetBg and SetSelect and are not text for the player, so they must not
// be translated.
constexpr const char* kHoleBg = "宝石槽";
constexpr const char* kHoleSelect = "材料框 选中";

std::string Text(std::string_view key) { return common::GameTexts::Language("buildinlay", key); }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// The integers of one hole entry ("1001,0,0"); pieces that are not numbers count 0.
std::vector<int32_t> EntryNumbers(const std::string& entry) {
    std::vector<int32_t> out;
    size_t start = 0;
    // The test is <= so that a comma at the end still yields its last, empty piece: "1001," gives
    // 1001 and 0. An empty entry gives a single 0.
    while (start <= entry.size()) {
        const size_t comma = entry.find(',', start);
        const std::string_view piece =
            std::string_view(entry).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        out.push_back(common::NumberFormat::ParseInt32(piece).value_or(0));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The number shown is the requirement, not what the player has; only the colour tells whether it
// is met. Part(false, 50) gives "[E74444]50[-]", where the closing tag ends the colour.
std::string Part(bool enough, int64_t value) {
    return std::string(Cells::Colour(enough)) + std::to_string(value) + "[-]";
}

}  // namespace

void InlayPanle::Awake() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__Awake_Void__Delegate", this);
    // The texts are set before the panel's first calls, which follow the page's activation at once.
    for (size_t i = 0; i < BtnName.size(); ++i) Cells::SetText(BtnName[i], Text("destext_" + std::to_string(i)));
    for (size_t i = 0; i < StoneCuiQuDes.size(); ++i)
        Cells::SetText(StoneCuiQuDes[i], common::GameTexts::Language("buildstonecuiqu", "destext_" + std::to_string(i)));
    // The list has to be filled before the load further down, which puts the effect under its
    // first cell.
    if (EqpGemList.empty()) FillGemList();
    Cells::SetText(TitleName, Text("titledes"));
    Cells::SetText(DefaultDes, Text("defaultdes"));
    Cells::SetText(InlayDes, Text("nostone"));
    Cells::SetText(ClockDese, Text("clockdes"));
    if (_effObj || EqpGemList.empty() || !EqpGemList[0]) return;
    engine::Ref<InlayPanle> self(this);
    ForgeEffect::Load(EqpGemList[0]->transform(), [self](engine::Ref<engine::GameObject> eff) {
        // PlaySuccEff may have loaded an effect in the meantime; the last test keeps that one.
        if (self && eff && !self->_effObj) self->_effObj = eff;
    });
}

void InlayPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnDestroy_Void__Delegate", this);
    // A replay timer still pending would otherwise fire after the page is gone.
    ForgeEffect::Cancel(addTimerId);
}

// The order in which the search returns the cells becomes the hole number: entry 0 of the server
// record is drawn in the first cell. Clearing first keeps a second call from listing the cells
// twice.
void InlayPanle::FillGemList() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__FillGemList_Void__Delegate", this);
    EqpGemList.clear();
    if (!EqpGemParent) return;
    for (const engine::Ref<GuiBagItem>& cell : EqpGemParent->gameObject()->GetComponentsInChildren<GuiBagItem>(false))
        EqpGemList.push_back(cell);
}

void InlayPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // The effect is hidden whether the page opens or closes, so one left visible by an earlier
    // success is switched off.
    ForgeEffect::Hide(_effObj);
}

int32_t InlayPanle::HoleGemId(int32_t hole) const {
    CORV_HOTFIX_HOOK(int32_t, "__InlayPanle__HoleGemId_Int32_Int32__Delegate", this, hole);
    // A hole past the end of the record counts as empty: with two entries, hole 2 gives 0.
    // SetEquipGemData relies on this, as it asks for each cell in the list, however short the
    // record is.
    if (hole < 0 || size_t(hole) >= srvGemIds.size()) return 0;
    const std::vector<int32_t> n = EntryNumbers(srvGemIds[size_t(hole)]);
    return n.empty() ? 0 : n[0];
}

int32_t InlayPanle::HoleCuiQuLevel(int32_t hole) const {
    CORV_HOTFIX_HOOK(int32_t, "__InlayPanle__HoleCuiQuLevel_Int32_Int32__Delegate", this, hole);
    if (hole < 0 || size_t(hole) >= srvGemIds.size()) return 0;
    const std::vector<int32_t> n = EntryNumbers(srvGemIds[size_t(hole)]);
    // The level is the second number of the entry: "1001,3,0" gives 3, and an entry with a single
    // number gives 0.
    return n.size() < 2 ? 0 : n[1];
}

void InlayPanle::SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo,
                                 bool isResettingState) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetCurrnEqpData_GuiBagItem_playerPosInfoMsg_Boolean_Void__Delegate", this,
                     bagitem, posinfo, isResettingState);
    // An item without its config leaves the page on its former slot, since nothing has been
    // written yet.
    if (!bagitem || !bagitem->bagItem() || !bagitem->bagItem()->ItemConfig) return;
    _curnBagItem = bagitem;
    _posinfo = posinfo;
    // This position is the key for the table row, the gem kinds, the red flags and the requests,
    // so it has to be set before SetEquipGemData runs.
    eqppos = EquipConst::GetEquipSvrPosBySubType(bagitem->bagItem()->ItemConfig->SUB_TYPE);
    const auto* table = LoadConfigManager::BesetContainer;
    currnBesetCof = table ? table->Dic.Get(eqppos) : nullptr;
    // Without its row the slot shows no open hole and the page its default view; the previous
    // slot's row is never kept.
    if (!currnBesetCof) engine::LogErrorF("InlayPanle: slot {} has no gem-slot row; its holes stay shut", eqppos);
    srvGemIds.clear();
    const std::string& beset = _posinfo.beset();
    // Cuts the record at each semicolon: "1001,0,0;0,0,0" gives two entries, so hole 0 holds gem
    // 1001 and hole 1 is empty. An empty record still gives one empty entry, which HoleGemId reads
    // as 0.
    for (size_t start = 0;;) {
        const size_t semi = beset.find(';', start);
        srvGemIds.push_back(beset.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    SetEquipGemData();
    // A plain refresh ends here: the cells are redrawn, but the page is not sent back to its first
    // view.
    if (!isResettingState) return;
    if (currnBesetCof && !EqpGemList.empty() && !beset.empty()) {
        for (size_t i = 0; i < EqpGemList.size(); ++i) {
            // The first hole with a gem is opened as if it had been clicked; for "0,0,0;1001,0,0"
            // that is hole 1. When no hole has a gem, the loop runs out and the default view
            // follows.
            if (HoleGemId(int32_t(i)) == 0) continue;
            OnClickGem(EqpGemList[i]);
            return;
        }
    }
    SetDefaultState();
}

// cell must not be empty, as it is used without a test. The handlers take a Ref while the click
// hands over a plain GuiBagItem&, so the lambda captures the reference and passes that on.
void InlayPanle::SetHoleClick(const engine::Ref<GuiBagItem>& cell, void (InlayPanle::*act)(engine::Ref<GuiBagItem>)) {
    engine::Ref<InlayPanle> self(this);
    engine::Ref<GuiBagItem> hole = cell;
    cell->SetOnClickAction(
        [self, hole, act](GuiBagItem&) {
            if (self) (self.get()->*act)(hole);
        },
        true);
}

void InlayPanle::SetEquipGemData() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetEquipGemData_Void__Delegate", this);
    if (EqpGemList.empty()) FillGemList();
    // CheckRed touches these two only when it finds flags for the selected hole, so they are
    // switched off here first.
    Cells::Show(UpLevelTogRedObj, false);
    Cells::Show(CuiQuTogRedObj, false);
    // The text depends on the slot and the player, not on the hole, so it is built once for the
    // whole loop.
    const std::string condition = GetOpenConditionText();
    for (size_t i = 0; i < EqpGemList.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = EqpGemList[i];
        if (!cell) continue;
        cell->ShowRedPoint(false);
        // The click handlers and the requests read the hole number back through Index, so a cell
        // needs it before it can be clicked.
        cell->SetIndex(int32_t(i));
        const int32_t gem = HoleGemId(int32_t(i));
        // A gem wins over the hole count: its cell is unlocked even when its number lies past
        // holenum.
        if (gem != 0) {
            cell->SetValue(GuiBagItem::Value(gem), false);
            cell->SetCountLabel("");
            cell->SetLock(false);
            SetHoleClick(cell, &InlayPanle::OnClickGem);
        } else {
            // A record without a hole count takes MOST from the slot's row. This has to come
            // before the comparison with holenum below: with a count of 0 and MOST = 4, cells 0 to
            // 3 open, while without this step they would be locked.
            if (_posinfo.holenum() < 1 && currnBesetCof) {
                // The stored record takes the slot's hole count too.
                _posinfo.set_holenum(currnBesetCof->MOST);
                if (auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"))
                    if (auto* stored = forge->_equipPosData.Find(_posinfo.pos())) stored->set_holenum(currnBesetCof->MOST);
            }
            cell->SetValue(GuiBagItem::Value(), false);
            // Holes open from the lowest number up: with holenum 3, empty cells 0 to 2 accept a
            // gem and cell 3 is locked. Without a table row, an empty cell is locked whatever the
            // count says.
            if (currnBesetCof && int32_t(i) < _posinfo.holenum()) {
                cell->SetLock(false);
                SetHoleClick(cell, &InlayPanle::OnClickBagItem);
            } else {
                cell->SetLock(true);
                SetHoleClick(cell, &InlayPanle::OnClickBagClockItem);
                Cells::SetText(OpenCondition, condition);
            }
        }
        cell->SetQualSprite("", "");
        cell->SetBg(kHoleBg, "");
        // The cell's lock look is its background: a locked hole takes it again over the hole's.
        if (cell->IsLock) cell->SetLock(true);
    }
    // This comes last because the loop has just switched off the red point of each cell.
    CheckRed();
}

std::string InlayPanle::GetOpenConditionText() const {
    CORV_HOTFIX_HOOK(std::string, "__InlayPanle__GetOpenConditionText_String__Delegate", this);
    if (!currnBesetCof) return "";
    const T_base_beset& cof = *currnBesetCof;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the player's values count as 0, so a requirement above 0 appears in the
    // short colour.
    const int64_t level = role ? int64_t(role->level) : 0;
    const int64_t zz = role ? int64_t(role->ZzLevel) : 0;
    const int64_t yb = role ? role->yb : 0;
    const std::string lv = Part(level >= cof.LEVEL, cof.LEVEL);
    const std::string tr = Part(zz >= cof.ZZ_LEVEL, cof.ZZ_LEVEL);
    const std::string dia = Part(yb >= int64_t(cof.COST_MONEY), cof.COST_MONEY);
    using common::StringFormat;
    if (cof.COST_MONEY > 0 && cof.ZZ_LEVEL > 0) return StringFormat::Format(Text("opencondition"), lv, tr, dia);
    if (cof.COST_MONEY <= 0 && cof.ZZ_LEVEL <= 0) return StringFormat::Format(Text("opencondition3"), lv, tr);
    if (cof.COST_MONEY <= 0) return StringFormat::Format(Text("opencondition1"), lv);
    return StringFormat::Format(Text("opencondition2"), lv);
}

void InlayPanle::SelectHole(const engine::Ref<GuiBagItem>& cell) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SelectHole_GuiBagItem_Void__Delegate", this, cell);
    // All marks are cleared first so that at most one hole is selected. An empty cell therefore
    // just removes the selection.
    for (const engine::Ref<GuiBagItem>& hole : EqpGemList)
        if (hole) hole->SetSelect(false, "");
    if (cell) cell->SetSelect(true, kHoleSelect);
}

// The four views are set in one call, so a caller names the one it wants and the other three go
// off with it.
void InlayPanle::ShowViews(bool defaultView, bool bagGems, bool gem, bool locked) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__ShowViews_Boolean_Boolean_Boolean_Boolean_Void__Delegate", this, defaultView,
                     bagGems, gem, locked);
    Cells::Show(DefaulShow, defaultView);
    Cells::Show(StoneShow, bagGems);
    Cells::Show(InlayShow, gem);
    Cells::Show(ClockObj, locked);
}

void InlayPanle::OnClickGem(engine::Ref<GuiBagItem> cell) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickGem_GuiBagItem_Void__Delegate", this, cell);
    if (!cell) return;
    _curnGemItem = cell;
    ShowViews(false, false, true, false);
    Cells::Show(TitleObj, false);
    SelectHole(cell);
    // The index has to be stored before CheckRed, which uses it to pick the hole whose flags light
    // the two toggles.
    _stoneIndex = cell->Index();
    CheckRed();
    SetCurrnSelectStone();
}

void InlayPanle::OnClickBagItem(engine::Ref<GuiBagItem> cell) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickBagItem_GuiBagItem_Void__Delegate", this, cell);
    if (!cell) return;
    _curnGemItem = cell;
    // The tip is chosen by slot, not by hole: slot 3 reads inlayTips_3.
    Cells::SetText(InlayDes, Text("inlayTips_" + std::to_string(eqppos)));
    Cells::Show(MaxLevelTex, false);
    ShowViews(false, true, false, false);
    Cells::SetText(TitleName, Text("titledes2"));
    Cells::Show(TitleObj, true);
    SelectHole(cell);
    const T_base_beset* cof = currnBesetCof;
    const auto* table = LoadConfigManager::BesetContainer;
    const auto* groups = cof && table && table->SplitData ? table->SplitData->GetSplitData(eqppos) : nullptr;
    if (!groups || groups->empty()) {
        engine::LogErrorF("InlayPanle: slot {} names no gem kinds", eqppos);
        // Null still has to go through SetGemItemData: it hides the rows left from an earlier slot
        // and shows the label for no gems.
        SetGemItemData(eqppos, cell->Index(), nullptr);
        return;
    }
    // Only the first group of the split data decides which gems are offered. The bag answers with
    // pairs of gem id and count, one for each row of the list.
    const common::OrderedMap<int32_t, int32_t> gems = BagPacks::Instance().GetItemIdsBySubType((*groups)[0].data);
    SetGemItemData(eqppos, cell->Index(), &gems);
}

void InlayPanle::OnClickBagClockItem(engine::Ref<GuiBagItem> cell) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickBagClockItem_GuiBagItem_Void__Delegate", this, cell);
    if (!cell) return;
    _curnGemItem = cell;
    Cells::Show(MaxLevelTex, false);
    ShowViews(false, false, false, true);
    Cells::Show(TitleObj, true);
    SelectHole(cell);
}

void InlayPanle::SetDefaultState() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetDefaultState_Void__Delegate", this);
    // A page that is switched off itself keeps its views as they are.
    if (!gameObject()->activeSelf()) return;
    Cells::Show(MaxLevelTex, false);
    ShowViews(true, false, false, false);
    Cells::Show(TitleObj, true);
    Cells::SetText(TitleName, Text("titledes"));
}

// Runs the click of the selected hole again, as a filled hole for true and as an empty one for
// false. With no hole selected, both handlers return at once.
void InlayPanle::SetBesetState(bool bl) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetBesetState_Boolean_Void__Delegate", this, bl);
    if (bl)
        OnClickGem(_curnGemItem);
    else
        OnClickBagItem(_curnGemItem);
}

void InlayPanle::SetGemItemData(int32_t pos, int32_t index, const common::OrderedMap<int32_t, int32_t>* gemIds) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetGemItemData_Int32_Int32_Dictionary_Void__Delegate", this, pos, index,
                     gemIds);
    if (!gemIds) {
        CreateGemItem(0);
        Cells::Show(NoGemLab, true);
        return;
    }
    CreateGemItem(int32_t(gemIds->Count()));
    size_t k = 0;
    for (const auto& [gem, count] : *gemIds) {
        // Without a row template CreateGemItem may leave fewer rows than there are gems, so the
        // loop stops at the rows that exist.
        if (k >= _gemRows.size()) break;
        if (const engine::Ref<tempStoneItem>& row = _gemRows[k++]) {
            row->SetData(pos, index, gem, count);
            row->gameObject()->SetActive(true);
        }
    }
    Cells::Show(NoGemLab, gemIds->Count() == 0);
}

// Rows are kept and reused. With 5 rows, a count of 2 hides rows 2 to 4 and a count of 7 adds two
// more. When the count shrinks, the rows still needed are not switched on here; SetGemItemData
// does that as it fills them.
void InlayPanle::CreateGemItem(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__CreateGemItem_Int32_Void__Delegate", this, count);
    const size_t want = count < 0 ? 0 : size_t(count);
    if (want < _gemRows.size()) {
        for (size_t i = want; i < _gemRows.size(); ++i)
            if (_gemRows[i]) _gemRows[i]->gameObject()->SetActive(false);
    } else {
        if (GemItemList && GemTempItem) {
            for (size_t i = _gemRows.size(); i < want; ++i) {
                engine::Ref<engine::GameObject> go = UITools::AddChild(GemItemList->gameObject(), GemTempItem);
                go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
                _gemRows.push_back(go->GetComponent<tempStoneItem>());
            }
        } else if (want > _gemRows.size()) {
            engine::LogError("InlayPanle: the gem list has no row template");
        }
        for (const engine::Ref<tempStoneItem>& row : _gemRows)
            if (row) row->gameObject()->SetActive(true);
    }
    // The grid is laid out after rows have been added or hidden, so that it works from the final
    // set.
    Cells::Reposition(GemItemList);
}

void InlayPanle::OnClickBesetClear() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickBesetClear_Void__Delegate", this);
    if (_curnGemItem && _curnGemItem->bagItem() && _curnGemItem->bagItem()->ItemConfig) {
        const int32_t bagId = BagPacks::Instance().GetPlayerBackPackId(_curnGemItem->bagItem()->ItemId);
        CServicesBuildEquip::SendBlackSmithBesetClear(eqppos, _curnGemItem->Index(), bagId);
    }
    ClickSound();
}

void InlayPanle::OnClickOpenHole() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickOpenHole_Void__Delegate", this);
    if (!_curnGemItem) {
        engine::LogError("InlayPanle: no hole is selected to open");
        return;
    }
    // Slot and hole are copied so that the confirmation sends what was selected at the click, even
    // if the page has moved to another hole before the player answers.
    const int32_t pos = eqppos;
    const int32_t hole = _curnGemItem->Index();
    // A slot with a price asks the player first and sends only on confirmation; one without a
    // price sends at once.
    if (currnBesetCof && currnBesetCof->COST_MONEY > 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
            const std::string text = common::StringFormat::Format(
                common::GameTexts::Language("dialogtip", "openhole"), currnBesetCof->COST_MONEY);
            tips->ShowDialogTip(text, [pos, hole] { CServicesBuildEquip::SendBlackSmithOpenHole(pos, hole); }, nullptr);
        }
    } else {
        CServicesBuildEquip::SendBlackSmithOpenHole(pos, hole);
    }
    ClickSound();
}

void InlayPanle::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__CheckRed_Void__Delegate", this);
    // Switched off before the returns below, so a slot without red data does not keep the point of
    // the previous slot.
    Cells::Show(RemoveStonBtnRed, false);
    const auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (!forge || !forge->EquipRed) return;
    const BuildItemRed* red = forge->EquipRed->InlayRed.Items.Find(eqppos);
    if (!red) return;
    for (const auto& [hole, flags] : red->ItemReds) {
        // The hole number is a key of the red data and not tied to the cells on the page, so it is
        // checked before it is used as an index.
        if (hole >= 0 && size_t(hole) < EqpGemList.size() && EqpGemList[size_t(hole)])
            EqpGemList[size_t(hole)]->ShowRedPoint(flags.CanRed());
        if (hole == _stoneIndex) {
            Cells::Show(UpLevelTogRedObj, flags.CanUpLevelStone);
            Cells::Show(CuiQuTogRedObj, flags.CanExtraction);
        }
    }
    // This runs after the loop, so on this cell CanOpenBox replaces the flag from the hole's own
    // entry. Once holenum equals kAllHolesOpen, the loop's flag stands.
    if (_posinfo.holenum() != kAllHolesOpen && size_t(kOpenBoxHole) < EqpGemList.size() && EqpGemList[kOpenBoxHole])
        EqpGemList[kOpenBoxHole]->ShowRedPoint(red->CanOpenBox);
    Cells::Show(RemoveStonBtnRed, red->CanRemoveStone);
}

void InlayPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__PlaySuccEff_Void__Delegate", this);
    // With no effect loaded yet, one is loaded under the selected hole, or under the first cell
    // when none is selected, and played once it arrives. Later calls go straight to
    // PlaceAndReplay.
    if (!_effObj) {
        engine::Ref<GuiBagItem> parent = _curnGemItem ? _curnGemItem : (EqpGemList.empty() ? engine::Ref<GuiBagItem>{} : EqpGemList[0]);
        if (!parent) return;
        engine::Ref<InlayPanle> self(this);
        ForgeEffect::Load(parent->transform(), [self](engine::Ref<engine::GameObject> eff) {
            if (!self || !eff) return;
            self->_effObj = eff;
            self->PlaceAndReplay();
        });
        return;
    }
    PlaceAndReplay();
}

void InlayPanle::PlaceAndReplay() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__PlaceAndReplay_Void__Delegate", this);
    // The effect is hidden before it is moved, so it is not seen jumping from one hole to the
    // next.
    ForgeEffect::Hide(_effObj);
    // When a test here fails, the effect is not moved and plays under the parent it already has.
    if (_stoneIndex >= 0 && size_t(_stoneIndex) < EqpGemList.size() && _curnGemItem && _effObj) {
        _effObj->transform()->SetParent(_curnGemItem->transform(), false);
        // The position is relative to the parent, so it is reset after SetParent to centre the
        // effect on the new cell's origin.
        _effObj->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    ForgeEffect::Replay(_effObj, addTimerId);
}
