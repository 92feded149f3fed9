#pragma once
// What each object of a name shows of its own in a screen dump: the lines right below "NAME/",
// one level deeper, up to its first child; one entry per object of that name, in dump order.
#include <string>
#include <vector>

namespace dumplines {

inline std::vector<std::string> OwnLines(const std::string& dump, const std::string& name) {
    std::vector<std::string> out;
    const std::string head = " " + name + "/\n";
    for (size_t at = dump.find(head); at != std::string::npos; at = dump.find(head, at + 1)) {
        const size_t line = dump.rfind('\n', at) + 1;
        const std::string indent = dump.substr(line, at + 1 - line) + "  - ";
        std::string own;
        for (size_t i = at + head.size(); i < dump.size() && dump.compare(i, indent.size(), indent) == 0;) {
            const size_t end = dump.find('\n', i);
            own += dump.substr(i, end - i) + "\n";
            i = end + 1;
        }
        out.push_back(own);
    }
    return out;
}

}  // namespace dumplines
