/*
 * Answers the lit-or-not questions by looking up config star levels in the server's lists of lit
 * ones. The three chart checks stop at the first star or step that is not lit, and all of the list
 * lookups end in one helper that treats a null list as empty. Whether a star can be opened is
 * passed on to the transfer data object.
 */
#include "features/transfer/TransferExtralMethed.h"

#include <algorithm>

#include "hotfix/Hook.h"

namespace {
// A linear search, so the server list needs no particular order and duplicates in it do no harm.
bool Holds(const std::vector<int32_t>* list, int32_t v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
}  // namespace

bool TransferExtralMethed::CheckCanOpen(const TranferStarData& star) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckCanOpen_Object_Boolean__Delegate", nullptr, &star);
    return Pad_TransferData::CheckCanOpen(star);
}

bool TransferExtralMethed::CheckHasOpenTransferStar(const std::vector<int32_t>* serverStar, int32_t starLevel) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckHasOpenTransferStar_List_Int32_Boolean__Delegate", serverStar,
                     starLevel);
    return Holds(serverStar, starLevel);
}

bool TransferExtralMethed::CheckHasOpenBigStar(const std::vector<int32_t>* serverBigStar, int32_t starLevel) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckHasOpenBigStar_List_Int32_Boolean__Delegate", serverBigStar,
                     starLevel);
    return Holds(serverBigStar, starLevel);
}

// With local levels 1, 2, 3 and a server list of 1, 3 the loop fails at 2. A step without local
// stars passes as soon as the list exists, even an empty one.
bool TransferExtralMethed::CheckCanTransferStarUpStep(const StepStars& localStar, const std::vector<int32_t>* serverStar) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckCanTransferStarUpStep_Dictionary_List_Boolean__Delegate",
                     &localStar, serverStar);
    if (!serverStar) return false;
    for (const auto& [level, star] : localStar)
        if (!Holds(serverStar, level)) return false;
    return true;
}

bool TransferExtralMethed::CheckCanTransferStarUpLevel(const Chart& localStar, const ServerSteps* serverStar) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckCanTransferStarUpLevel_Dictionary_Dictionary_Boolean__Delegate",
                     &localStar, serverStar);
    if (!serverStar) return false;
    for (const auto& [step, stars] : localStar) {
        const std::vector<int32_t>* lit = serverStar->Find(step);
        // A step the server has no entry for fails the whole chart, even when the chart lists no
        // stars for that step.
        if (!lit) return false;
        for (const auto& [level, star] : stars)
            if (!Holds(lit, level)) return false;
    }
    return true;
}

// Looks only at the step keys: the server list holds step numbers here, not star levels, and the
// small stars inside each step are not examined.
bool TransferExtralMethed::CheckCanTransferStar(const Chart& localStar, const std::vector<int32_t>* serverBigStar) {
    CORV_HOTFIX_HOOK(bool, "__TransferExtralMethed__CheckCanTransferStar_Dictionary_List_Boolean__Delegate", &localStar,
                     serverBigStar);
    if (!serverBigStar) return false;
    for (const auto& [step, stars] : localStar)
        if (!Holds(serverBigStar, step)) return false;
    return true;
}
