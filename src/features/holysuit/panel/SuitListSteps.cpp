/*
 * Does the part of the suit list that needs the config tables, engine objects or the log, on
 * behalf of the view templates in the header. Building runs from ForEachListedType through the
 * view's crateContainer to NewGroup, with BonusRows collecting the bonus labels afterwards.
 * Choosing a suit leads to FillBonusRows and then Reposition, since the table has to be laid out
 * after rows change. No state is kept here: groups, cells, rows and the text buffer belong to the
 * view and come in as arguments.
 */
#include "features/holysuit/panel/SuitListSteps.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/equip/EquipConst.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "world/effects/audio/AudioManager.h"

namespace {

// go must be non-null. A child that is not found gives an empty label instead of an error, so
// users of the result test it first.
engine::Ref<UILabel> ChildLabel(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::Transform> t = go->transform()->FindDeep(name);
    return t ? t->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
}

}  // namespace

void SuitListSteps::ForEachListedType(
    const SuitListKind& kind, const std::function<void(int32_t, const std::vector<const T_base_suit*>&)>& make) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__ForEachListedType_Object_Action_Void__Delegate", nullptr, &kind, make);
    const auto* suits = LoadConfigManager::SuitContainer;
    if (!suits) {
        engine::LogErrorF("{}: no suit table, no suit groups", kind.who);
        return;
    }
    // The loop follows the table, not kind.suitTypes, so the table decides the order of the
    // groups, and a listed type without table rows gets no group.
    for (const auto& [type, rows] : suits->dictType)
        if (std::find(kind.suitTypes.begin(), kind.suitTypes.end(), type) != kind.suitTypes.end()) make(type, rows);
}

engine::Ref<SzToggleContainer> SuitListSteps::NewGroup(const engine::Ref<SzToggleContainer>& templ,
                                                       const engine::Ref<engine::GameObject>& parent, int32_t type,
                                                       const std::vector<const T_base_suit*>& rows, const char* who) {
    CORV_HOTFIX_HOOK(engine::Ref<SzToggleContainer>,
                     "__SuitListSteps__NewGroup_Object_GameObject_Int32_List_String_Object__Delegate", nullptr, templ,
                     parent, type, rows, who);
    if (!templ || !parent) {
        engine::LogErrorF("{}: no suit group template or group parent, no group made", who);
        return {};
    }
    engine::Ref<SzToggleContainer> group = engine::Instantiate(templ, parent->transform());
    if (!group) return {};
    engine::Ref<engine::GameObject> go = group->gameObject();
    // Position and scale are reset relative to the new parent, so the group does not depend on
    // where the template stood.
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::one());
    // This hands over the address of the caller's list, not a copy, so that list has to outlive
    // any use the group makes of it. It is set before SetActive, so the group has its data when it
    // is switched on.
    group->SetData(type, &rows);
    go->SetActive(true);
    return group;
}

std::vector<SuitProData> SuitListSteps::BonusRows(const std::vector<engine::Ref<engine::GameObject>>& rows) {
    CORV_HOTFIX_HOOK(std::vector<SuitProData>, "__SuitListSteps__BonusRows_List_List__Delegate", nullptr, rows);
    std::vector<SuitProData> out;
    // Empty entries are dropped, so the result can be shorter than rows and its indices can shift.
    // A row lacking one of the labels is still kept.
    for (const auto& go : rows)
        if (go) out.push_back({go, ChildLabel(go, "ProTitleName"), ChildLabel(go, "ProLab")});
    return out;
}

void SuitListSteps::OnClickLeft(const engine::Ref<SzToggleContainer>& group, const engine::Ref<UITweener>& tween) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__OnClickLeft_Object_Object_Void__Delegate", nullptr, group, tween);
    if (!group || !tween) return;
    // Only a vertical scale of exactly 1 counts as open. A group clicked halfway, at 0.4 say,
    // therefore plays forward, and the arrow follows the chosen direction at once rather than the
    // end of the tween.
    if (tween->gameObject()->transform()->localScale().y != 1.0f) {
        tween->PlayForward();
        group->SetArrow(true);
    } else {
        tween->PlayReverse();
        group->SetArrow(false);
    }
}

void SuitListSteps::UpdateRed(const std::vector<engine::Ref<SzToggleContainer>>& groups) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__UpdateRed_List_Void__Delegate", nullptr, groups);
    for (const auto& group : groups)
        if (group) group->UpdateRed();
}

void SuitListSteps::MapCells(Cells& map, const std::vector<engine::Ref<GuiBagItem>>& cells,
                             std::span<const int32_t> layout) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__MapCells_List_List_List_Void__Delegate", nullptr, map, cells, layout);
    // The shorter list sets the limit: with 8 cells and 6 layout entries, the last 2 cells stay
    // unmapped.
    for (size_t i = 0; i < cells.size() && i < layout.size(); ++i) map.TryAdd(layout[i], cells[i]);
}

void SuitListSteps::ShowPieces(
    const Cells& cells, int32_t suitId,
    const std::function<void(GuiBagItem& cell, int32_t pos, const T_base_item* piece)>& show) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__ShowPieces_List_Int32_Action_Void__Delegate", nullptr, cells, suitId,
                     show);
    const auto* suits = LoadConfigManager::SuitContainer;
    const std::vector<int32_t>* ids = suits ? suits->GetSuitAllEqpId(suitId) : nullptr;
    if (!ids || ids->empty()) return;
    const auto* items = LoadConfigManager::ItemContainer;
    for (const auto& [pos, cell] : cells) {
        if (!cell) continue;
        const T_base_item* piece = nullptr;
        // The ids are scanned anew for each cell and the first match wins. If the pieces go to
        // slots 3, 5 and 3, cell 3 gets the first piece, cell 5 the second, and a cell for slot 7
        // gets null. Ids without an item row are passed over.
        for (int32_t id : *ids) {
            const T_base_item* cof = items ? items->dict.Get(config::DecKey(id)) : nullptr;
            if (cof && EquipConst::GetSuitEquipSvrPosBySubType(cof->SUB_TYPE) == pos) {
                piece = cof;
                break;
            }
        }
        // Also called with a null piece, so that the view can redraw a cell that has nothing to
        // show for this suit.
        show(*cell, pos, piece);
    }
}

// Each piece count in the bonus map takes one row, in map order. text is a buffer lent by the
// caller: it is cleared for each bonus and holds the last one's lines afterwards.
void SuitListSteps::FillBonusRows(const std::vector<SuitProData>& rows, std::string& text, int32_t suitId,
                                  int32_t worn, const char* who) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__FillBonusRows_List_String_Int32_Int32_String_Void__Delegate", nullptr,
                     rows, text, suitId, worn, who);
    const auto* suits = LoadConfigManager::SuitContainer;
    const auto* bonuses = suits ? suits->GetSuitAllPro(suitId) : nullptr;
    if (!bonuses || bonuses->empty()) return;
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    size_t r = 0;
    for (const auto& [count, entries] : *bonuses) {
        // Bonuses beyond the available rows are not shown.
        if (r >= rows.size()) break;
        text.clear();
        bool first = true;
        for (const ConfigStringDataBase& g : entries) {
            // count, attribute, value, rate flag
            if (g.data.size() < 4) {
                engine::LogWarningF("{}: a bonus of suit {} is no count, attribute, value and flag, left out", who,
                                    suitId);
                continue;
            }
            const T_base_fighter_property* prop = props ? props->dict.Get(config::DecKey(g.data[1])) : nullptr;
            if (!prop) {
                engine::LogWarningF("{}: suit {} attribute {} has no fighter-property row, left out", who, suitId,
                                    g.data[1]);
                continue;
            }
            // The break goes in front of every line but the first one accepted. As first changes
            // only after both checks above, a skipped entry leaves no blank line.
            if (!first) text += "\n";
            first = false;
            text += common::GameTexts::Language("buildequip", "property_" + std::to_string(prop->TYPE));
            text += "+" + UIUtility::GetAttStrByData(prop, float(g.data[2]), g.data[3] != 0);
        }
        // With 3 pieces worn and bonuses at 2, 4 and 6, the first is reached (3 < 2 is false) and
        // the other two are short. Reached rows use one colour for title and text, short rows use
        // two.
        const bool shortOf = worn < count;
        const std::string title(shortOf ? UIConst::Font_C16 : UIConst::Font_C7);
        const std::string colour(shortOf ? UIConst::Font_C21 : UIConst::Font_C7);
        // The row is taken even if every entry was left out, which then shows a title above an
        // empty text. This keeps row indices in step with the bonus count used below.
        const SuitProData& row = rows[r++];
        if (row.ProTitleName)
            row.ProTitleName->SetText(
                title + common::StringFormat::Format(common::GameTexts::Language("ShengZhuang", "jianShu"), count));
        if (row.ProLab) row.ProLab->SetText(colour + text);
        SetActive(row.gameObj, true);
    }
    // Hides rows left over from a suit with more bonuses: 3 bonuses and 5 rows hide indices 3 and
    // 4. With more bonuses than rows the loop does not run.
    for (size_t i = bonuses->Count(); i < rows.size(); ++i) SetActive(rows[i].gameObj, false);
}

void SuitListSteps::NoHeader(const SuitListKind& kind) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__NoHeader_Object_Void__Delegate", nullptr, &kind);
    engine::LogErrorF("{}: the first suit group has no header toggle", kind.who);
}

// The header only forward-declares UITable, so its template steps reach the table through this
// call.
void SuitListSteps::Reposition(const engine::Ref<UITable>& table) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__Reposition_Object_Void__Delegate", nullptr, table);
    if (table) table->Reposition();
}

void SuitListSteps::ClickSound() {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__ClickSound_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// The tween is looked up on the group's LineParent, and the result may be empty.
// LeftOptionValueChanged then only skips the animation, while OnClickLeft does nothing.
engine::Ref<UITweener> SuitListSteps::GroupTween(const SzToggleContainer& group) {
    CORV_HOTFIX_HOOK(engine::Ref<UITweener>, "__SuitListSteps__GroupTween_Object_Object__Delegate", nullptr, &group);
    return group.LineParent ? group.LineParent->GetComponent<UITweener>() : engine::Ref<UITweener>();
}

// Accepts an empty reference, so the templates can pass view fields without testing them.
void SuitListSteps::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    CORV_HOTFIX_HOOK(void, "__SuitListSteps__SetActive_GameObject_Boolean_Void__Delegate", nullptr, go, on);
    if (go) go->SetActive(on);
}
