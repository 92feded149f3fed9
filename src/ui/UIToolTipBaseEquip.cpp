// The item tip's attribute sections of an equipment piece: recolour, G attributes, five
// elements, base and extra attributes, the slot's growth (upgrade and strengthen summed, gems,
// refine), the set bonus and the score marks of the header.
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_item_add_pro.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipItemParts.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "ui/utility/TextSplit.h"
#include "uikit/UILabel.h"

namespace {

using common::GameTexts;

// Both lookups go through the language table, so a caller passes a group and a key and gets
// display text, never a raw id.
std::string Text(std::string_view group, const std::string& key) { return GameTexts::Language(group, key); }
std::string AttName(int32_t id) { return GameTexts::Language("AttName", std::to_string(id)); }

// Null when the container is not loaded or has no row for the id, so callers must test the result.
// The dictionary is keyed by the id as decimal text.
const T_base_fighter_property* Property(int32_t id) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// A property that a section needs but the table lacks: the entry is left out.
const T_base_fighter_property* PropertyOrLog(int32_t id, std::string_view section) {
    // SetShowGproInfo and SetPlainAttRows call Property directly instead, because an id without a
    // row is acceptable there and needs no log line.
    const T_base_fighter_property* rec = Property(id);
    if (!rec) engine::LogError("item tip: " + std::string(section) + " attribute " + std::to_string(id) + " has no fighter property, skipped");
    return rec;
}

// The value stays text because SetPlainAttRows prints it unchanged for attributes that are not
// rates; the other users convert it with ToInt.
struct Entry {
    int32_t id = 0;
    std::string value;  // as written
};

// The entries "id,value;id,value" of an attribute text; an entry without a comma is left out.
std::vector<Entry> Entries(std::string_view text, std::string_view section) {
    // "5,100;7,25" gives {5, "100"} and {7, "25"}. Fields after the second are ignored, and the
    // order of the text is the order of the rows.
    std::vector<Entry> out;
    for (std::string_view piece : ui_utility::Split(text, ';')) {
        // Empty pieces are passed over silently; only a piece with content but no comma is logged.
        if (piece.empty()) continue;
        const std::vector<std::string_view> f = ui_utility::Split(piece, ',');
        if (f.size() < 2) {
            engine::LogError("item tip: " + std::string(section) + " entry \"" + std::string(piece) + "\" has no value, skipped");
            continue;
        }
        out.push_back({ExtensionMethods::ToInt(f[0]), std::string(f[1])});
    }
    return out;
}

// A value in tenths as its shortest decimal: 25 gives 2.5, 30 gives 3.
std::string Tenths(int32_t v) {
    // Widened to 64 bits first, since the lowest int32 has no positive counterpart in 32 bits. The
    // sign is written separately because -5 / 10 is 0 and would lose it: -5 gives -0.5.
    const int64_t a = std::llabs(int64_t(v));
    std::string s = (v < 0 ? "-" : "") + std::to_string(a / 10);
    if (a % 10 != 0) s += "." + std::to_string(a % 10);
    return s;
}

// Repeated ids accumulate in one entry, which is how growth from several sources ends up in a
// single row.
void Add(common::OrderedMap<int, int>& sums, int id, int value) { sums.GetOrAdd(id) += value; }

// The growth of one attribute into the sums by its percentage kind; kind 2 counts in tenths.
void AddGrowth(common::OrderedMap<int, int>& plain, common::OrderedMap<int, int>& percent, int id, int value,
               bool tenthsForKind2, std::string_view section) {
    // Kind 0 goes to the plain sums and every other kind to the percent sums. With tenthsForKind2
    // a kind 2 value of 25 adds 2, the integer division being done for each entry before summing.
    const T_base_fighter_property* rec = PropertyOrLog(id, section);
    if (!rec) return;
    if (rec->IS_RATE == 0) Add(plain, id, value);
    else if (rec->IS_RATE == 2 && tenthsForKind2) Add(percent, id, value / 10);
    else Add(percent, id, value);
}

void Fill(common::OrderedMap<int, int>& map, const TipServices::AttList& list) {
    // The targets are members that outlive the call, so the previous contents must go before the
    // new list is summed in.
    map.Clear();
    for (const auto& [id, value] : list) Add(map, id, value);
}

}  // namespace

engine::Ref<UIToolTipBase_lable> UIToolTipBase::AddCenterRow(const std::string& left, const std::string& middle,
                                                             bool istitle, bool needhole) {
    // The hook is the first statement here and in the other methods, ahead of any change to rows
    // or sums. Its string names the method and its parameter types, so it has to follow a change
    // of signature.
    CORV_HOTFIX_HOOK(engine::Ref<UIToolTipBase_lable>,
                     "__UIToolTipBase__AddCenterRow_String_String_Boolean_Boolean_Object__Delegate", this, left, middle,
                     istitle, needhole);
    engine::Ref<UIToolTipBase_lable> row = AddRow(CenterPanelScrollView, left, middle, "", istitle);
    // AddRow has no argument for the hole, so a gem row is given its data a second time with the
    // hole flag set. The row can be null, and callers that use the result have to check it.
    if (row && needhole) row->SetData(left, middle, "", true, false, istitle);
    return row;
}

// Sections are added in the order of the calls. Several helpers read _currentBagItem instead of
// the argument, so both have to be the same item for the sections to agree.
void UIToolTipBase::SetCenterPanel(BagItemPtr bagitem, bool ismine) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetCenterPanel_BagItem_Boolean_Void__Delegate", this, bagitem, ismine);
    // Cleared before the early return, so that sums of the item shown before can't leak into this
    // one.
    _tempValueProList.Clear();
    _tempPrecentProList.Clear();
    // PreHandleCommonPro and SetAdditionProInterval dereference ItemConfig without a check and
    // rely on this one.
    if (!bagitem || !bagitem->ItemConfig) return;
    const T_base_item& row = *bagitem->ItemConfig;
    if (bagitem->HuanCaiId != 0) SetHuanCaiPro(bagitem);
    if (!bagitem->gHuaProMsg.empty()) SetGhuaPro(bagitem);
    if (!row.PRO.empty()) PreHandleCommonPro(bagitem);
    // Attributes the piece actually has take precedence. Only a piece without them shows the
    // figures of its attribute group, and only if that group exists.
    if (!bagitem->addProMapMsg.empty()) {
        SetAdditionPro(bagitem);
    } else if (const auto* add = LoadConfigManager::ItemAddPro; add && add->groupDict.ContainsKey(row.ADD_PRO_GROUP_ID)) {
        SetAdditionProInterval(bagitem);
    }
    const int slot = GetEqpPosBySubType(bagitem);
    const TipServices& s = TipServices::Get();
    // Without the posInfo service the record keeps just the slot number, with its other fields at
    // their defaults; with the service the whole record is replaced.
    Com::Message::playerPosInfoMsg record;
    record.set_pos(slot);
    if (s.posInfo) record = s.posInfo(slot, bagitem->PlayerID, ismine);
    const bool worn = ItemLinks::Get().isWorn && ItemLinks::Get().isWorn(bagitem->PlayerBackpackID);
    // Growth belongs to the slot, not to the piece. An own piece lying in the bag therefore shows
    // none, while another player's piece shows that player's slot whether or not isWorn reports
    // it.
    if (worn || !ismine) {
        // Must run before SetStrengthenPro: it only adds to the sums, and SetStrengthenPro adds
        // its own part and then prints both together.
        SetEqpUpLevelPro(record, slot);
        SetStrengthenPro(record, slot);
        SetInlayPro(record, slot);
        SetSuccinctPro(record);
    }
    SetShengZhuangProShow();
    SetSignetProShow();
    const int32_t growth = bagitem->CollcetEquipScore(worn, false);
    const int32_t base = bagitem->CollcetEquipScore(worn, true);
    if (TopItemTypeLabel) TopItemTypeLabel->SetText(EquipScoreMarks(base, growth));
}

std::string UIToolTipBase::EquipScoreMarks(int32_t base, int32_t growth) {
    CORV_HOTFIX_HOOK(std::string, "__UIToolTipBase__EquipScoreMarks_Int32_Int32_String__Delegate", nullptr, base,
                     growth);
    std::string text = "(zlw)" + UIUtility::ConvertToSpecNum(std::to_string(base), "zl");
    // Growth below 1 leaves out the second mark. With base 1200 and growth 35 both marks appear;
    // with growth 0 only the first does.
    if (growth >= 1) text += "(zl+)" + UIUtility::ConvertToSpecNum(std::to_string(growth), "zl");
    return text;
}

void UIToolTipBase::SetHuanCaiPro(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetHuanCaiPro_BagItem_Void__Delegate", this, bagitem);
    // The title is added before the lookup, so a recolour id without a table row still leaves the
    // title standing alone.
    AddCenterRow("", Text("ToopTip", "huanCaiShuxing"), true);
    const auto* table = LoadConfigManager::HuanCaiContainer;
    const T_base_huancai* rec = table ? table->dict.Get(bagitem->HuanCaiId) : nullptr;
    if (!rec) return;
    for (const Entry& e : Entries(rec->HUANCAI_PRO, "recolour")) {
        const T_base_fighter_property* prop = PropertyOrLog(e.id, "recolour");
        if (!prop) continue;
        const std::string value = UIUtility::GetAttStrByData(prop, float(ExtensionMethods::ToInt(e.value)), false);
        // The colour code is repeated in both texts because name and value are set as separate
        // strings of the row.
        AddCenterRow("[FD00F6]" + AttName(e.id), UIUtility::Format("[FD00F6]+{0}", value), false);
    }
}

void UIToolTipBase::SetGhuaPro(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetGhuaPro_BagItem_Void__Delegate", this, bagitem);
    // The title depends on the number of attributes: three of them read the key GhuaProPreName_3.
    // Entries skipped below for want of a property are still counted.
    AddCenterRow("", Text("padGhua", "GhuaProPreName_" + std::to_string(bagitem->gHuaProMsg.size())) + Text("padGhua", "GhuaPro"),
                 true);
    for (const IntintMapMsg& g : bagitem->gHuaProMsg) {
        const T_base_fighter_property* prop = PropertyOrLog(g.Key, "G");
        if (!prop) continue;
        AddCenterRow("[e74444]" + AttName(g.Key), "[e74444]+" + UIUtility::GetAttStrByData(prop, float(g.Value), false), false);
    }
}

// PRO holds up to three parts split by '|': base, G attributes, five elements. "1,100|5,20|9,30"
// gives the G row from 5,20, then the element row from 9,30, and last the base row from 1,100.
// Without a '|' the whole text is the base part.
void UIToolTipBase::PreHandleCommonPro(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__PreHandleCommonPro_BagItem_Void__Delegate", this, bagitem);
    const std::string& pro = bagitem->ItemConfig->PRO;
    const bool parted = pro.find('|') != std::string::npos;
    // The parts are views into the config row's text, so they are copied wherever a std::string is
    // handed on.
    const std::vector<std::string_view> parts = ui_utility::Split(pro, '|');
    std::string base = parted ? std::string(parts[0]) : pro;
    // A piece with its own G attributes already had them listed by SetGhuaPro, so the configured
    // ones are passed over; type 11000 shows both. The five elements part hangs on the same
    // condition.
    if (bagitem->gHuaProMsg.empty() || bagitem->ItemConfig->TYPE == 11000) {
        if (parted) {
            if (parts.size() > 1 && !parts[1].empty()) SetShowGproInfo(std::string(parts[1]));
            if (parts.size() > 2 && !parts[2].empty()) SetWuXingPro(std::string(parts[2]));
        }
    }
    // A text such as "|5,20" has no base part, and returning here avoids a title without rows.
    if (base.empty()) return;
    SetbasicAdditonAtt(base);
}

void UIToolTipBase::SetShowGproInfo(const std::string& pro) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetShowGproInfo_String_Void__Delegate", this, pro);
    // Counted before parsing, to pick the title key: "5,20;6,30" reads GhuaProPreName_2. Entries
    // left out below still count.
    const std::vector<std::string_view> pieces = ui_utility::Split(pro, ';');
    // Type 11000 gets the signet title, which doesn't depend on the number of entries.
    const bool signet = _currentBagItem && _currentBagItem->ItemConfig && _currentBagItem->ItemConfig->TYPE == 11000;
    AddCenterRow("", signet ? Text("padFuYin", "JiPinPro")
                            : Text("padGhua", "GhuaProPreName_" + std::to_string(pieces.size())) + Text("padGhua", "GhuaPro"),
                 true);
    for (const Entry& e : Entries(pro, "G text")) {
        const T_base_fighter_property* prop = Property(e.id);
        if (!prop) continue;  // ids without a property are not shown here
        const std::string value = UIUtility::GetAttStrByData(prop, float(ExtensionMethods::ToInt(e.value)), false);
        AddCenterRow("[e74444]" + AttName(e.id), "[e74444]+" + value, false);
    }
}

void UIToolTipBase::SetPlainAttRows(const std::string& titleKey, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetPlainAttRows_String_String_Void__Delegate", this, titleKey, text);
    AddCenterRow("", Text("ToopTip", titleKey), true);
    // The title key doubles as the section name in the log line for a malformed entry.
    for (const Entry& e : Entries(text, titleKey)) {
        std::string shown = e.value;
        // Kinds 1 and 2 are stored in tenths of a percent, so "25" is shown as +2.5%. Other kinds,
        // and ids without a property row, show the text as written: "100" becomes +100.
        if (const T_base_fighter_property* prop = Property(e.id); prop && (prop->IS_RATE == 1 || prop->IS_RATE == 2))
            shown = Tenths(ExtensionMethods::ToInt(e.value)) + "%";
        AddCenterRow(AttName(e.id), "+" + shown, false);
    }
}

// This and SetbasicAdditonAtt differ only in the title key; each keeps its own hook name while the
// rows come from SetPlainAttRows.
void UIToolTipBase::SetWuXingPro(const std::string& basicAttri) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetWuXingPro_String_Void__Delegate", this, basicAttri);
    SetPlainAttRows("WuXingAtt", basicAttri);
}

void UIToolTipBase::SetbasicAdditonAtt(const std::string& basicAttri) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetbasicAdditonAtt_String_Void__Delegate", this, basicAttri);
    SetPlainAttRows("BaseAtt", basicAttri);
}

void UIToolTipBase::SetAdditionPro(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetAdditionPro_BagItem_Void__Delegate", this, bagitem);
    AddCenterRow("", Text("ToopTip", "fujiashuxing"), true);
    // These values are printed as plain integers, without a property lookup, so no percent sign is
    // ever added here.
    for (const IntintMapMsg& a : bagitem->addProMapMsg) AddCenterRow(AttName(a.Key), "+" + std::to_string(a.Value), false);
}

void UIToolTipBase::SetAdditionProInterval(const BagItemPtr& bagitem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetAdditionProInterval_BagItem_Void__Delegate", this, bagitem);
    AddCenterRow("", Text("ToopTip", "fujiashuxing"), true);
    const auto* table = LoadConfigManager::ItemAddPro;
    const auto* group = table ? table->groupDict.Find(bagitem->ItemConfig->ADD_PRO_GROUP_ID) : nullptr;
    if (!group) return;
    // One row for each member of the group, showing its MAX without a plus sign, since this is a
    // limit and not a value the piece has.
    for (const T_base_item_add_pro* r : *group) AddCenterRow(AttName(r->PRO), std::to_string(r->MAX), false);
}

void UIToolTipBase::SetShengZhuangProShow() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetShengZhuangProShow_Void__Delegate", this);
    if (!_currentBagItem || !_currentBagItem->ItemConfig) return;
    const T_base_item& row = *_currentBagItem->ItemConfig;
    const auto* suits = LoadConfigManager::SuitContainer;
    const auto* tiers = suits ? suits->GetSuitAllPro(row.SUIT_ID) : nullptr;
    const TipServices& s = TipServices::Get();
    const int owned = s.suitOwnedCount ? s.suitOwnedCount(row.SUIT_ID, row.TYPE == 11000) : 0;
    // Pieces without a set leave here. The order of the tests matters: tiers is null whenever
    // suits is, so suits is dereferenced only when it exists.
    if (!tiers || tiers->empty() || !suits->dict.Get(row.SUIT_ID)) return;
    if (!template_ShengzhuangTitle || !template_Shengzhuang || !CenterPanelScrollView) {
        engine::LogError("item tip: no set templates for suit " + std::to_string(row.SUIT_ID));
        return;
    }
    // The loop keeps the last key, which the title shows as the full size of the set. This relies
    // on the tiers being iterated by rising need.
    int lastNeed = 0;
    for (const auto& [need, entries] : *tiers) lastNeed = need;
    // The copy is switched on explicitly, so the template itself may stay inactive.
    auto title = engine::Instantiate(template_ShengzhuangTitle->gameObject(), CenterPanelScrollView);
    title->SetActive(true);
    title->GetComponent<TipItem_lableTemp2>()->SetData(
        Text("suitEqpName", "suitId_" + std::to_string(row.SUIT_ID)),
        "[FFCC26][[68FF54]" + std::to_string(owned) + "[-]/" + std::to_string(lastNeed) + "][-]");
    // With tiers at 2, 4 and 6 pieces and 3 owned, the title reads 3/6, the first tier is drawn as
    // reached and the other two as not reached.
    for (const auto& [need, entries] : *tiers) {
        std::string names, values;
        for (const ConfigStringDataBase& e : entries) {
            // Index 1 is the attribute id, 2 the value and 3 a flag for the formatting, so shorter
            // entries can't be read.
            if (e.data.size() < 4) continue;
            const T_base_fighter_property* prop = PropertyOrLog(e.data[1], "set");
            if (!prop) continue;
            // Names and values are two columns of text that line up only by their line breaks.
            // Both must grow together, and a skipped entry must add to neither.
            if (!names.empty()) names += "\n", values += "\n";
            // The name is looked up by the property's TYPE, unlike the other sections, which use
            // the attribute id.
            names += Text("buildequip", "property_" + std::to_string(prop->TYPE));
            values += UIUtility::Format("+{0}", UIUtility::GetAttStrByData(prop, float(e.data[2]), e.data[3] != 0));
        }
        const bool reached = owned >= need;
        const std::string titleColour = reached ? "[68FF54]" : "[6D6D6D]";
        const std::string textColour = reached ? "[68FF54]" : "[FFEDBE]";
        auto tier = engine::Instantiate(template_Shengzhuang->gameObject(), CenterPanelScrollView);
        tier->SetActive(true);
        tier->GetComponent<TipItem_lableTemp>()->SetData(
            titleColour + UIUtility::Format(Text("ShengZhuang", "jianShu2"), need), textColour + names, textColour + values);
    }
}

void UIToolTipBase::SetSignetProShow() {
    // The signet section is the script layer's.
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetSignetProShow_Void__Delegate", this);
}

void UIToolTipBase::SetEqpUpLevelPro(const Com::Message::playerPosInfoMsg& posinfo, int pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetEqpUpLevelPro_playerPosInfoMsg_Int32_Void__Delegate", this, &posinfo, pos);
    TipServices::AttList list;
    if (const TipServices& s = TipServices::Get(); s.eqpUpLevelProData) s.eqpUpLevelProData(pos, posinfo.level(), list);
    // The list is refreshed even for a slot below level 1, so it never holds the data of an
    // earlier item; only the summing is skipped then.
    Fill(curExternList, list);
    if (posinfo.level() < 1) return;
    // No row is added here. The sums wait for SetStrengthenPro, which prints them.
    for (const auto& [id, value] : curExternList) AddGrowth(_tempValueProList, _tempPrecentProList, id, value, true, "upgrade");
}

void UIToolTipBase::SetStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetStrengthenPro_playerPosInfoMsg_Int32_Void__Delegate", this, &posinfo, pos);
    // An item marked IsNextLvEqp asks for the data one level up: a slot at 5 is shown with the
    // figures of 6.
    const int level = posinfo.stronglevel() + (_currentBagItem && _currentBagItem->IsNextLvEqp ? 1 : 0);
    TipServices::AttList pro, externPro, addPro;
    if (const TipServices& s = TipServices::Get(); s.currnPosStrengthenPro) s.currnPosStrengthenPro(pos, level, pro, externPro, addPro);
    // The first list holds ratios in thousandths of the piece's base attributes; the other two
    // hold growth that is added directly.
    Fill(_curnProList, pro);
    Fill(_curnExternProList, externPro);
    Fill(_curnAddProList, addPro);
    if (!_curnProList.empty() && _currentBagItem && _currentBagItem->ItemConfig) {
        const UIUtility::AttMap base = UIUtility::GetAtt(_currentBagItem->ItemConfig->PRO);
        for (const auto& [id, ratio] : _curnProList) {
            const float* b = base.Find(id);
            const float value = b ? *b : 0.0f;
            // A base of 500 with ratio 120 adds 500 / 1000 * 120 = 60, with fractions cut off. The
            // result goes to the plain sums whatever the attribute's kind, and an id missing from
            // the base attributes adds 0.
            Add(_tempValueProList, id, int(value / 1000.0f * float(ratio)));
        }
    }
    // Kind 2 values are taken whole in this list but divided by ten in the next: 25 adds 25 here
    // and 2 there.
    for (const auto& [id, value] : _curnExternProList)
        AddGrowth(_tempValueProList, _tempPrecentProList, id, value, false, "strengthen");
    for (const auto& [id, value] : _curnAddProList)
        AddGrowth(_tempValueProList, _tempPrecentProList, id, value, true, "strengthen bonus");
    // The sums include the upgrade part, so the section can appear for a slot that is upgraded but
    // not strengthened. Percent rows come first.
    if (_tempValueProList.empty() && _tempPrecentProList.empty()) return;
    AddCenterRow("", Text("ToopTip", "RepeatAtt"), true);
    for (const auto& [id, sum] : _tempPrecentProList) AddCenterRow(AttName(id), "+" + std::to_string(sum) + "%", false);
    for (const auto& [id, sum] : _tempValueProList) AddCenterRow(AttName(id), "+" + std::to_string(sum), false);
}

void UIToolTipBase::SetInlayPro(const Com::Message::playerPosInfoMsg& posinfo, int pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetInlayPro_playerPosInfoMsg_Int32_Void__Delegate", this, &posinfo, pos);
    const std::string& beset = posinfo.beset();
    // A slot without gem data shows no section at all, not four locked holes.
    if (beset.empty()) return;
    AddCenterRow("", Text("ToopTip", "InlayAtt"), true);
    const std::vector<std::string_view> entries = ui_utility::Split(beset, ';');
    // This is the quality of the equipment piece; it colours the gem names below, and is 0 when
    // there is no current item config.
    const int quality = _currentBagItem && _currentBagItem->ItemConfig ? _currentBagItem->ItemConfig->QUALITY : 0;
    // Four rows are made regardless of the number of entries. Each starts as a locked hole, and
    // every early continue leaves it so. "0,0,1;1201,3,1" gives an open hole, then gem 1201 if the
    // item table has it, then two locked ones.
    for (size_t i = 0; i < 4; ++i) {
        engine::Ref<UIToolTipBase_lable> row = AddCenterRow(Text("ToopTip", "NoHole"), "", false, true);
        if (!row) continue;
        row->SetInlayIcon(nullptr, UIToolTipBase_lable::kHoleLocked);
        if (i >= entries.size()) continue;
        const std::vector<std::string_view> f = ui_utility::Split(entries[i], ',');
        // Three fields are required although only the first two are read: the gem id and the key
        // into the cuiqu table.
        if (f.size() < 3) continue;
        const int gemId = ExtensionMethods::ToInt(f[0]);
        // Id 0 marks a hole that is open but empty, as opposed to a missing entry, which stays
        // locked.
        if (gemId == 0) {
            row->SetData(Text("ToopTip", "NotInlay"), "", "", true, false, false);
            row->SetInlayIcon(nullptr, UIToolTipBase_lable::kHoleOpen);
            continue;
        }
        const T_base_item* gem = LoadConfigManager::GetItemBaseConfig(std::to_string(gemId));
        if (!gem) continue;
        const std::string name = UIUtility::GetItemTipsColorbyQual(quality) + Text("ItemName", std::to_string(gem->ITEM_ID));
        const auto* cuiqu = LoadConfigManager::StoneCuiQuContainer;
        const T_base_stone_cuiqu* level = cuiqu ? cuiqu->dict.Get(ExtensionMethods::ToInt(f[1])) : nullptr;
        // Without a cuiqu row the middle text is empty and the gem is still shown.
        const std::string middle = level ? "[e74444]" + Text("ToopTip", "CuiQu_" + std::to_string(level->LEVEL)) : "";
        row->SetData(name, middle, "", true, false, false);
        row->SetInlayIcon(gem, UIToolTipBase_lable::kHoleGem);
    }
}

void UIToolTipBase::SetSuccinctPro(const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetSuccinctPro_playerPosInfoMsg_Void__Delegate", this, &posinfo);
    // Tested before the title, so a slot that was never refined adds nothing.
    if (posinfo.succinctpro_size() == 0) return;
    AddCenterRow("", Text("ToopTip", "LianHuaAtt"), true);
    for (const Com::Message::SuccinctProMsg& r : posinfo.succinctpro()) {
        // The colour comes from the language table by the entry's colour id and is put before both
        // name and value, so each refined attribute can have its own.
        const std::string colour = Text("EquipSuccinct", "color_" + std::to_string(r.colorid()));
        const T_base_fighter_property* prop = PropertyOrLog(r.pro(), "refine");
        if (!prop) continue;
        AddCenterRow(colour + AttName(r.pro()), colour + "+" + UIUtility::GetAttStrByData(prop, float(r.value()), false), false);
    }
}
