#pragma once
// One row of the war band list: the band's logo, name, stage and power, its member slots and
// the apply button, or the applied stamp once the player has applied.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/war_band_records.pb.h"

class TeamPlayerInfo;
class UILabel;
class UISprite;
class UITexture;

class WarbandTempItem : public engine::Behaviour {
public:
    // The applied stamp's dynamic texture.
    static constexpr const char* kAppliedTexture = "isapplied";

    engine::Ref<UISprite> TeamIcon;
    engine::Ref<UILabel> TeamInfo, ButtonName;
    engine::Ref<engine::GameObject> ApplyBtn;
    engine::Ref<UITexture> ApplyInTex;
    std::vector<engine::Ref<TeamPlayerInfo>> WarPlayerInfo;

    void Awake() override;
    void OnDestroy() override;
    void SetData(const Com::Message::WarBandMsg& info);
    void SetWarData();
    void UpdateApplying();
    void OnClickJoinApply();

    const Com::Message::WarBandMsg& Data() const {
        CORV_HOTFIX_HOOK(const Com::Message::WarBandMsg&, "__WarbandTempItem__Data_Object__Delegate", this);
        return _data;
    }

private:
    Com::Message::WarBandMsg _data;
    std::vector<Com::Message::WarBandPlayerMsg> tempList;
    bool loaded_ = false;  // the stamp's texture holds a reference to give back
};

namespace warband {

// A text of the war band pages' language group.
std::string Lang(const std::string& key);
// The click sound of the pages' buttons.
void ClickSound();

// A band is full at this many members.
inline constexpr int kBandSize = 3;

// The members with the leader first, then the others in message order.
std::vector<Com::Message::WarBandPlayerMsg> DisplayOrder(const Com::Message::WarBandMsg& band);
// "myWarInfo" of a band: its name, the stage of the members' points and its power.
std::string BandInfo(const Com::Message::WarBandMsg& band, int32_t points);
// Fills the slots with the members in order (the rest empty); the sum of the placed members' points.
int32_t FillSlots(const std::vector<engine::Ref<TeamPlayerInfo>>& slots,
                  const std::vector<Com::Message::WarBandPlayerMsg>& members);

}  // namespace warband
