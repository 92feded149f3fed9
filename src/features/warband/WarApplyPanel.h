/*
 * Declares one applicant row and the panel that owns a list of such rows. The panel holds the
 * applications as protobuf messages next to its row objects, and each row carries the id of the
 * player it stands for. The row list is private and is handed out read-only through Rows().
 */
#pragma once
// The leader's list of the players who applied to the band: accept or refuse each, the
// auto-agree check box and the clear-all button.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/war_band_records.pb.h"

class HeadControl;
class UIGrid;
class UILabel;
class UISprite;
class UITweener;

class warApplyTempItem : public engine::Behaviour {
public:
    engine::Ref<HeadControl> headIcon;
    engine::Ref<UISprite> carrSpr;  // may be absent
    engine::Ref<UILabel> playerName, comptLab, lableLevel, YesBtnName, NoBtnName;
    engine::Ref<engine::GameObject> YesBtn, NoBtn;

    void Awake() override;
    void SetData(const Com::Message::WarBandPlayerAppInvMsg& app);
    void SetCarr(int32_t career);
    void OnClickYeBtn();
    void OnClickNoBtn();
    // Reads 0 until a player's id has been stored in the row.
    int32_t Cid() const {
        CORV_HOTFIX_HOOK(int32_t, "__warApplyTempItem__Cid_Int32__Delegate", this);
        return cid;
    }

private:
    int32_t cid = 0;
};

class WarApplyPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Transform> listPos;
    engine::Ref<engine::GameObject> listItem;  // not used
    engine::Ref<engine::GameObject> noLabel;
    engine::Ref<UITweener> CheckApplyBoxTween;
    engine::Ref<engine::GameObject> applyitem;
    std::vector<engine::Ref<UILabel>> lables;
    // Held by value, so the entries do not depend on the lifetime of the message they were taken
    // from.
    std::vector<Com::Message::WarBandPlayerAppInvMsg> data;

    void Awake() override;
    void Show(bool isShow);
    void UpdateApplyData();
    void RefreshNearTeambyData(const std::vector<Com::Message::WarBandPlayerAppInvMsg>& list);
    void OnClickApplyCheckBox();
    void OnClickClearApplyListBtn();
    void OnClickClose();

    // Returns the panel's own vector, not a copy: a caller that keeps the reference sees later
    // changes, and its iterators can become invalid when rows are added.
    const std::vector<engine::Ref<warApplyTempItem>>& Rows() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<warApplyTempItem>>&, "__WarApplyPanel__Rows_List__Delegate",
                         this);
        return rows_;
    }

private:
    std::vector<engine::Ref<warApplyTempItem>> rows_;
};
