#pragma once
// The instance guide's page on a floor of the cross-server single match: the floor, the points
// against the next floor's requirement (reaching it starts a five-second countdown to the next
// floor), the next floor's entry reward, the floor's players with their home servers, the
// ranking with its rewards, the clock to today's end and the shop keeper on the top floor.
#include <cstdint>
#include <string>
#include <vector>

#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/trial/views/GS_CrossPage.h"
#include "hotfix/Hook.h"

class GuiBagItem;
struct T_base_cross_single;
namespace Com::Message {
class CrossSinglePlayerInfoMsg;
}

class GS_CrossSingle : public GS_CrossPage, public GS_CrossSingleCalls {
public:
    static constexpr int32_t kActivity = 95, kShopNpc = 301022;
    static constexpr float kTipSeconds = 5.01f;
    static constexpr int kTransferSeconds = 5;

    // A ranking row: its rank, the player holding it and the rank's reward.
    struct TempRank {
        explicit TempRank(engine::Ref<engine::GameObject> go);
        void SetInfo(const std::string& rwd);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Rank, Des;
        engine::Ref<UIGrid> Grid;
        engine::Ref<GuiBagItem> Item;
        int32_t RankIndex = 0;
    };
    // A player on the floor.
    struct TempPlayer {
        explicit TempPlayer(engine::Ref<engine::GameObject> go);
        void SetInfo(const Com::Message::CrossSinglePlayerInfoMsg& data);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Name, Server;
    };

    void Awake() override;
    void Update() override;
    void InitLanguage() override;

    // --- the guide's calls ---
    void Show(bool isshow, int32_t floor) override;
    void UpdatePoint(int32_t point) override;
    void UpdatePlayerList() override;
    void UpdateRank() override;
    void SetDisable(bool dis) override {
        CORV_HOTFIX_HOOK(void, "__GS_CrossSingle__SetDisable_Boolean_Void__Delegate", this, dis);
        SetDiable(dis);
    }

    void UpdateData();
    void ShowTipPanel(bool isshow);
    // The home server's name of a cross-server player id (empty when the list lacks it).
    static std::string ServerNameOf(int64_t playerId);
    static const T_base_cross_single* FloorRow(int32_t floor);
    static const T_base_cross_single* TopRow();

    // --- bound in the template ---
    void OnClickTipBtn();
    void OnClickRankBtn();
    void OnClickShopBtn();

    bool _isTransfer = false;
    int32_t Floor = 1;
    engine::Ref<engine::GameObject> TipMask, RankMask, RankBtn, ShopBtn;
    engine::Ref<UILabel> FloorTipLab;
    engine::Ref<UIGrid> RwdGrid;
    engine::Ref<GuiBagItem> tempBagitem;
    engine::Ref<UILabel> Condi;
    engine::Ref<engine::GameObject> Rwd;
    engine::Ref<UILabel> MaxTip;
    engine::Ref<engine::GameObject> tempRank;
    engine::Ref<UIGrid> RankGrid;
    std::vector<TempRank> _rankList;
    engine::Ref<UIGrid> PlayerGrid;
    engine::Ref<engine::GameObject> tempPlayer;
    std::vector<TempPlayer> _playerList;
    float _tipTime = 0;
    engine::Ref<UILabel> TipTitle;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<UIGrid> TipGrid;
    engine::Ref<UILabel> NextFloorRwdLab, FloorTipLab3, RankBtnLab, ShopBtnLab, RankTitleLab, RankTipLab, LeaveBtnLab;

protected:
    void ReadActivity() override;
};
