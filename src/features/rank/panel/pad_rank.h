#pragma once
// The ranking panel: group tabs on the left (0 personal rankings, 1 guild rankings) with one toggle
// per kind of the group, one page of rows of the selected kind and career on the right, the
// player's own rank and value, a career filter and page turning by pulling the list past its ends.
// It sends the ranking requests; the ranking data posts each list back to it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/rank/RankData.h"
#include "features/rank/RankType.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class RankChildCtr;
class UIGrid;
class UILabel;
class UIScrollView;
class TweenScale;
class UIToggle;
class rank_card;

class pad_rank : public PadBase {
public:
    static constexpr int kGroupTabs = 119;
    // The list's pull thresholds (local y of the scroll view) that turn the page.
    static constexpr float kUpPull = 90.0f, kDownPull = 908.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    // Asked before every event is dispatched: a fix returning false drops the event.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void OnLeftToggleValueChange();
    void LeftRankToggle();
    void SetCurrentRankPage(int toggleIndex, RankType type);
    void SetCurnSelectToggle(engine::Ref<UIToggle> tempToggle);
    void SetCurrentSelectToggle(RankType type);
    void SetOtherToggleOff(engine::Ref<UIToggle> toggle);
    void InitALLLeftToggle(engine::Ref<engine::GameObject> tempToggle, const std::vector<RankTypeInfo>& typeInfos,
                           engine::Ref<UIGrid> table);
    const RankTypeInfo* GetSelectRankTypeInfo(int SelectIndex) const;
    int GetSelectRankIndex(RankType type) const;
    void _queryRankInfo();
    void RefreshSelfRank(int count, int playerRank, int rankValue);
    // The list fillers, one per list kind a ranking reply brings (own rank, own value, the rows).
    void RefreshBattleRankData(int playerRank, int rankValue,
                               const RankData::RankMap<Com::Message::BattleValueRankMsg>& rankData);
    void RefreshLevelRankData(int playerRank, int rankValue,
                              const RankData::RankMap<Com::Message::PlayerLevalRankMsg>& rankData);
    void RefreshFashionRankData(int playerRank, int rankValue,
                                const RankData::RankMap<Com::Message::FashionRankMsg>& rankData);
    void RefreshJctRankData(int playerRank, int rankValue,
                            const RankData::RankList<Com::Message::JctRankMsg>& rankData);
    void RefreshEquipRankData(int playerRank, int rankValue,
                              const RankData::RankMap<Com::Message::FashionRankMsg>& rankData);
    void RefreshGuidCombatRankData(int playerRank, int rankValue,
                                   const RankData::RankList<Com::Message::GuildCombatRankMsg>& rankData);
    void RefreshGuidLevelRankData(int playerRank, int rankValue,
                                  const RankData::RankList<Com::Message::GuildLevelRankMsg>& rankData);
    void RefreshFishingRankData(int playerRank, int rankValue,
                                const RankData::RankList<Com::Message::FishPtRankMsg>& rankData);
    void RefreshHpRankData(int playerRank, int rankValue,
                           const RankData::RankMap<Com::Message::playerAttrMsg>& rankData);
    void RefreshAttackRankData(int playerRank, int rankValue,
                               const RankData::RankMap<Com::Message::playerAttrMsg>& rankData);
    void RefreshDefRankData(int playerRank, int rankValue,
                            const RankData::RankMap<Com::Message::playerAttrMsg>& rankData);
    void RefreshRedPacketRankData(int playerRank, int rankValue,
                                  const RankData::RankList<Com::Message::redPacketRankMsg>& rankData);
    void RefreshPetRankData(int playerRank, int rankValue, const RankData::RankList<Com::Message::battleMsg>& rankData);
    void RefreshStoneLevelRankData(int playerRank, int rankValue,
                                   const RankData::RankMap<Com::Message::stoneLevelMsg>& rankData);
    void RefreshPointRankData(int playerRank, int rankValue,
                              const RankData::RankList<Com::Message::pointRankMsg>& rankData);
    void RefreshBianShenRankData(int playerRank, int rankValue,
                                 const RankData::RankMap<Com::Message::bianshenMsg>& rankData);
    void RefreshMountRankData(int playerRank, int rankValue, const RankData::RankMap<Com::Message::mountMsg>& rankData);
    void RefreshAchievementRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::achievementRankMsg>& rankData);
    void RefreshBattleSpeedRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::BattleValueRankMsg>& rankData);
    void RefreshUpgradeRankData(int playerRank, int rankValue,
                                const RankData::RankMap<Com::Message::JinjieRankMsg>& rankData);
    void RefreshTailRankData(int playerRank, int rankValue,
                             const RankData::RankList<Com::Message::TailValueRankMsg>& rankData);
    void RefreshShengZhuangRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::ShengzhuangMsg>& rankData);
    void RefreshCharmRankData(int playerRank, int rankValue,
                              const RankData::RankMap<Com::Message::CharmRankMsg>& rankData);
    // The lists no ranking reply brings; the scripts fill the panel with them.
    void RefreshHuoBanRankData(int playerRank, int rankValue,
                               const RankData::RankMap<Com::Message::PartnerRankMsg>& rankData);
    void RefreshGuidActivityRankData(int playerRank, int rankValue,
                                     const RankData::RankMap<Com::Message::GuildVitalityRankMsg>& rankData);
    void RefreshWuXunRankData(int playerRank, int rankValue,
                              const RankData::RankList<Com::Message::RealmRankMsg>& rankData);
    void RefreshMarryRankData(int playerRank, int rankValue,
                              const RankData::RankList<Com::Message::MarryRankMsg>& rankData);
    static std::string GetLineName(int playerRank, int rankValue);
    void HidePageLabel();
    void RefreshMail();
    void OnDragItem(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void OnPressedChild(engine::Ref<engine::GameObject> go, bool pressed);
    void SetShowTog(int count);
    void TopOptionToggle(engine::Ref<engine::GameObject> go);
    // The press of a career option: the option is the button pressed.
    void OnClickTopOption();
    void OnClickShowSelectCareer();
    void SelectCareerPanelClose();
    // Hover of a career option: its first label drops the outline and turns white while hovered.
    void OnHoverToggle(engine::Ref<engine::GameObject> go, bool state);
    void OnClickRankHelpBtn();
    void ShowOpPanel();
    void GetPlayerLevelRank();
    void GetPetRank();
    void ResetRankCard();
    void UpdateRankCard(int playerid, int camp, const std::string& playername, const std::string& data, int carr,
                        int index, RankType type, int sex, int _PartnerID, int _fightvalue, int _bagpackid);
    void OnClickRank();
    void SetClanDisplay(bool isshow);
    static RankType getRanType(int vale);
    void ClosePad();

    static int SelectToogleIndex() {
        CORV_HOTFIX_HOOK(int, "__pad_rank__SelectToogleIndex_Int32__Delegate", nullptr);
        return NowSelectToggleIndex;
    }
    static inline int NowSelectToggleIndex = 0;

    // Set by the template.
    engine::Ref<RankChildCtr> template_rank_tile;
    engine::Ref<engine::GameObject> ListParent;
    engine::Ref<UIScrollView> ContentScroll;
    engine::Ref<engine::Transform> ContentScrollTrs;
    engine::Ref<engine::GameObject> NoRank;
    engine::Ref<UILabel> NoRankLab;
    engine::Ref<UILabel> MyRank;
    engine::Ref<UILabel> my_point;
    std::vector<engine::Ref<UILabel>> rankTitles;
    std::vector<RankTypeInfo> AllRankTypeData;
    engine::Ref<engine::GameObject> TempLeftToggle;
    engine::Ref<UIGrid> Table;
    engine::Ref<UIScrollView> LeftOptionScroll;
    std::vector<engine::Ref<engine::GameObject>> TopTitleToggles;
    std::vector<engine::Ref<UILabel>> TopToggleLab;
    engine::Ref<engine::GameObject> SelectCareerBtn;
    engine::Ref<UILabel> SelectCareerBtnLabel;
    engine::Ref<engine::GameObject> SelectCareerPanel;
    engine::Ref<UILabel> PageUpLabel;
    engine::Ref<UILabel> PageDownLabel;
    std::vector<engine::Ref<rank_card>> rankcards;
    std::vector<engine::Ref<TweenScale>> btnranks;
    engine::Ref<engine::GameObject> op;
    std::vector<engine::Ref<engine::GameObject>> clanHeads;
    std::vector<engine::Ref<engine::GameObject>> normalHeads;

    std::vector<engine::Ref<RankChildCtr>> rank_list;
    std::map<int, std::vector<RankTypeInfo>> LeftRankData;
    std::vector<RankTypeInfo> CurrentSelectRankList;
    std::vector<engine::Ref<UIToggle>> LeftTypeToggles;
    int CurrentRankIndex = 0;
    RankType currentRankType = RankType::ZHANLI;
    bool isShowPanel = true;
    int _currCarrIndex = 0;
    // Kept across kinds and careers; only page turning changes it.
    uint32_t _uintCurRankItemPageNum = 1;

    // The rows of one list: the own rank, then row i of the list fills row i of the panel.
    template <class Rows, class Fill>
    void FillRows(const Rows& rows, int playerRank, int rankValue, Fill fill);

private:
    float PullY() const;
};
