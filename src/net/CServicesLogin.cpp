#include "net/CServicesLogin.h"

#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"

void CServicesLogin::SendUserLoginNew(const std::string& userName, uint32_t time, const std::string& sign,
                                      const std::string& site) {
    Com::Message::C_USER_LOGIN_NEW msg;
    msg.set_username(userName);
    msg.set_site(site);
    msg.set_key("");
    msg.set_time(static_cast<int32_t>(time));
    msg.set_sign(sign);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
