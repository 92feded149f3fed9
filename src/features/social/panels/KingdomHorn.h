#pragma once
// The horn composer inside the chat panel: a notice style (each a row of the notice-style
// table, locked below its VIP level), a reach (local or world), up to 50 characters paid with
// horn items, sent through the content check.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_chat_notice;
class ChatEmoji;
class Pad_Chat;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;

class KingdomHorn : public engine::Behaviour {
public:
    static constexpr int kMaxLength = 50;

    // One style toggle.
    struct tempHornSelect {
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> TogLab;
        engine::Ref<engine::GameObject> Lock;
        const T_base_chat_notice* Config = nullptr;
        void SetInfo(const T_base_chat_notice* row);
        void UpdateLock();
        void UpdateLab();
        void OnClickLock(engine::Ref<engine::GameObject> go);
    };

    engine::Ref<Pad_Chat> Parent;
    engine::Ref<UITexture> Tex;
    engine::Ref<engine::GameObject> tempSelect;
    engine::Ref<UIGrid> RightGrid;
    std::vector<tempHornSelect> HornSelect;
    int HornType = 0;  // 0 local, 1 world
    int CurSelectFrame = 0;
    engine::Ref<UILabel> Title, Sender, Content, Duration, Price;
    engine::Ref<UISprite> FrameBg, FrameSp;
    engine::Ref<UIInput> Input;
    int HornCost = 260301;
    int SelectNoticeID = 0;
    int hornCostOnce = 0;
    engine::Ref<::ChatEmoji> ChatEmoji;
    std::vector<engine::Ref<UILabel>> LeftTog;
    engine::Ref<UILabel> DurationLab, PriceLab, InputLab, SendBtnLab;
    engine::Ref<engine::GameObject> SendBtn, EmojiBtn, AddBtn;
    bool _built = false;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateHornNum();
    void Close();
    void OnClickSendBtn();
    void OnClickEmoji();
    void OnClickAddBtn();
    void OnChangeLeftToggle();
    void OnChangeRightToggle();
    void UpdateDetail(const T_base_chat_notice& row);
    // The text without the emoji tokens of packs the player may not use.
    static std::string CheckEmojiActive(const std::string& text);

private:
    void Build();
};
