#pragma once
// The end panel's page of a Fuyin forbidden land: the victory banner, the stay's drops
// (equipment first, each group by quality) and a twenty-second countdown, after which, or on the
// exit button, the player leaves (a dead player asks to be revived instead).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class GS_CopyEnd_Gift;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
namespace engine {
class Transform;
}

class GS_FuyinJindiEnd : public PageBase, public CopyEndResultPageCalls {
public:
    void Start() override;
    void Update() override;
    void Show(const Com::Message::BattleResultMsg& msg, engine::Ref<PadBase> copyEndObj) override;
    void SetWinLoss(bool win);
    // The award entries of the drops ("0,id,count"), equipment first, each group by quality;
    // drops naming no item are left out.
    static std::vector<std::string> Awards(const Com::Message::BattleResultMsg& msg);
    void ShowAward(const Com::Message::BattleResultMsg& msg);
    // Adds count reward cells, copies of the template, to the cells of the page.
    virtual void CreatGift(int count);
    virtual void OnClickExit();
    virtual void ExitMap();

    // --- bound in the template ---
    engine::Ref<UITexture> Bg;
    engine::Ref<UISprite> WinBg;
    engine::Ref<UITexture> WinTitle;
    engine::Ref<UITweener> TweenPos;
    engine::Ref<UILabel> time;
    engine::Ref<GS_CopyEnd_Gift> gift;
    engine::Ref<engine::Transform> giftParent;
    engine::Ref<UILabel> RewardLab, ButtonLab;

    // --- state ---
    float remainTime = 0;
    std::vector<engine::Ref<GS_CopyEnd_Gift>> gifts;
    engine::Ref<PadBase> copyEndPanle;
    int32_t _holdTime = 20;
    std::vector<std::string> tempCacheInfo;
    float cacheTime = 0;
    bool isCounting = false;

protected:
    // What every showing does: the background, the panel kept, the 20 s, the banner, the drops.
    void ShowResult(const Com::Message::BattleResultMsg& msg, engine::Ref<PadBase> copyEndObj);
};
