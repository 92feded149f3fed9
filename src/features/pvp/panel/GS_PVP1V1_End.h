#pragma once
// The end page of a matched one-versus-one battle (a page of the instance end panel): win or
// loss, the rewards of the player's point stage sorted by quality, the points gained, the merit
// and experience received and the distance to the next stage; it leaves the battle map 15 s
// after it opens, or on its button.
#include <vector>

#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class PadBase;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class GS_PVP1V1_End : public PageBase {
public:
    static constexpr float kStayTime = 14.999f;

    engine::Ref<UISprite> Title;
    engine::Ref<UITexture> Tex;
    engine::Ref<UILabel> StageLab, StageTip, MeritLab, ExpLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> FunBtnLab;
    engine::Ref<engine::GameObject> tempBagitem, FunBtn;
    // The end panel that shows the page (closed on leaving).
    engine::Ref<PadBase> _copyEndPanle;
    float remainTime = 0;
    // Set by ExitMap until the next Show: the leave request goes out once, not every frame the
    // page stays up (a page without a panel, or one still loading).
    bool _left = false;
    Com::Message::BattleResultMsg _result;
    std::vector<BagItemPtr> _itemData;
    int64_t Merit = 0, Exp = 0;

    void Awake() override;
    void Update() override;

    void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> obj);
    void SetWinLoss();
    void SetReward();
    static bool SortItemData(const BagItemPtr& a, const BagItemPtr& b);
    void ExitMap();
    void OnClickExit();
};
