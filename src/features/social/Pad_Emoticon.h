#pragma once
// The emoticon picker of the main screen: a grid of animated head emoticons; one the player may
// use is shown over his head for 3 seconds and puts every button on a cooldown, one not yet
// available opens a small window that names it and says how it is earned. It also shows or
// hides the emoticons the server puts over players.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

namespace Com::Message {
class S_SEND_BIAOQING;
}
struct T_base_biaoqing;
class EmoticonItem;
class UIAtlas;
class UIGrid;
class UILabel;
class UIScrollView;

class Pad_Emoticon : public engine::Behaviour {
public:
    static constexpr int kHideAfterMs = 3000;

    engine::Ref<UIScrollView> scrollView;
    engine::Ref<EmoticonItem> itemTemplate;
    engine::Ref<UIGrid> gridTransform;
    engine::Ref<engine::GameObject> closeEmoticon, windowPanel, closeBtn;
    engine::Ref<UILabel> emoticonNmae, sourceLabel, sourceInfo, emoticonState;
    // The picker's atlas, named by the template; its content is loaded when the picker wakes.
    std::shared_ptr<UIAtlas> atlas;
    std::vector<engine::Ref<EmoticonItem>> biaoqingItem;

    // The panel in the UI, none before it is made.
    static Pad_Emoticon* Instance() {
        CORV_HOTFIX_HOOK(Pad_Emoticon*, "__Pad_Emoticon__get_Instance_Object__Delegate", nullptr);
        return s_instance;
    }
    void Awake() override;
    void OnDestroy() override;
    // Sizes every built button from the atlas (again, once its content has arrived).
    void RefreshIconSizes();
    void ShowPad(bool isShow);

    // Loads the emoticon rows once (every row in table order, and the common ones: no source
    // and no condition); nothing before the table is loaded.
    void LoadCommonBiaoqingData();
    // Shows (type 0) or hides (type 1) the message's emoticon over its player; an id without a
    // row or another type changes nothing.
    void ShowEmoticon(const Com::Message::S_SEND_BIAOQING& msg);
    void OpenEmoticonInfo(const std::string& name, int sourceinfo);
    void OnClickClosePanel();
    // Starts the cooldown of seconds on every button.
    void UpdateBiaoQingCD(int time);
    static bool IsMeetCondition(const T_base_biaoqing* row);

    // Row ids, in table order.
    std::vector<int32_t> allBiaoqing, commonBiaoqing;
    std::shared_ptr<const Com::Message::S_SEND_BIAOQING> sendBiaoqing;

private:
    static engine::Routine WaitCD(engine::Ref<EmoticonItem> button, int seconds);
    // The name the atlas was requested under, released on destroy; empty when none was.
    std::string loadedAtlasName_;
    inline static Pad_Emoticon* s_instance = nullptr;
};
