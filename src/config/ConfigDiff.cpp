#include "config/ConfigDiff.h"

#include <fmt/core.h>

#include "common/NumberFormat.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"

namespace {

// The record's kept fields as name -> text.
std::vector<std::pair<std::string, std::string>> Properties(const T_base_item& row) {
    ByteArray b;
    config::WriteRecord(b, T_base_item::Desc(), &row);
    b.SetPosition(0);
    auto texts = config::ReadRowTexts(b, T_base_item::Desc());
    std::vector<std::pair<std::string, std::string>> out;
    const auto& d = T_base_item::Desc();
    for (uint32_t i = 0; i < d.fieldCount; ++i) {
        auto k = d.fields[i].kind;
        if (k == config::FieldKind::SkipInt || k == config::FieldKind::SkipString) continue;
        out.emplace_back(d.fields[i].name, texts[i]);
    }
    return out;
}

}  // namespace

std::string CheckDiffRes::Result::Text() const {
    std::string s = " ==========res对比结果========\n ============= 缺失的列表=========== \n";
    for (auto& l : missingLines) s += l;
    s += "\n ============= 不一样的字段 ========== \n";
    for (auto& l : diffLines) s += l;
    s += "\n";
    return s;
}

CheckDiffRes::Result CheckDiffRes::Compare(std::span<const uint8_t> local, std::span<const uint8_t> old) {
    ByteArray a = ByteArray::View(local), b = ByteArray::View(old);
    T_base_itemContainer first(a), second(b);
    engine::LogError(fmt::format("local {}", first.list.size()));
    engine::LogError(fmt::format("old{}", second.list.size()));
    // The larger table (the second when both hold as many items) against the smaller.
    const T_base_itemContainer& more = first.list.size() > second.list.size() ? first : second;
    const T_base_itemContainer& less = &more == &first ? second : first;
    Result r;
    for (const auto& [key, row] : more.dict) {
        const T_base_item* other = less.dict.Get(key);
        if (!other) {
            r.missing.push_back(common::NumberFormat::ParseInt32(key).value_or(0));
            continue;
        }
        auto pm = Properties(*row), pl = Properties(*other);
        for (size_t i = 0; i < pm.size(); ++i) {
            if (pm[i].second != pl[i].second) {
                r.diffLines.push_back(fmt::format("key={} 的  {} 字段 配置不一样 more={} less={} \n ", key, pm[i].first,
                                                  pm[i].second, pl[i].second));
            }
        }
    }
    for (int32_t k : r.missing) r.missingLines.push_back(fmt::format("key ={} 的列表不存在  \n", k));
    std::string missing, diffs;
    for (auto& l : r.missingLines) missing += l;
    for (auto& l : r.diffLines) diffs += l;
    engine::LogError(" ==========res对比结果========");
    engine::LogError(" ============= 缺失的列表=========== \n" + missing);
    engine::LogError(" ============= 不一样的字段 ========== \n" + diffs);
    return r;
}
