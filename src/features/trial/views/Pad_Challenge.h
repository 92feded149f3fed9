#pragma once
// The challenge tower's panel: the floor to challenge next (stage and floor, first clearer,
// description, recommended power and level, the fastest and slowest clears, the rewards), the
// first clearer's model, today's sweeps, and the challenge, sweep and buy buttons. Its events
// (PadChallengeEvents) are the instance data's, which posts them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class NineContent;
class TowerInfos;
class TweenAlpha;
class UIGrid;
class UILabel;
class UITexture;
struct T_base_jct;

class Pad_Challenge : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitLanguage() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;

    void SetCurrnStepData(int32_t jctId);
    void SetSaoDangCount();
    void SetGuiModel(int32_t cid);
    void SetPlayerMsg();
    void ShowAwardItemWindow(const std::string& award);
    // Fills reward cells under `parent` from an award text (entries split at ';'): cells are
    // made until there is one per entry and kept for later calls; an entry that names no item
    // leaves its cell as it was; cells beyond the entries are hidden.
    static void FillAwardCells(std::vector<engine::Ref<GuiBagItem>>& cells, const engine::Ref<UIGrid>& parent,
                               const std::string& award);
    // The nine-floor view of the left toggle "ChallengeToggle1": created under NinePos on first
    // use and filled from the floor shown (its chapter's floors, the first clearer, the rewards).
    void ShowNineContent(bool show);
    // Sweeps left today: free + bought - used for a VIP, free - used otherwise.
    static int32_t SweepsLeft(bool vip, int32_t free, int32_t bought, int32_t used);

    void LeftOptionValueChanged();
    void _loadAllTexture();
    void OnClose();
    void OnClickTiaoZhan();
    void OnClickSaoDang();
    void OnBuyJctNum();
    void OnClickRank();
    void OnCloseRank();

    // ---- set by the template ----
    engine::Ref<engine::GameObject> Red, ChallengePanle, RightObj, RankTimeObj, BuyNumBtn, NinePos;
    // The challenge button, greyed while its entry waits for the server.
    engine::Ref<engine::GameObject> TiaoZhanBtn;
    engine::Ref<UITexture> TextureBook;
    engine::Ref<TweenAlpha> TweenBookAlpha;
    engine::Ref<UILabel> LeftTitleLab, FirstKillLab, RightDes, RightZhanLi, RightLv, RightSdCount, QuickName, SlowName;
    engine::Ref<UIGrid> award_items_parent;
    engine::Ref<GuiModelBag> ModelMgr;
    engine::Ref<UILabel> RightTitleName, RightTitleTwoName, TuiJieZhanLiLab, TuiJieDengJiLab, FaQiTiaoZhanLab, RankCiShu,
        SaoDangLab, RankTitle1, RankTitle2, RankQuickLab, RankSlowLab;

    // ---- state ----
    std::vector<engine::Ref<GuiBagItem>> award_items;
    engine::Ref<NineContent> nineContent;
    const T_base_jct* _currnConf = nullptr;
    int32_t _sdNum = 0, _sdVipBuyNum = 0, _sdBuyNeedYb = 0;
    int32_t oldJctid = 0;
    EnterInstanceWait enterWait;

private:
    int32_t Left() const;
    // Sends the floor's entry unless one already waits.
    void EnterJct();
};
