#pragma once
// The red-packet panel: four tabs of packet slots (achievement, daily and guild packets of the
// table, and the grab list of packets players sent), the player's own packets to send, today's
// grabs left and money got, a help panel and the main-screen notice switch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"

class MyRedPacket;
class PanelRedPacket;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
namespace Com::Message {
class S_GET_REDPACKET;
}

class Pad_RedPacket : public PadBase {
public:
    static constexpr int kToggleGroup = 101;
    // The common constant of the daily grabs and the VIP bonus of the text constants.
    static constexpr const char* kDailyGrabsKey = "1623";
    static constexpr int32_t kVipBonusKey = 84;
    // The main screen hides its offer of that kind.
    static constexpr auto kUpdateRedPacketShow = MainGuiEvents::UpdateRedPacketShow;

    void Awake() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void HandleDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void ShowMyPacketInfo();
    void SetMyRedPacket();
    void OnToggleValueChange();
    void InitPacket();
    void ShowRedpacketInfo();
    void SetPacketID(int32_t kind, int32_t id, int32_t flag);
    void GetRedPacket(const Com::Message::S_GET_REDPACKET& msg);
    // The grabs a day allows: the base constant plus the bonus of the VIP level's entry.
    static int32_t GetPacketCanReceiveCnt();

    void OnClickTipBtn();
    void OnClickFamilyRedBtn();
    void ClosePanel();
    void UIToggleOnOff();
    // Builds the packet slots under the grid from the slot template (a tool for the template).
    void SetBndRedInfo();
    static constexpr size_t kSlotCount = 60;

    // Set by the template.
    engine::Ref<engine::GameObject> rolePacket, myPacketTemplate, FamilyRedBtn, noRedPaacketPanel, TipPanel, TipMask,
        TipBtn, CloseBtn, packetTemplate;
    std::vector<engine::Ref<PanelRedPacket>> packetInfo;
    engine::Ref<UIGrid> redPacketPanelGrid, myPacketGrid;
    engine::Ref<UIScrollView> redPacketScroll, myScrollview;
    engine::Ref<UILabel> dayNum, packetSum, noRedPacketLabel, ToggleLabel;
    std::vector<engine::Ref<UILabel>> tagLabel;
    engine::Ref<UIToggle> ToggleOnOff;

    int32_t _packetType = 0;
    std::string tadayLabel;
    int32_t _packetSum = 0;
    std::vector<engine::Ref<MyRedPacket>> selfPacketList;

private:
    void LayOutLater();
};
