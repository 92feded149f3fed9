#pragma once
// The login-data reply: applies the role's whole state at entry, step by step (each step can be
// replaced on its own), and sends the first requests of the entered role in a fixed order.
#include <cstdint>
#include <functional>

#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"

class RoleInfo;

namespace NetSocket::Handler {

// The main role's record (PlayerManager::characterInfo), made on first use: the login reply
// fills its account id before the role's data arrives.
RoleInfo& MainRoleRecord();

class SUserRequestDataNew : public MessageHandlerOf<Com::Message::S_USER_REQUEST_DATA_NEW> {
public:
    void action() override;
    // The steps in order, then the first-login point and the login point; nothing without data.
    void BaseAction();
    void DoAct1();   // role properties, the map to enter
    void DoAct2();   // transformations
    void DoAct3();   // chat bubbles, daily data
    void DoAct4();   // server time and age
    void DoAct5();   // extension data
    void DoAct6();   // lucky bag, chapters
    void DoAct7();   // offline state
    void DoAct8();   // points, welfare, boss transfer
    void DoAct9();   // guild task time, menu authority
    void DoAct10();  // VIP and wealth
    void DoAct11();  // exit battle type; pets and mounts asked for
    void DoAct12();  // skills and bags asked for
    void DoAct13();  // arena, offline, exchange shops, ryjj buff, resources, secret treasure (level 24 on)
    void DoAct14();  // achievements, sign-in, online time, marriage
    void DoAct15();  // bosses
    // The first login on this device reports its point once.
    void User_Dot();

    // The map the role enters: its own, or map 1 while its scene is not all downloaded and
    // downloads on demand are on. A map not in the table is entered as it is (logged).
    static int32_t MapToEnter(int32_t mapId);
    // Whole days from since to now (milliseconds), a part day counting as a whole day.
    static int32_t DaysSince(int64_t sinceMs, int64_t nowMs);

    struct Links {
        std::function<void()> userRequestAnswered;  // GameErrorCheck: drop the role-data wait
    };
    static Links& links();

private:
    const Com::Message::LoginDataMsg& Data() const;
};

}  // namespace NetSocket::Handler
