#pragma once
// The horn banner of the tip manager: received horn lines wait in arrival order and show one at
// a time, each for the seconds of its notice style (real time); the banner hides itself once
// the queue is empty and the last line ran out.
#include <deque>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_chat_notice;
class RichText;
class UILabel;
class UIScrollView;
class UISprite;

class ToolKingdomHorn : public engine::Behaviour {
public:
    struct HornData {
        int ChatID = 0;
        std::string Sender;
        std::string Content;
        const T_base_chat_notice* Config = nullptr;  // none when the style table has no row
    };

    engine::Ref<UILabel> Sender, Duration;
    engine::Ref<RichText> Content;  // the line with its emoticons
    engine::Ref<UISprite> FrameBg, FrameSp;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<engine::GameObject> CloseBtn;
    std::deque<HornData> HornDatas;
    float lefttime = 0;

    void Awake() override;
    void Update() override;
    void Show(int chatid, const std::string& Name, const std::string& content);
    void Close();
};
