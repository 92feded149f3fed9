/*
 * Turns item ids, levels and a player's facade properties into the ids needed to display a
 * character. The single lookups read one table row and give 0 when the table or the row is absent.
 * The property readers first walk the whole list and resolve the glove only afterwards, because
 * its id and its levels come in separate properties that may stand in either order. For the glove,
 * a callback set by another feature takes precedence over the forge table read here.
 */
#include "config/LoadConfigHelper.h"

#include <vector>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_wing_show.h"
#include "hotfix/Hook.h"

namespace {

// Scans the list because a row is named by glove id and level together; the first match in table
// order is returned.
const T_base_quantao_forge* GloveForgeRow(int32_t id, int32_t level) {
    if (!LoadConfigManager::GloveForgeContainer) return nullptr;
    for (const auto& r : LoadConfigManager::GloveForgeContainer->list)
        if (r.QT_ID == id && r.LEVEL == level) return &r;
    return nullptr;
}

const T_base_tail* TailRow(int32_t level) {
    return LoadConfigManager::TailContainer ? LoadConfigManager::TailContainer->dict.Get(level) : nullptr;
}

}  // namespace

int32_t LoadConfigHelper::GetItemStyleByItemID(int32_t itemId) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigHelper__GetItemStyleByItemID_Int32_Int32__Delegate", nullptr, itemId);
    // Id 0 gives style 0 at once, without a table lookup.
    if (itemId == 0) return 0;
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId));
    return item ? item->STYLE : 0;
}

int32_t LoadConfigHelper::GetModleByITailLevel(int32_t tailLevel) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigHelper__GetModleByITailLevel_Int32_Int32__Delegate", nullptr, tailLevel);
    const T_base_tail* r = TailRow(tailLevel);
    return r ? r->MODEL_ID : 0;
}

int32_t LoadConfigHelper::GetModelIDbyGloveLevel(int32_t id, int32_t level) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigHelper__GetModelIDbyGloveLevel_Int32_Int32_Int32__Delegate", nullptr, id, level);
    const T_base_quantao_forge* r = GloveForgeRow(id, level);
    return r ? r->RIGHT_MODEL : 0;
}

int32_t LoadConfigHelper::GetModelIByItemid(int32_t itemid) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigHelper__GetModelIByItemid_Int32_Int32__Delegate", nullptr, itemid);
    if (!LoadConfigManager::WingShowContainer) return 0;
    for (const auto& r : LoadConfigManager::WingShowContainer->list)
        if (r.ID == itemid) return r.MODEL_ID;
    return 0;
}

void LoadConfigHelper::GetItemIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid,
                                                int32_t& tailid) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigHelper__GetItemIDByRepeatedField_List_Int32_Int32_Void__Delegate", nullptr,
                     data, gloveid, tailid);
    // Both outputs are cleared first, so a property that is absent or finds no row leaves 0 and
    // not the caller's old value.
    gloveid = tailid = 0;
    int32_t glove = 0;
    std::vector<std::string> levels;
    bool haveLevels = false;
    for (const FacadeProperty& p : data) {
        if (p.Key == kQtDress) glove = p.Value;
        else if (p.Key == kQtForge) {
            // A later forge property replaces the levels of an earlier one.
            levels = config::SplitKeep(p.StrValue, ',');
            haveLevels = true;
        } else if (p.Key == kTailLevel) {
            if (const T_base_tail* t = TailRow(p.Value)) tailid = t->TAIL_ITEMID;
        }
    }
    if (glove != 0 && haveLevels) {
        // The glove id is a 1-based position in the level list: glove 2 with "5,7,9" reads level
        // 7. A glove beyond the list, such as 4 here, is still looked up, with level 0.
        int32_t level = (glove >= 1 && static_cast<size_t>(glove) <= levels.size()) ? ExtensionMethods::ToInt(levels[glove - 1]) : 0;
        const T_base_quantao_forge* r =
            RemotePlayerForgeData ? RemotePlayerForgeData(glove, level) : GloveForgeRow(glove, level);
        if (r) gloveid = r->SHOW_ITEM;
    }
}

void LoadConfigHelper::GetModelIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid,
                                                 int32_t& tailid) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigHelper__GetModelIDByRepeatedField_List_Int32_Int32_Void__Delegate", nullptr,
                     data, gloveid, tailid);
    // The wing id is computed and dropped, so both overloads share one reading of the properties.
    int32_t wing = 0;
    GetModelIDByRepeatedField(data, gloveid, tailid, wing);
}

void LoadConfigHelper::GetModelIDByRepeatedField(std::span<const FacadeProperty> data, int32_t& gloveid,
                                                 int32_t& tailid, int32_t& wingid) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigHelper__GetModelIDByRepeatedField_List_Int32_Int32_Int32_Void__Delegate",
                     nullptr, data, gloveid, tailid, wingid);
    gloveid = tailid = wingid = 0;
    int32_t glove = 0;
    int32_t levels[3] = {0, 0, 0};
    for (const FacadeProperty& p : data) {
        if (p.Key == kQtDress) glove = p.Value;
        else if (p.Key == kQtForge) {
            auto parts = config::SplitKeep(p.StrValue, ',');
            // Only a text of exactly three pieces is taken; with "5,7" the levels stay as they
            // were, 0 at first.
            if (parts.size() == 3)
                for (int i = 0; i < 3; ++i) levels[i] = ExtensionMethods::ToInt(parts[i]);
        } else if (p.Key == kTailLevel) {
            if (const T_base_tail* t = TailRow(p.Value)) tailid = t->MODEL_ID;
        } else if (p.Key == kWingDress) {
            // The wing property's value is passed on as it is, with no lookup in the wing table.
            wingid = p.Value;
        }
    }
    // The range check also guards the index into the three levels. Unlike
    // GetItemIDByRepeatedField, a glove without a forge property is still looked up, with level 0.
    if (glove >= 1 && glove <= 3)
        gloveid = EquipRightModelID ? EquipRightModelID(glove, levels[glove - 1])
                                    : GetModelIDbyGloveLevel(glove, levels[glove - 1]);
}
