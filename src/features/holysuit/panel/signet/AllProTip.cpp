/*
 * Fills a pop-up that adds up signet attributes in blocks of two columns, names and values.
 * Opening it runs InitProPanle, which collects the block widgets on first use and passes each to
 * its own Set method. A Set method clears its sums, gathers ids and values from the worn signets,
 * the forging data or the holy-suit data, builds the two texts through Begin and AppendLine and
 * ends in Finish. The texts and sum maps are members shared between the blocks, so the Set methods
 * must run one after another and each must clear what it uses.
 */
#include "features/holysuit/panel/signet/AllProTip.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/TempProArr.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UITable.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(AllProTip, engine::Behaviour, Field("ProListParent", &AllProTip::ProListParent),
          Field("TempProItem", &AllProTip::TempProItem), Field("CloseAllProBg", &AllProTip::CloseAllProBg),
          Method("OnClickOpenAllProTip", &AllProTip::OnClickOpenAllProTip),
          Method("OnCloseAllProTip", &AllProTip::OnCloseAllProTip));

namespace {

// The attribute's fighter-property row; none (logged) when the table lacks it.
const T_base_fighter_property* Row(int32_t id, const char* block) {
    // A table that is not loaded and an id it lacks both give null, and both are logged; block
    // only tells the log which part asked.
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    if (!row) engine::LogErrorF("AllProTip {}: attribute {} has no fighter-property row", block, id);
    return row;
}

std::string Plus(const T_base_fighter_property* row, int64_t value, bool force) {
    // The sum becomes a float here, so totals above 16777216 may be rounded to a nearby value.
    return "+" + UIUtility::GetAttStrByData(row, float(value), force);
}

// A base line's value; an attribute without a fighter-property row keeps its name line with an
// empty value, so the two columns stay line for line.
std::string ValueText(int32_t id, int64_t value, const char* block) {
    const T_base_fighter_property* row = Row(id, block);
    return row ? Plus(row, value, false) : std::string();
}

// A suit rate: a tenth of the sum in single precision, kept to one decimal place (ties to even).
std::string SuitRate(int64_t value) {
    // 125 becomes 12.5 and shows as "+12.5%". The rounding removes the single-precision error: 3
    // times 0.1f widens to about 0.300000012, which would otherwise reach the text.
    const float tenth = float(value) * 0.1f;
    return "+" + common::NumberFormat::ToString(common::NumberFormat::Round(double(tenth), 1)) + "%";
}

// One part of a signet's PRO: 0 the base part (before the first '|', the whole text without
// one), 1 the superior part (after the first '|' up to any further '|'; none without a '|').
std::string_view ProPart(std::string_view pro, int part) {
    // "1,5|2,7|3,9" gives "1,5" for part 0 and "2,7" for part 1. Without a '|' the position is
    // npos, and substr(0, npos) returns the whole text. The result is a view into pro, so that
    // text must outlive it.
    const size_t bar = pro.find('|');
    if (part == 0) return pro.substr(0, bar);
    if (bar == std::string_view::npos) return {};
    std::string_view rest = pro.substr(bar + 1);
    return rest.substr(0, rest.find('|'));
}

void AddPro(AllProTip::SumMap& sums, std::string_view text) {
    // Values of a repeated id are added, within one text as well as across the signets that share
    // the same sums.
    for (const auto& [id, value] : config::ConfigTextForms::ExactPairs(text)) sums.GetOrAdd(id) += value;
}

// Sorts the pairs by id in a separate vector and refills out in that order, relying on SumMap to
// iterate as it was filled. A Map may be of any kind that yields id and value pairs.
template <class Map>
void SortedInto(AllProTip::SumMap& out, const Map& in) {
    std::vector<std::pair<int32_t, int64_t>> rows;
    for (const auto& [id, value] : in) rows.emplace_back(id, value);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.Clear();
    for (const auto& [id, value] : rows) out.Set(id, value);
}

}  // namespace

void AllProTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__AllProTip__Awake_Void__Delegate", this);
    if (!CloseAllProBg) return;
    engine::Ref<AllProTip> self(this);
    // The click handler is set once here and tests its Ref before closing the tip.
    UIEventListener::Get(CloseAllProBg)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnCloseAllProTip();
    };
}

void AllProTip::OnClickOpenAllProTip() {
    CORV_HOTFIX_HOOK(void, "__AllProTip__OnClickOpenAllProTip_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
    gameObject()->SetActive(true);
    InitProPanle();
    // Laid out after the fill, because the fill may hide blocks and change their texts, which the
    // table's positions depend on.
    if (ProListParent)
        if (engine::Ref<UITable> table = ProListParent->gameObject()->GetComponent<UITable>()) table->Reposition();
}

void AllProTip::OnCloseAllProTip() {
    CORV_HOTFIX_HOOK(void, "__AllProTip__OnCloseAllProTip_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void AllProTip::InitProPanle() {
    CORV_HOTFIX_HOOK(void, "__AllProTip__InitProPanle_Void__Delegate", this);
    // An empty list marks the first opening. Later openings reuse the widgets, so no further
    // copies are made; if nothing was found, the next opening tries again.
    if (ProList.empty() && ProListParent) {
        const int have = ProListParent->childCount();
        // With two children already there, i runs from 2 to 4 and three copies are added.
        if (have <= kBlockCount - 1 && TempProItem)
            for (int i = have; i < kBlockCount; ++i) engine::Instantiate(TempProItem, ProListParent);
        // The child count is read again to include the new copies, and the children's order
        // becomes the order of the blocks. Widgets past the fifth are collected but not filled.
        for (int i = 0; i < ProListParent->childCount(); ++i)
            if (engine::Ref<engine::Transform> child = ProListParent->GetChild(i))
                ProList.push_back(child->gameObject()->GetComponent<TempProArr>());
    }
    // Entry i fills widget i, so this order must match the order of the children. A new block
    // needs both an entry here and a larger kBlockCount, since an entry left out would be a null
    // method pointer.
    void (AllProTip::*const fill[kBlockCount])(TempProArr*) = {&AllProTip::SetJpBasePro, &AllProTip::SetBasePro,
                                                              &AllProTip::SetStrengPro, &AllProTip::SetShengHunPro,
                                                              &AllProTip::SetSuitPro};
    if (ProList.size() < size_t(kBlockCount))
        engine::LogErrorF("AllProTip: {} blocks under the list, {} expected; the others stay unfilled", ProList.size(),
                          kBlockCount);
    for (size_t i = 0; i < size_t(kBlockCount) && i < ProList.size(); ++i) (this->*fill[i])(ProList[i].get());
}

void AllProTip::Begin() {
    CORV_HOTFIX_HOOK(void, "__AllProTip__Begin_Void__Delegate", this);
    ProNameBd.clear();
    ProNumBd.clear();
    _firstLine = true;
}

void AllProTip::AppendLine(const std::string& name, const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__AppendLine_String_String_Void__Delegate", this, name, value);
    // A flag rather than a test for empty text, because SetSuitPro writes a line break itself and
    // then wants the next line without another. Both texts get their breaks together, which keeps
    // each name level with its value.
    if (!_firstLine) {
        ProNameBd += '\n';
        ProNumBd += '\n';
    }
    _firstLine = false;
    ProNameBd += name;
    ProNumBd += value;
}

void AllProTip::Finish(TempProArr* block, bool show, const char* titleKey) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__Finish_Object_Boolean_String_Void__Delegate", this, block, show, titleKey);
    // A null widget is accepted here, so the Set methods can pass their block on unchecked.
    if (!block) return;
    if (!show) {
        block->gameObject()->SetActive(false);
        return;
    }
    block->SetTitle(common::GameTexts::Language("SuitProTip", titleKey));
    block->SetProData(ProNameBd, ProNumBd);
}

void AllProTip::SetJpBasePro(TempProArr* block) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SetJpBasePro_TempProArr_Void__Delegate", this, block);
    ProDic.Clear();
    Begin();
    const auto& worn = BagPacks::Instance().SignetEquipmentPackIndexs;
    if (worn.empty()) return Finish(block, false, "BaseJpPro");
    // Takes only the part after the first '|', so signets without one add nothing. The lines are
    // not sorted by id, unlike those of SetBasePro.
    for (const auto& [bagId, item] : worn)
        if (item && item->ItemConfig) AddPro(ProDic, ProPart(item->ItemConfig->PRO, 1));
    for (const auto& [id, value] : ProDic) AppendLine(UIUtility::GetAttName(id), ValueText(id, value, "superior base"));
    // Hidden when no worn signet has a superior attribute, whereas SetBasePro shows its block as
    // soon as a signet is worn.
    Finish(block, !ProNameBd.empty(), "BaseJpPro");
}

void AllProTip::SetBasePro(TempProArr* block) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SetBasePro_TempProArr_Void__Delegate", this, block);
    ProDic.Clear();
    Begin();
    const auto& worn = BagPacks::Instance().SignetEquipmentPackIndexs;
    if (worn.empty()) return Finish(block, false, "BasePro");
    // Gathered apart from ProDic, as the order of adding follows the signets; SortedInto then puts
    // the totals into ProDic by ascending id.
    SumMap sums;
    for (const auto& [bagId, item] : worn)
        if (item && item->ItemConfig && !item->ItemConfig->PRO.empty()) AddPro(sums, ProPart(item->ItemConfig->PRO, 0));
    SortedInto(ProDic, sums);
    for (const auto& [id, value] : ProDic) AppendLine(UIUtility::GetAttName(id), ValueText(id, value, "base"));
    // Shown even without a line while a signet is worn.
    Finish(block, true, "BasePro");
}

void AllProTip::SaveStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SaveStrengthenPro_playerPosInfoMsg_Int32_Void__Delegate", this, &posinfo, pos);
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (!forge) {
        engine::LogError("AllProTip: no forging data; slot strengthen attributes are left out");
        return;
    }
    // The names do not match where the results go: _curnProList is added to the rate sums and
    // _curnExternProList to the value sums.
    forge->GetCurrnPosStrengthenPro(pos, posinfo.stronglevel(), _curnProList, _curnExternProList, &_curnAddProList);
    for (const auto& [id, value] : _curnProList) _tempPrecentProList.GetOrAdd(id) += value;
    for (const auto& [id, value] : _curnExternProList) _tempValueProList.GetOrAdd(id) += value;
}

void AllProTip::SetStrengPro(TempProArr* block) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SetStrengPro_TempProArr_Void__Delegate", this, block);
    _tempValueProList.Clear();
    _tempPrecentProList.Clear();
    Begin();
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    for (const auto& [bagId, item] : BagPacks::Instance().SignetEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        // The slot comes from the item's sub-type, not from the key under which the signet is
        // worn.
        const int32_t pos = EquipConst::GetSuitEquipSvrPosBySubType(item->ItemConfig->SUB_TYPE);
        Com::Message::playerPosInfoMsg record;
        // Without forging data the record keeps its defaults. SaveStrengthenPro then logs and adds
        // nothing for each signet, so both sums stay empty and the block is hidden.
        if (forge) record = forge->GetPosInfo(pos);
        _curnAddProList.Clear();
        SaveStrengthenPro(record, pos);
    }
    // The value sums decide what is shown: an id that occurs only among the rates gets no line,
    // and without values the whole block is hidden.
    if (_tempValueProList.empty()) return Finish(block, false, "StrengPro");
    for (const auto& [id, value] : _tempValueProList) {
        const T_base_fighter_property* row = Row(id, "strengthen");
        if (!row) continue;
        std::string text;
        // A rate attribute shows its sum through the formatter alone. For another attribute with
        // value 120, the line is the formatted rate followed by " +120" if a rate sum exists, and
        // "+120" if not.
        if (row->IS_RATE != 0)
            text = Plus(row, value, false);
        else if (const int64_t* rate = _tempPrecentProList.Find(id))
            // The whole rate sum: eleven slots may well pass what 16 bits hold.
            text = Plus(row, *rate, true) + " +" + std::to_string(value);
        else
            text = "+" + std::to_string(value);
        AppendLine(UIUtility::GetAttName(id), text);
    }
    Finish(block, true, "StrengPro");
}

void AllProTip::SetShengHunPro(TempProArr* block) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SetShengHunPro_TempProArr_Void__Delegate", this, block);
    _tempValueProList.Clear();
    Begin();
    std::map<int32_t, int64_t> souls;  // ordered by attribute id
    if (auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData")) data->GetShengHunAllPro(souls);
    // Covers a missing data object as well as a player without holy-soul attributes.
    if (souls.empty()) return Finish(block, false, "ShengHunPro");
    SortedInto(_tempValueProList, souls);
    // An attribute without a table row loses its whole line here, while the two base blocks keep
    // its name beside an empty value.
    for (const auto& [id, value] : _tempValueProList)
        if (const T_base_fighter_property* row = Row(id, "holy soul"))
            AppendLine(UIUtility::GetAttName(id), Plus(row, value, false));
    Finish(block, true, "ShengHunPro");
}

void AllProTip::SetSuitPro(TempProArr* block) {
    CORV_HOTFIX_HOOK(void, "__AllProTip__SetSuitPro_TempProArr_Void__Delegate", this, block);
    _tempValueProList.Clear();
    _tempPrecentProList.Clear();
    Begin();
    // One call fills both maps, plain values in the first and rates in the second; without the
    // data object both stay empty and the block is hidden.
    if (auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"))
        data->SaveHaveAllEquipmentSignetSuitPro(_tempValueProList, _tempPrecentProList);
    for (const auto& [id, value] : _tempValueProList)
        if (const T_base_fighter_property* row = Row(id, "suit"))
            AppendLine(UIUtility::GetAttName(id), Plus(row, value, false));
    if (!_tempPrecentProList.empty()) {
        // The rates start after an empty line, even when no value line came before.
        ProNameBd += '\n';
        ProNumBd += '\n';
        // Keeps AppendLine from adding a break of its own to the one just written. With value line
        // A and rate line C the names read "A\nC"; without a value line they read "\nC".
        _firstLine = true;
        for (const auto& [id, value] : _tempPrecentProList)
            if (Row(id, "suit rate")) AppendLine(UIUtility::GetAttName(id), SuitRate(value));
    }
    // Judged by the sums and not by the texts, so the block also shows when table rows were
    // missing and lines were left out.
    Finish(block, !_tempValueProList.empty() || !_tempPrecentProList.empty(), "SuitPro");
}
