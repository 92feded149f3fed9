#include <set>

#include <fmt/format.h>

#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_partner_pro.h"
#include "engine/Log.h"

namespace {

using Container = T_base_partner_proContainer;
constexpr int32_t kAttributeBase = 1000;

// Rows whose pair is already in the map are logged and left out: the first row of a pair keeps
// its texts, as dict keeps its row. A repeated pair does not stop the table's build on purpose:
// one broken row must not keep the client from starting.
template <class Parse>
void BuildByPair(const std::vector<T_base_partner_pro>& rows, Container::TextsByLevel& out, const char* what,
                 Parse parse) {
    Container::TextsByLevel built;
    std::set<std::pair<int32_t, int32_t>> seen;  // pairs met, kept or not
    for (const T_base_partner_pro& row : rows) {
        auto& levels = built.GetOrAdd(row.PARTNER_ID);
        if (!seen.emplace(row.PARTNER_ID, row.LEVEL).second) {
            engine::LogErrorF("t_base_partner_pro: partner {} level {} repeated; the first row's {} kept", row.PARTNER_ID,
                              row.LEVEL, what);
            continue;
        }
        std::optional<Container::Texts> texts = parse(row);
        if (texts) levels.TryAdd(row.LEVEL, std::move(*texts));
    }
    out = std::move(built);
}

// PARTNER_PRO: whole numbers; a 1 ends its entry, the first value is raised into the attribute
// range. A row with a value that is not a whole number is logged and left out (deliberately not
// an error that stops the build: that level merely shows no bonus).
std::optional<Container::Texts> PartnerPros(const T_base_partner_pro& row) {
    Container::Texts out;
    std::vector<std::string> parts;
    for (const std::string& entry : config::SplitKeep(row.PARTNER_PRO, ';')) {
        config::SplitKeep(entry, ',', parts);
        ConfigStringDataBase d(static_cast<int32_t>(parts.size()), true);
        for (size_t i = 0; i < parts.size(); ++i) {
            std::optional<int32_t> v = common::NumberFormat::ParseInt32(parts[i]);
            if (!v) {
                engine::LogErrorF("t_base_partner_pro: partner {} level {}: PARTNER_PRO \"{}\" holds \"{}\", not a whole "
                                  "number; the row is left out",
                                  row.PARTNER_ID, row.LEVEL, row.PARTNER_PRO, parts[i]);
                return std::nullopt;
            }
            if (*v == 1) break;
            int32_t value = i == 0 ? static_cast<int32_t>(static_cast<uint32_t>(*v) + kAttributeBase) : *v;
            d.dataStr.push_back(std::to_string(value));
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

void Container::OnRow(const T_base_partner_pro& row) { AddToDict(row); }

void Container::AddToDict(const T_base_partner_pro& data) { dict.GetOrAdd(data.PARTNER_ID).TryAdd(data.LEVEL, &data); }

const Container::TextsByLevel& Container::GetAllPros() const {
    if (pros.empty())
        BuildByPair(list, pros, "PRO", [](const T_base_partner_pro& r) {
            return std::optional(config::ConfigTextForms::TextForm(r.PRO));
        });
    return pros;
}

const Container::TextsByLevel& Container::GetAllPartnerPros() const {
    if (partner_pros.empty()) BuildByPair(list, partner_pros, "PARTNER_PRO", PartnerPros);
    return partner_pros;
}

const Container::TextsByLevel& Container::GetAllCostItem() const {
    if (costItem.empty())
        BuildByPair(list, costItem, "COST_ITEM", [](const T_base_partner_pro& r) {
            return std::optional(config::ConfigTextForms::TextForm(r.COST_ITEM));
        });
    return costItem;
}

const Container::Texts* Container::Lookup(const TextsByLevel& map, int32_t level, int32_t id) {
    const auto* levels = map.Find(id);
    return levels ? levels->Find(level) : nullptr;
}

const T_base_partner_pro* Container::GetPartnerUp(int32_t partnerID, int32_t level) const {
    for (const T_base_partner_pro& row : list)
        if (row.PARTNER_ID == partnerID && row.LEVEL == level) return &row;
    return nullptr;
}

std::string Container::GetNextCanLearnSkillId(int32_t level, int32_t id, int32_t& learnLevel) const {
    learnLevel = 0;
    const LevelRows* levels = dict.Find(id);
    if (!levels) return {};
    for (const auto& [lv, row] : *levels) {
        if (lv <= level || row->LEARN_SKILL.empty()) continue;
        learnLevel = lv;
        return row->LEARN_SKILL.substr(0, row->LEARN_SKILL.find(','));
    }
    return {};
}
