#pragma once
// The guild contribution summary beside the welfare and donation pages, which refresh it: the
// own current and total contribution and the members ranked by total contribution.
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UIGrid;
class UILabel;
class clan_donation_line;
namespace engine {
class GameObject;
}
namespace Com::Message {
class GuildPlayerMsg;
}

class Clan_Contribution : public ClanPageBase {
public:
    void Start() override;

    void UpdateData();
    void UpdateInfo();
    void UpdateRankList();

    // The ranked members: those of the last member page with a contribution, highest first.
    std::vector<std::shared_ptr<Com::Message::GuildPlayerMsg>> playerList;
    std::optional<std::vector<engine::Ref<clan_donation_line>>> donationList;

    engine::Ref<UILabel> currentContributionText, totalContributionText, titleRankText, listTitleRankNameText,
        listTitleRankValueText, noRankLab;
    engine::Ref<engine::GameObject> donation_line;
    engine::Ref<UIGrid> donationParent;
};
