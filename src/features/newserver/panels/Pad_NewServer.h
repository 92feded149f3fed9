#pragma once
// The new-server panel: three pages chosen by the left toggles "Rank", "Popular" and
// "Advanture" (group 70). The ranking page lists the ranking groups with their reward rows, the
// first-placed player and the player's own place; the popular and adventure pages list their
// groups and show each in the opening-activity page of its display kind. Everything shown comes
// from the new-server data; the panel keeps its widgets, selections and two countdowns.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/TimeData.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "features/newserver/Pad_NewServerData.h"
#include "ui/PadBase.h"

class ChargeRankPanel;
namespace Com::Message {
class S_GET_RANK;
}
class GuiBagItem;
class GuiModelBag;
class OpenActivity;
class TweenRotation;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UITexture;
class UIToggle;

class Pad_NewServer : public PadBase {
public:
    using Activity = Pad_NewServerData::NewServerActivity;

    // One group's toggle, made from tempTog; its red marker is its third child.
    struct ActivityTog {
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> TogLab;
        engine::Ref<engine::GameObject> Mask;
        // Shared with the data: a reload after a reconnection replaces the rows, and a toggle
        // built before it still reads its own until it is pointed at the new one.
        std::shared_ptr<const Activity> Config;
        int32_t Category = 0;
        engine::Ref<engine::GameObject> Red() const;
        void SetInfo(const std::shared_ptr<const Activity>& row, int32_t category);
        void UpdateActive(Pad_NewServer& pad);
    };
    // One ranking reward row, made from tempActivity.
    struct ActivityItem {
        explicit ActivityItem(engine::Ref<engine::GameObject> go);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Rank;
        engine::Ref<UISprite> RankSp;
        engine::Ref<UILabel> Require;
        engine::Ref<UIGrid> Grid;
        engine::Ref<GuiBagItem> tempBagItem;
        std::vector<engine::Ref<GuiBagItem>> Rewards;
        std::shared_ptr<const Activity> Config;
        void SetInfo(const std::shared_ptr<const Activity>& row);
    };

    Pad_NewServer();

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void OnEnable() override;
    void InitLanguage() override;
    void Awake() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    void Update() override;

    void BuildToggles();
    void CheckTog();
    void OnChangeLeftToggleValue();
    void UpdateData();
    void OnChangeToggleValue();
    void UpdateActivityInfo(int32_t type);
    void UpdateRankInfo();
    void UpdateRankTime();
    void OnClickJumpToRank();
    void OnClickOpenChargeRank(int32_t type);
    void ShowChargeRank(const Com::Message::S_GET_RANK& data);
    void UpdatePopularInfo(int32_t type);
    void UpdateAdvantureInfo(int32_t type);
    void UpdateTitle(const Activity& row);
    void UpdateActivityTime();
    void CheckThisRedPoint();
    void SetRedFalse(int32_t type);
    bool TypeIsRed(int32_t type) const;
    void OnClickSetRed();
    void SetCurrentSubToggle(int32_t type);
    void ChoseZeroBuy();
    bool ServerAllOver();
    void OnClickTip();
    void OnClickClose();
    int32_t GetPageByType(int32_t type) const;

    // Set by the template.
    std::vector<engine::Ref<engine::GameObject>> LeftTogRed;
    std::vector<engine::Ref<UILabel>> LeftTogLabs;
    engine::Ref<UIGrid> LeftTogGrid;
    engine::Ref<engine::GameObject> Activitys;
    std::vector<engine::Ref<OpenActivity>> ActivityChildren;
    engine::Ref<engine::GameObject> tempTog;
    engine::Ref<UIGrid> TogGrid;
    engine::Ref<UITexture> Tex;
    engine::Ref<UILabel> LeftTime;
    engine::Ref<TweenRotation> TimeAnim;
    engine::Ref<UIGrid> ActivityGrid;
    engine::Ref<engine::GameObject> tempActivity;
    engine::Ref<UILabel> FirstName, FirstLvl;
    engine::Ref<GuiModelBag> FirstModel;
    engine::Ref<UILabel> MyRank;
    engine::Ref<engine::GameObject> TipPanel, TipMask, TipBtn, JumpBtn;
    // The panel's way out (top-right corner).
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<UIGrid> PopularTogGrid;
    engine::Ref<UILabel> Title0, Title1, Title2;
    engine::Ref<UITexture> Title3;
    engine::Ref<UITable> TitleGrid;
    engine::Ref<UILabel> LeftActivityTime;
    engine::Ref<UIGrid> AdvantureTogGrid;
    engine::Ref<UILabel> BangLab, MyRankLab, TipLab;
    // The recharge-rank pop-up over the ranking page.
    engine::Ref<ChargeRankPanel> ChargePank;

    float _time = 0;
    engine::Quaternion ZeroQua;
    std::vector<std::shared_ptr<ActivityTog>> TogList;
    std::map<std::string, engine::Ref<engine::GameObject>> _reds;
    int32_t _maxday = 0;
    std::optional<TimeData> _curShowTime;
    std::vector<std::unique_ptr<ActivityItem>> ActivityList;
    int32_t CurType = 0;
    std::optional<TimeData> _curActivityShowTime;
    int32_t CurPopType = 0;
    int32_t CurAdvType = 0;

private:
    bool built_ = false;
    void ShowGroupPage(const Pad_NewServerData::Group& group);
};
