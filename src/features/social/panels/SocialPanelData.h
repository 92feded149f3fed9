#pragma once
// The social panel's reads of the relation data object.
#include "features/social/SocialData.h"
#include "ui/PadDataManager.h"

namespace socialpanel {

inline SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

// A copy of the list of selector kind (the records themselves are shared); empty for a kind
// without a list.
inline BuddyList List(SocialData& social, int kind) {
    BuddyList* list = social.getBuddyList(kind);
    return list ? *list : BuddyList();
}

}  // namespace socialpanel
