#pragma once
// The instance guide's page of the corps battle map: a guide text, the player's time left in the
// map today (at its end the page takes the player out), links that walk to the three flags, and
// the guilds' ranking, one CorpsRankItem row per guild; two toggles switch text and ranking.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/corps_battle.pb.h"
#include "ui/PageBase.h"

class UILabel;
class UISprite;
namespace engine {
class Transform;
}

// One guild's ranking row.
class CorpsRankItem : public engine::Behaviour {
public:
    void SetData(const Com::Message::RefreshCorsRankMsg& data);

    engine::Ref<UILabel> Rank, CorpsName, Point;
    engine::Ref<UISprite> Icon;
};

class GS_CorpsBattle : public PageBase, public GS_CorpsBattleCalls {
public:
    // The map of the flags and their positions.
    static constexpr int32_t kFlagMap = 53003;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show() override;
    void SetRankInfo() override;
    void OnClickLeave(engine::Ref<engine::GameObject> go);
    void OnChangeToggle();
    void TweenPos();
    void ShowBattleInfo(bool isShow);
    void SetLinkInfo();
    void ShowRankItemWindow(const std::vector<Com::Message::RefreshCorsRankMsg>& rankInfo);
    engine::Ref<CorpsRankItem> CreateItem(const engine::Ref<engine::Transform>& tf);

    // ---- set by the template ----
    std::vector<engine::Ref<UILabel>> LabDes;
    engine::Ref<engine::GameObject> LeftInfo;
    engine::Ref<UILabel> TimeLabel;
    engine::Ref<engine::GameObject> OutBtn, ZuiZongObj;
    engine::Ref<UILabel> HongQiLab, HuangQiLab, LanQiLab;
    engine::Ref<engine::GameObject> RankObj;
    engine::Ref<CorpsRankItem> RankItem;
    engine::Ref<engine::Transform> RankList;

    // ---- state ----
    int32_t _remainTime = 0;
    int32_t _slzdTime = 0;
    std::vector<Com::Message::RefreshCorsRankMsg> tempList;
    std::vector<engine::Ref<CorpsRankItem>> rank_items;
    bool _isShowInfo = true;
    float cacheTime = 0;
    bool isCounting = false;
};
