#pragma once
// The end panel's page of a challenge-tower battle: after a win the floor just cleared and its
// drops, then the next floor after five seconds or on a button; after a loss the loss texts,
// then leaving the instance the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/battle_result.pb.h"

class GuiBagItem;
class UIGrid;
class UILabel;

class GS_Tower_End : public engine::Behaviour, public GS_Tower_EndCalls {
public:
    void Update() override;
    void UpdateResult(const Com::Message::S_BATTLE_RESULT& msg, engine::Ref<PadBase> copyEndObj) override;
    void UpdateItem();
    void ShowOffItem();
    // Higher item quality first (no item row: quality 0).
    static int32_t SortItemData(const Com::Message::DropDetailMsg& a, const Com::Message::DropDetailMsg& b);
    void OnClickNext();
    void OnClickGoon();
    void OnClickExit();
    void OnClickDzPanel();
    void OnClickSkill();
    void OnClickPatner();
    void OnClickStronger();

    // ---- set by the template ----
    engine::Ref<UILabel> suctitle, time, sucDes, loseDes, winGoOnBtnLab, winExtBtnLab, loseGoOnBtnLab, loseExtBtnLab,
        awardDes;
    engine::Ref<UIGrid> awardParent;
    engine::Ref<engine::GameObject> sucPanel, failPanel;

    // ---- state ----
    std::vector<engine::Ref<GuiBagItem>> itemList;
    std::optional<Com::Message::BattleResultMsg> _data;
    float timeCount = 0;
    engine::Ref<PadBase> copyEndPanel;
    std::vector<Com::Message::DropDetailMsg> CacheItemInfo;

private:
    bool Won() const {
        CORV_HOTFIX_HOOK(bool, "__GS_Tower_End__Won_Boolean__Delegate", this);
        return _data && _data->iswin() == 1;
    }
    void Close();
    void EnterNextFloor();
};
