#pragma once
// The social panel's reads of the relation data object: its lists as shared records (a row
// keeps the very record the list holds) and the time of the last stored line with a player.
#include <memory>
#include <type_traits>
#include <vector>

#include "features/social/SocialData.h"
#include "ui/PadDataManager.h"

namespace socialpanel {

inline SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

// The records of list kind `kind` (empty for a kind without a list).
inline std::vector<std::shared_ptr<msg_buddy>> List(SocialData& social, int kind) {
    std::vector<std::shared_ptr<msg_buddy>> out;
    auto* list = social.getBuddyList(kind);
    if (!list) return out;
    out.reserve(list->size());
    for (auto& entry : *list) {
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, msg_buddy>)
            out.push_back(std::make_shared<msg_buddy>(entry));
        else
            out.push_back(entry);
    }
    return out;
}

inline int64_t SaveChatTime(SocialData& social, int id) { return int64_t(social.GetSaveChatTime(id)); }

}  // namespace socialpanel
