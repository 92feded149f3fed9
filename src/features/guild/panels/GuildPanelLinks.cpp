#include "features/guild/panels/GuildPanelLinks.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/role/RoleHandlers.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/MainGuiEvents.h"

namespace {
// A guild member's record asked for by the home page opens the main screen's member menu.
constexpr int32_t kFromGuildMember = 103;
constexpr auto kShowClanOperatePanel = MainGuiEvents::ShowClanOperatePanel;

void ShowClanOperatePanel(const Com::Message::BasePlayerMsg& player) {
    PostUi(kShowClanOperatePanel, player);
}
}  // namespace

void InstallGuildPanelLinks() {
    NetSocket::Handler::SSelectBasePlayerInfoHandler::SetReceiver(kFromGuildMember, &ShowClanOperatePanel);
}
