#pragma once
// Handlers of the own role's server messages: keyed property updates, job transfer and growth
// replies (the day's data, beds and the rename: RoleDailyHandlers.h; titles: TitleHandlers.h;
// the player view: LookInfoHandlers.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"

class RoleInfo;

namespace NetSocket::Handler {

using namespace Com::Message;

// The main player's role data, or null (logged) when none is set yet.
RoleInfo* MainRole(const char* handler);

class SSelectCareerHandler : public MessageHandlerOf<S_SELECT_CAREER> { public: void action() override; };
class SSelectCampHandler : public MessageHandlerOf<S_SELECT_CAMP> {
public:
    void action() override;
    // The camp's mark on the main player (the effects sit above this layer; start-up sets it).
    static inline std::function<void()> PlayCampEffect;
};
class SSynFighterPropertyHandler : public MessageHandlerOf<S_SYN_FIGHTER_PROPERTY> { public: void action() override; };

// The role's scalar properties by RewardTypeConstant key (currencies, experience, level, ...).
class SSynPropertyHandler : public MessageHandlerOf<S_SYN_PROPERTY> {
public:
    void action() override;
    // One walk of the entries, each through its key's effect and then DoAct.
    void BaseAction();
    // Extension point after each entry's own effect (a script gives it behaviour).
    void DoAct(const IntObjMapMsg& m);
    // Money-change reports to the platform's event point; flag is the message's cause code.
    void UsesDot_Gold_get(int32_t flag);
    void UsesDot_Gold_cost(int32_t flag);
    void UsersDot_Goldingot_Get(int32_t flag);
    void UsersDot_Goldingot_cost(int32_t flag);
    void UsesDot_Goldingot_cost(int32_t flag);

    // The walk's state: the experience source of the message (EXPFROM 0 = monsters).
    bool fromMonster = false;
    // The pet data's expedition red dot is forced on (the role reached the pet opening level);
    // the pet home sets it.
    static inline std::function<void()> PetLevelRed;
};

class SSynPropertyNewHandler : public MessageHandlerOf<S_SYN_PROPERTY_NEW> {
public:
    void action() override;
    // Receivers of the numbered properties kept by feature data objects above the role: value,
    // text, login. Each data object's home installs its keys' receivers.
    using Receiver = std::function<void(int32_t value, const std::string& text, int32_t login)>;
    static void SetReceiver(int32_t key, Receiver receiver);
    static void ClearReceivers();
    // Whether a receiver is installed for the key.
    static bool HasReceiver(int32_t key);
    // The numbered keys that go to a receiver (their data objects live above the role).
    static std::vector<int32_t> FeatureKeys();
    // Hands one entry to its key's receiver; a key without one is logged once and dropped.
    static void Deliver(const IntIntStringMsg& e, int32_t login);
};


class STransferfirstHandler : public MessageHandlerOf<S_TRANSFER_FIRST> { public: void action() override; };
class STransferLevelHandler : public MessageHandlerOf<S_TRANSFER_LEVEL> { public: void action() override; };
class SDoAttributePointHandler : public MessageHandlerOf<S_DO_ATTRIBUTE_POINT> { public: void action() override; };
class SWuxunUplevelHandler : public MessageHandlerOf<S_WUXUN_UPLEVEL> { public: void action() override; };
class SXunshouUplevelHandler : public MessageHandlerOf<S_XUNSHOU_UPLEVEL> { public: void action() override; };
class SUseBloodHandler : public MessageHandlerOf<S_USE_BLOOD> { public: void action() override; };

// Routes another player's base record by the requester code of the request.
class SSelectBasePlayerInfoHandler : public MessageHandlerOf<S_SELECT_BASE_PLAYER> {
public:
    void action() override;
    using Receiver = std::function<void(const BasePlayerMsg&)>;
    // The feature that asks with a From code registers its receiver; other codes do nothing.
    static void SetReceiver(int32_t from, Receiver receiver);
    static void ClearReceivers();
    // One reaction per From code (100: the other player's box, 101: a stranger chat, 102 and 104:
    // the operation menu, 103: the guild member menu, 105 and 106: the mate's record); each runs
    // the receiver its feature registered, so a fix can replace one reaction alone.
    void DoType100(const BasePlayerMsg& msg);
    void DoType101(const BasePlayerMsg& msg);
    void DoType102(const BasePlayerMsg& msg);
    void DoType103(const BasePlayerMsg& msg);
    void DoType104(const BasePlayerMsg& msg);
    void DoType105(const BasePlayerMsg& msg);
    void DoType106(const BasePlayerMsg& msg);
};

}  // namespace NetSocket::Handler
