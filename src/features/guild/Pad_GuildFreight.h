#pragma once
// The guild freight panel (template "Pad_GuildFreight"): the eight tasks of the freight shown
// on the left, the selected task on the right with its submit, help and help-others buttons,
// the whole freight's rewards and its submit-all below. Its lasting state is the freight data's.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/equip/GemStoneShow.h"
#include "items/BagItemPtr.h"
#include "features/guild/GuildFreightItem.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;

class Pad_GuildFreight : public PadBase {
public:
    using Tasks = std::vector<Com::Message::GuildCarrySelectItemMsg>;

    // The panel while it is shown, else null.
    static Pad_GuildFreight* Shown();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ReflashFreightItemList(bool isMe, const Tasks* tasks);
    void initRewardShow(const std::vector<std::string>& completereward);
    int CheckFirstSelectItem(int Checkstate) const;
    int CheckSelectItem(int Checkstate) const;
    void ShowDefault();

    void OnClickFreightItem(engine::Ref<UIButton> CurrentSelect);
    void OnClickHelp();
    void OnClickFreight();
    void OnClickHelpOthers();
    void OnSubmitAllBtnClick();
    void ShowHelpTips();
    void Close();

    // The popup of the bag items that fit the selected task, and the pick of one of them.
    void ShowSelectItemList(GuiBagItem& item);
    void OnClickAddEuqip(engine::Ref<engine::GameObject> equip);
    // The bag item of that backpack id, null when the bag has none.
    BagItemPtr GetBagPackItem(int playerBagPackId);
    // The exchange-shop row that sells the selected item for a buy-and-submit: its shop id, -1
    // when the gold does not cover num of it, 0 when no row sells it.
    int CheckTheShopHasItem(int num);

    // The script layer supplies the own submit; by default it is the plain submit below.
    void SendFreightMsg();
    void SendSubmitMsg();

    engine::Ref<engine::GameObject> RightPanel;
    engine::Ref<UIButton> HelpBtn, FreightBtn, HelpFreightBtn, CompleteAllBtn;
    engine::Ref<UILabel> NowSelectFreightItemNow, HelpShowLabel, GuildReward;
    engine::Ref<GuiBagItem> NowSelectFreightItem;
    bool StartTimeCount = false;
    int NowSelectFreightIndex = -1;
    std::vector<::GuildFreightItem> GuildFreightItemList;
    engine::Ref<UIGrid> ShowRewardGrid;
    engine::Ref<engine::GameObject> ShowReward;
    engine::Ref<engine::GameObject> SelectMask;
    engine::Ref<engine::GameObject> GuildFreightItem;  // the row template
    engine::Ref<UIGrid> GuildFreightGrid;
    std::function<void()> SendFreightMsgAC;
    std::function<void()> SubmitAllAC;
    int CurrentGemShowNum = 0;
    engine::Ref<UIGrid> GemShowGrid;
    engine::Ref<engine::GameObject> GemShowItem;  // the candidate row template
    std::vector<GemStoneShow> GemStoneShowList;
    engine::Ref<engine::GameObject> GemShowPanel;
    engine::Ref<engine::GameObject> GemPanelBg;

private:
    bool IsMe() const;
    void SelectRow(int row);
    void SetHelpBtn(const std::string& label, bool enabled);
    void SubmitAllChecked();
    engine::Routine SelectFirstNextFrame();
};
