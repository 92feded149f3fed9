#include "app/AppTipVerbs.h"

#include <string_view>

#include "common/GameTexts.h"
#include "engine/math/Vector3.h"
#include "features/bag/BagPacks.h"
#include "items/BagItem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/player/WorldManager.h"

namespace app {
namespace {

using common::GameTexts;

void ShowWhole(const engine::Ref<engine::Behaviour>& tip) {
    if (auto* t = dynamic_cast<TipShowCalls*>(tip.get())) t->Show(true);
}

// The demo bag's healing pill (小还丹): the role's own stack, else one such item.
constexpr int32_t kPillItem = 1001;
BagItemPtr Pill() {
    if (BagItemPtr own = BagPacks::Instance().GetBagItemByItemId(kPillItem)) return own;
    return BagItem::Create(BagItemType::Generic, kPillItem);
}

// The tips a player raises, each by the opener its game road calls (the words of the road named
// beside it); the answers of its buttons do nothing here.
struct TipRoute {
    std::string_view tip;
    void (*raise)(UIToolTipManager&);
};
constexpr TipRoute kTipRoutes[] = {
    // The leave dialog of an instance's exit button.
    {"ToolDialogTip",
     [](UIToolTipManager& t) { t.ShowDialogTip(GameTexts::Language("copymap", "quitcopydes"), [] {}, [] {}); }},
    // The system message box of the lucky egg's free draw.
    {"ToolSystemTip",
     [](UIToolTipManager& t) { t.ShowSystemTip(GameTexts::Language("LuckyEgg", "FreeDesc"), [] {}, [] {}); }},
    // The network's reconnect, its first try of five.
    {"ToolReconnect",
     [](UIToolTipManager& t) {
         if (t.ToolReconnect) t.ToolReconnect->Show(1, 5);
     }},
    // The gold link of a price the role cannot pay.
    {"ToolBuyGold", [](UIToolTipManager& t) { ShowWhole(t.ToolBuyGold); }},
    // The main screen's PK-mode button.
    {"ToolChangePk", [](UIToolTipManager&) { UIToolTipManager::ShowPK(); }},
    // The real-name form the login asks for.
    {"ToolVerifiedPanel", [](UIToolTipManager& t) { t.ShowVerifiedPanel(true); }},
    // The main screen's "become stronger" button.
    {"ToolStrongTips", [](UIToolTipManager& t) { t.ShowStrongTip(true); }},
    // The power-saving screen after a while without a touch: the world's idle clock is set as
    // long back as it waits, so the game's own check raises it in the next frame.
    {"savingPowerTip",
     [](UIToolTipManager&) {
         if (WorldManager* world = WorldManager::Instance()) world->ForgetLastInput();
     }},
    // The auto-fight's pause notice.
    {"pauseAutoGameTip", [](UIToolTipManager& t) { t.ShowPauseAutoGameTip(true); }},
    // The payment notice.
    {"ToolJiaoFeiTip", [](UIToolTipManager& t) { t.ShowJiaoFei(); }},
    // The team's invitation, team and application lists.
    {"ToolInvitePanelTip", [](UIToolTipManager& t) { t.ShowInvitePanelTip(); }},
    {"ToolTeamPanelTip", [](UIToolTipManager& t) { t.ShowTeamPanelTip(); }},
    {"ToolApplyPanelTip", [](UIToolTipManager& t) { t.ShowApplyPanelTip(); }},
    // The bag's item tip of the pill with its buttons, its use dialog, and the shop's buy tip of it.
    {"ToolTipItem", [](UIToolTipManager& t) { t.ShowPad(true, Pill(), true); }},
    {"ToolUseItems", [](UIToolTipManager& t) { t.ShowToolUseItem(Pill(), UseItemType::None); }},
    {"ToolBuyTip", [](UIToolTipManager& t) { t.ShowBuyTipPad(true, kPillItem, true); }},
    // The number keypad of a count field.
    {"ToolInputTips",
     [](UIToolTipManager& t) { t.ShowInputTips(true, [](const std::string&) {}, [] {}, engine::Vector3(0, 0, 0), 99); }},
};

}  // namespace

bool RaiseTip(const std::string& name, std::string* error) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        *error = "ui tip: the tips layer is not up yet";
        return false;
    }
    // "NAME off": a tip left without a way out is put away so that the script goes on.
    if (const size_t blank = name.find(' '); blank != std::string::npos && name.substr(blank) == " off") {
        for (engine::Transform* child : tips->transform()->children())
            if (child->owner()->name() == name.substr(0, blank)) {
                child->owner()->SetActive(false);
                return true;
            }
        *error = "ui tip: the tips layer holds no \"" + name.substr(0, blank) + "\"";
        return false;
    }
    for (const TipRoute& r : kTipRoutes)
        if (r.tip == name) {
            r.raise(*tips);
            return true;
        }
    *error = "ui tip: no tip \"" + name + "\" the verb raises";
    return false;
}

}  // namespace app
