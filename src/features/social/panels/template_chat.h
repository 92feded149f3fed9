#pragma once
// One line of the chat panel: another player's line on the left (head, name, level, VIP mark,
// bubble), the player's own on the right, a system line across the width; it sizes its bubble
// background and keeps a drag background under the line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct ChatMessage;
class HeadControl;
class Pad_Chat;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UITexture;
class UIWidget;

class template_chat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Left, Right, Sys;
    engine::Ref<HeadControl> LeftHeadIcon, RightHeadIcon;
    engine::Ref<engine::GameObject> LeftHeadBg;
    engine::Ref<UITexture> LeftType, RightType, SysType;
    engine::Ref<UILabel> LeftContent, RightContent, SysContent;
    engine::Ref<UILabel> LeftName, RightName, LeftLvl, RightLvl;
    engine::Ref<UISprite> LeftTalkBg, RightTalkBg, SysTalkBg;
    engine::Ref<UISpriteAnimation> LeftTalkBubbleEffect, RightTalkBubbleEffect, SysTalkBubbleEffect;
    engine::Ref<engine::GameObject> SysEffect;
    engine::Ref<UISprite> Vip, VipNum1, VipNum2;
    engine::Ref<UIWidget> DragBg;
    std::shared_ptr<ChatMessage> Config;
    bool _isCross = false;

    void Awake() override;
    void SetInfo(std::shared_ptr<ChatMessage> data, engine::Ref<Pad_Chat> parent);
    void SetVip(int vip, bool isLeft, bool isSys);
    void SetTalkBg(bool isleft, int type, bool isSys);
    static void SetBubbleEffect(engine::Ref<UISpriteAnimation> effect, const std::string& effectName, int framesPerSecond);
    void UpdateDragBg();
    void UpdateCollider();
    void OnClickHead(engine::Ref<engine::GameObject> go);
    static std::string GetTitle(int id);

    // The text a line shows: its message text entry when it has one, else its own text.
    static std::string Body(const ChatMessage& m);
    // Whether a line is the player's own (cross lines compare the id without its server part).
    static bool IsOwn(const ChatMessage& m);
    // The link kinds a received player's line runs (those the client writes into a line).
    static const std::vector<std::string>& PlayerTextLinks();
};
