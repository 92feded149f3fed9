#include "common/Messenger.h"

std::unordered_map<std::string, common::ChainPtr>& Messenger::Table() {
    static std::unordered_map<std::string, common::ChainPtr> table;
    return table;
}
