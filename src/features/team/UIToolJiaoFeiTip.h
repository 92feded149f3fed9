#pragma once
// The bandit-suppression (JiaoFei) tip: one row per map of the activity with the bandits left
// there, filled on its first show and recounted on every show. Its rows live above this layer
// (they move the player); it reaches them through JiaoFeiRowCalls. The tips layer calls it
// through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

// What the tip asks of one of its rows.
struct JiaoFeiRowCalls {
    virtual ~JiaoFeiRowCalls() = default;
    virtual void SetData(int mapid, const std::string& mapname, int maxNum, const std::string& link) = 0;
    virtual void UpdateNpcNum() = 0;
};

class UIToolJiaoFeiTip : public engine::Behaviour, public TipShowCalls {
public:
    // A row component (unused by the tip), and the rows placed in the tip's template, one per
    // row of the bandit table.
    engine::Ref<engine::Behaviour> itemTemp;
    std::vector<engine::Ref<engine::Behaviour>> itemList;
    bool isFirst = true;

    // The team target of the activity.
    static constexpr int32_t kJiaoFeiSrc = 1032;
    // The team menu whose availability the create dialog checks.
    static constexpr int32_t kTeamMenu = 195;

    void Show(bool isShow) override;
    bool isShow() const;
    void SetItemData();
    void UpdateNpcNum();
    void Close();
    void OnClickRels();
    void OnClickCreatTeam();
    void OnClickQuickTeam();
};
