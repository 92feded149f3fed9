#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_decompose.h"

void T_base_decomposeContainer::OnRow(const T_base_decompose& row) {
    std::vector<ConfigStringDataBase> targets;
    for (const std::string& entry : config::SplitKeep(row.TARGET_ITEM, ';')) {
        std::vector<std::string> values = config::SplitKeep(entry, ',');
        if (values.size() < 2)
            config::ThrowRowError(list.size(), fmt::format("TARGET_ITEM entry \"{}\" lacks a second value", entry).c_str());
        ConfigStringDataBase g(2, true);
        g.dataStr = {values[0], values[1]};
        targets.push_back(std::move(g));
    }
    targetItemStrList.Set(row.DECOMPOSE_ID, std::move(targets));
    std::vector<std::string> first = config::SplitKeep(config::SplitKeep(row.COST_ITEM, ';')[0], ',');
    Items.Set(row.DECOMPOSE_ID, ExtensionMethods::ToInt(first[0]));
}

std::vector<int32_t> T_base_decomposeContainer::GetItemList(std::string_view str) {
    std::vector<int32_t> out;
    for (const std::string& entry : config::SplitKeep(str, ';'))
        out.push_back(ExtensionMethods::ToInt(config::SplitKeep(entry, ',')[0]));
    return out;
}

const T_base_decompose* T_base_decomposeContainer::GetDecomposeItem(int32_t tpid) const {
    for (const auto& [id, item] : Items)
        if (item == tpid) return dict.Get(config::DecKey(id));
    return nullptr;
}

const std::vector<ConfigStringDataBase>* T_base_decomposeContainer::GetDecomposeItemConfig(int32_t decomposeId) const {
    return targetItemStrList.Find(decomposeId);
}
