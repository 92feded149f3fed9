#pragma once
// The instance guide's page for a hero-trial floor: the floor's name, the time left, the wave
// against the last wave with the kill counts of the wave's monsters, the wave's description, the
// floor's tips and the quit button; it tells the guide whether the floor is over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/hero_trial.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UITable;
class UIWidget;
struct T_base_hero;

class GS_Tower : public PageBase, public GS_TowerCalls {
public:
    void Start() override;
    void Update() override;

    void OnEnterTower(int32_t id, int32_t time) override;
    void InitMonDetail(const Com::Message::S_ENTER_HERO& data) override;
    void OnSynHeroMonsterDetail(const Com::Message::S_SYN_HERO_MONS_SEQ& data) override;
    void UpdateItem();
    void UpdateMonsterDetail(const google::protobuf::RepeatedPtrField<Com::Message::HeroMonsterMessage>& list);
    bool IsFinish() override;
    void TweenPos(bool isShow) override;
    void SetDisable(bool dis) override;
    void ShowBattleInfo(bool isShow) override;
    // The floor's reward cells, filled as the challenge tower's panel fills its own.
    void ShowAwardItemWindow(const std::string& award);
    void OnClickInfo();
    void OnClickExit();

    // ---- set by the template ----
    engine::Ref<engine::GameObject> TitleBg, DescBg, tips, InfobgObj, LeaveBtn;
    engine::Ref<UILabel> timeLabel, title, nameLab, desc, descName, tips_label, FloorName;
    engine::Ref<UIGrid> award_items_parent;
    std::vector<engine::Ref<UILabel>> MonDetails;
    engine::Ref<UITable> MonTable;
    engine::Ref<UIWidget> LeftTogWgt;

    // ---- state ----
    std::vector<engine::Ref<GuiBagItem>> award_items;
    int32_t _endTime = 0;
    int32_t _id = 0;
    float _remainTime = 0;
    const T_base_hero* curJct = nullptr;
    float countDown = 0;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _maxReq = 0;
    int32_t _curReq = 0;
    int32_t index = 0;
    int32_t curnMaxMonsCount = 0;
    // The current wave's monster entries; none until the first wave arrives.
    std::optional<std::vector<Com::Message::HeroMonsterMessage>> _data;
    bool movedForNotch = false;
};
