#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_title_requirement.h"
#include "engine/Log.h"

using Container = T_base_title_requirementContainer;

void Container::OnRow(const T_base_title_requirement& row) { CheckRankTitleData(row); }

void Container::CheckRankTitleData(const T_base_title_requirement& requirement) {
    // NEED_PAR: the second part of the first entry is the lowest rank, that of the second entry
    // the highest; a missing part leaves 0 and ends the reading, so a first entry without its
    // rank never yields a range from 0 up to the second entry's.
    RankTitle title;
    title.titleId = requirement.TITLE_ID;
    auto entries = config::SplitKeep(requirement.NEED_PAR, ';');
    int32_t* ranks[] = {&title.MinRank, &title.MaxRank};
    for (size_t entry = 0; entry < 2 && entry < entries.size(); ++entry) {
        auto parts = config::SplitKeep(entries[entry], ',');
        if (parts.size() < 2) break;
        *ranks[entry] = ExtensionMethods::ToInt(parts[1]);
    }
    RankTitleData.GetOrAdd(requirement.RANK_TYPE).push_back(title);
}

const T_base_title_requirement* Container::GetSuitData(int32_t titleid) const {
    for (auto [key, row] : dict)
        if (row->TITLE_ID == titleid) return row;
    return nullptr;
}

const Container::ConditionMap& Container::GetMarryActContidion() const {
    if (MarryActContidion && !MarryActContidion->empty()) return *MarryActContidion;
    ConditionMap built;
    if (const T_base_titleContainer* titles = LoadConfigManager::TitleContainer) {
        for (const T_base_title* title : titles->GetMarryList()) {
            const T_base_title_requirement* requirement = GetSuitData(title->TITLE_ID);
            if (!requirement) {
                // Every marriage title still gets its entry, with no conditions.
                engine::LogError(fmt::format("t_base_title_requirement: marriage title {} has no requirement row",
                                             title->TITLE_ID));
            }
            Conditions conditions =
                requirement ? config::ConfigTextForms::TextForm(requirement->NEED_PAR) : Conditions();
            // A title listed twice keeps its first conditions rather than failing every lookup.
            if (!built.TryAdd(title->TITLE_ID, std::move(conditions)))
                engine::LogError(fmt::format("t_base_title: marriage title {} is listed twice", title->TITLE_ID));
        }
    }
    MarryActContidion = std::move(built);
    return *MarryActContidion;
}

int32_t Container::GetRankTitleId(int32_t RankType, int32_t Rank) const {
    const std::vector<RankTitle>* titles = RankTitleData.Find(RankType);
    if (!titles) return 0;
    for (const RankTitle& t : *titles)
        if (t.MinRank <= Rank && Rank <= t.MaxRank) return t.titleId;
    return 0;
}
