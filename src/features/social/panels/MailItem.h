#pragma once
// One row of the social panel's mail list: title, sender, how long ago, its own red dot; a tap selects
// it, shows it on the right and reports the first reading to the server.
#include <cstdint>
#include <string>

#include "common/DateTime.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/social.pb.h"

class UILabel;
class UISprite;
class SocialMailPage;
namespace engine {
class GameObject;
}

class MailItem : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    void IsSelected(bool select);
    void SetInfo(const Com::Message::MailInboxMsg& info);
    std::string SetSpeicalContent(const Com::Message::MailInboxMsg& info) const;
    void UpdateState();
    void OnClickMail();

    // How long ago, from the server's seconds now: ("social", "today") or days + ("social", "todaybefore").
    static std::string LeftTimeText(int64_t sendSeconds, int64_t nowSeconds);

    engine::Ref<SocialMailPage> social;
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> LeftTime;
    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<UILabel> Sender;
    engine::Ref<UISprite> Bg;

    std::string awards;
    std::string Content;
    std::string SenderName;
    std::string Theme;
    int32_t MailInboxID = 0;
    int32_t FromType = 0;
    int32_t State = 0;
    common::DateTime SendTime;
    bool IsRead = false;
    bool SelectSwitch = false;
};
