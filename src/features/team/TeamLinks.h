#pragma once
// What the team's strip, rows and tips reach above the team layer: the system manager (core),
// the login's head widget, the role's information view and the social panel. Their owners set
// them in their installers; unset, each call does nothing or gives the neutral answer.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct team_teammate;

struct TeamLinks {
    // "-1" when the menu is open for the player, otherwise the text to show instead.
    static inline std::function<std::string(int32_t menuId)> IsMenuAuthorityOpened;
    // Shows a member's head on a head widget; the empty head for none.
    static inline std::function<void(engine::Ref<engine::Behaviour> head, const team_teammate* data)> SetMemberHead;
    // The information view of a player (asked of the server unless a fresh copy is held).
    static inline std::function<void(int32_t cid)> LookPlayerInfo;
    // Opens the social panel on a private chat with the member (recent contacts first).
    static inline std::function<void(const team_teammate& data)> OpenPrivateChat;

    static std::string MenuAuthority(int32_t menuId) {
        CORV_HOTFIX_HOOK(std::string, "__TeamLinks__MenuAuthority_Int32_String__Delegate", nullptr, menuId);
        return IsMenuAuthorityOpened ? IsMenuAuthorityOpened(menuId) : std::string("-1");
    }
};
