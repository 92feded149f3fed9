/*
 * Small helpers that accept missing objects: without a tip manager, a target object, a config row
 * or a bag counter they do nothing or return an empty value. The only state kept between calls is
 * the set of constant keys already logged.
 */
#include "features/glove/panel/GlovePageTools.h"

#include <set>

#include "common/Extensions.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Log.h"
#include "ui/UIToolTipManager.h"

namespace glovepage {

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

std::string RequiredExt(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = c ? c->Dic.Get(key) : nullptr;
    if (row) return row->VALUE;
    // Lives across calls, so a page that reads the same missing key on each refresh logs it once.
    // A row that exists with an empty VALUE is not logged.
    static std::set<int32_t> reported;
    if (reported.insert(key).second)
        engine::LogError("gauntlet pages: missing config row common constant ext " + std::to_string(key) + ", read as empty");
    return {};
}

int64_t OwnedCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    // The counter is a replaceable callback; while none is set, the count is 0.
    return s.bagCount ? s.bagCount(itemId) : 0;
}

engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    return go ? Extensions::FindChildByName(go, name) : engine::Ref<engine::GameObject>();
}

}  // namespace glovepage
