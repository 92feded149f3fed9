#pragma once
// The war band page of the 3v3 page: the own band (members, logo, name, stage and power) or a
// prompt and the create button; the list of all bands with an apply button each; the leader's
// rename, logo, application list, invitations, kick and disband; a member's leave.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/proto/war_band_records.pb.h"
#include "ui/PageBase.h"
#include "ui/UIToolTipManager.h"

class TeamPlayerInfo;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
class WarApplyPanel;
class WarInvitePanel;
class WarbandTempItem;

class WarbandPanle : public PageBase {
public:
    // Create and rename prices, and the logo choices of the general table.
    static constexpr int32_t kCreatePriceKey = 2425, kRenamePriceKey = 2424;
    static constexpr const char* kLogoKey = "ticon";

    engine::Ref<engine::Transform> WarbandList;
    engine::Ref<WarbandTempItem> TempItem;
    engine::Ref<engine::GameObject> NoWarbandListObj;
    engine::Ref<UILabel> NoWarbandListLab;
    engine::Ref<engine::GameObject> MyWarbandInfoObj;
    engine::Ref<UILabel> NoWarbandLab;
    engine::Ref<UISprite> WarIcon;
    engine::Ref<UILabel> WarInfo;
    engine::Ref<engine::GameObject> QuitWarBtn, ApplyWarListBtn, ChangeWarNameBtn, CreaterWarBtn, DeleteWarBtn;
    std::vector<engine::Ref<TeamPlayerInfo>> WarPlayerInfo;
    engine::Ref<WarInvitePanel> InviteClass;
    engine::Ref<WarApplyPanel> ApplyListClass;
    engine::Ref<engine::GameObject> CreatePanle, SelectIconPanle;
    engine::Ref<UIGrid> IconsParent;
    engine::Ref<UISprite> SelectIconSpr;
    engine::Ref<UIInput> WarNameInput;
    engine::Ref<UILabel> CreateTitle, CreateNeedNum, CreateBtnName;
    engine::Ref<engine::GameObject> WarBanRed;
    std::vector<engine::Ref<UILabel>> TextDes, CreateTextDes;

    // Absent until the picker is first opened.
    std::optional<std::vector<engine::Ref<UISprite>>> IconList;
    // Absent until a logo is picked; kept across openings and modes.
    std::optional<std::string> SelectIconId;
    int32_t _createrWarPrice = 0;
    int32_t _changeWarPrice = 0;
    std::vector<engine::Ref<WarbandTempItem>> WarbandDatas;
    std::vector<Com::Message::WarBandPlayerMsg> tempList;
    std::vector<int> BtnNames;
    bool isChangeWarName = false;

    void Awake() override;
    void InitPage() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;

    void UpdataWanRed();
    void UpdateMyWarBand();
    void UpdateWarBandList();
    void UpdateApplyListData();
    void UpdateApplyingData();
    void SetMyWarData();
    void SetButtonState();
    void OnClickPlayerIcon(TeamPlayerInfo& slot);
    void OnOpenInvitePanel(TeamPlayerInfo& slot);
    void OnClickMainCreatWar();
    void OnClickMainChangeWar();
    void OnClickSelectIcon();
    void CreateIcon();
    void OnClickIconSprite();
    void OnClickCreateWar();
    void OnClickCloseCreat();
    void OnClickCloseSelectIocn();
    void OnClickOpenApplyList();
    void OnClickDeleteWar();
    void OnClickQuitWar();
    void OnClcikClose();

private:
    void _openChangeName();
    void _creatClan(const std::string& name);
};
