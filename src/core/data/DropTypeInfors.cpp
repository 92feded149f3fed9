/*
 * Parses the drop-kind text into allDropInfos, splitting it into entries and each entry into three
 * parts.
 */
#include "core/data/DropTypeInfors.h"

#include <vector>

#include "common/NumberFormat.h"
#include "config/TextPieces.h"

DropTypeInfors::DropTypeInfors(std::string_view content) {
    if (content.empty()) return;
    for (const std::string& entry : config::SplitKeep(content, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = config::SplitKeep(entry, ',');
        if (parts.size() != 3) continue;
        const auto type = common::NumberFormat::ParseInt32(parts[0]);
        const auto model = common::NumberFormat::ParseInt32(parts[1]);
        // Set overwrites: "1,100,a;1,200,b" leaves type 1 with model 200 and sound b.
        if (type && model) allDropInfos.Set(*type, DropInfo(*model, parts[2]));
    }
}
