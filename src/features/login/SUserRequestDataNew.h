#pragma once
// The login-data reply: applies the role's whole state at entry and sends the first requests.
#include <cstdint>

#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"

class RoleInfo;

namespace NetSocket::Handler {

class SUserRequestDataNew : public MessageHandlerOf<Com::Message::S_USER_REQUEST_DATA_NEW> {
public:
    void action() override;

    // Applies the login data to the role, the bag and the server clock, and sends the map entry
    // and the bag requests. The role data is created on first use.
    static void Apply(const Com::Message::LoginDataMsg& data);
    // Whole days from since to now (milliseconds), a part day counting as a whole day.
    static int32_t DaysSince(int64_t sinceMs, int64_t nowMs);
};

}  // namespace NetSocket::Handler
