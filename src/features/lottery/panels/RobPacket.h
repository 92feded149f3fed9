#pragma once
// The red-packet grab tip of the tip manager: waiting, it shows the packet's sender and an open
// button that grabs the packet; opened, the grab's or the record's header (what the player got and
// the shares grabbed of all, or, when nothing was got, the sum handed out) and one row per share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "ui/tips/FeatureTipCalls.h"

class HeadControl;
class OtherPacketInfo;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
namespace Com::Message {
class BasePlayerMsg;
class getPacketMsg;
}  // namespace Com::Message

class RobPacket : public engine::Behaviour, public RobPacketCalls {
public:
    // The rows its template holds.
    static constexpr size_t kMaxRows = 50;

    void Awake() override;
    // Each showing starts with no grabber rows and the toggle as the notices stand.
    void OnEnable() override;
    void OnDestroy() override;
    // Shows (type 0 waiting, 1 opened) or hides the tip.
    void Show(bool show, int type) override;
    // The packet to grab and who sent it (a copy of the sender's record).
    void SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id) override;
    void SetPacketID(int32_t packetId, int32_t id, int32_t flag) override;
    void SetRobPacketData(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id,
                          const std::string& name);
    // The sender and the summary of a result (kept as the header last shown).
    void SetPacketSender(const RobRedPacketInfo& header);
    void RobPacketPlayerDate(const Com::Message::S_GET_REDPACKET& msg, int32_t tab) override;
    void ShowRedPacketSign(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg) override;

    void OnClickRob();
    void OnClickClose();
    void OnToggleNotice();
    // Builds the grabber rows: 50 copies of the row template under the grid.
    void SetBndRedInfo();

    // Set by the template.
    engine::Ref<engine::GameObject> waitObj, openObj, robBtn, closeBtn;
    engine::Ref<HeadControl> head;
    engine::Ref<UILabel> nameLabel, levelLabel, packetNameLabel, goldLabel, numLabel, waitLabel;
    // What was got (its label is goldLabel), the text instead of it when nothing was, the hint.
    engine::Ref<engine::GameObject> gold;
    engine::Ref<UILabel> noPacket, tipsLabel;
    engine::Ref<UISprite> RoleCarr;
    engine::Ref<UIToggle> noticeToggle;
    engine::Ref<UIGrid> grid;
    engine::Ref<UIScrollView> scrollViewPanel;
    std::vector<engine::Ref<OtherPacketInfo>> otherPacketInfo;
    // The grabber row SetBndRedInfo copies.
    engine::Ref<engine::GameObject> otherPacketTemplate;
    // The decoration, given its texture "cai" when the tip is made without one.
    engine::Ref<UITexture> cai;

    bool shown = false;
    int type = 0;
    std::shared_ptr<const Com::Message::BasePlayerMsg> playerMsg;
    int32_t PacketID = 0, Id = 0, flag = 0;
    // The list type of the last grab result (0: one the main screen's icon led to); a check
    // result that follows reads its header with it.
    int32_t _packetType = 0;
    // The header last shown.
    RobRedPacketInfo info;
    // The summary's words, read when the tip is made.
    std::string Total, PacketNumbers, IsGet;
    // The tip holds one reference of "cai" (taken at creation, let go when it goes).
    bool caiRequested = false;

private:
    // Waiting, the sender reads as name and level; over a result as "Lv." level, the name followed
    // by "WhoseRedPacket" and the career icon.
    void ShowSender(const Com::Message::BasePlayerMsg& sender, bool asResult);
    void ShowRows(const google::protobuf::RepeatedPtrField<Com::Message::getPacketMsg>& rows);
    void HideRows();
};
