#pragma once
// The drifting bottle panel: the bottle's state of today from the daily role data (0 waiting, 2
// opened), the rewards of the last opening, and a message, day and prompt drawn at random.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class TweenScale;
class UIGrid;
class UIInput;
class UILabel;
class UIButton;
namespace engine {
class GameObject;
}

enum class PadDriftingBottleEvents : uint16_t { Initial = 40052, UpdateState = 40053, OpenFloater = 40054, MaxValue = 40059 };

class Pad_DriftingBottle : public PadBase {
public:
    void Awake() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void UpdateState();
    void OpenFloater();
    // The buttons' clicks, with the object clicked (the hot-fix slots carry it).
    void OnClickOpenFloater(engine::Ref<engine::GameObject> go);
    void OnClickGetFloater(engine::Ref<engine::GameObject> go);
    void Close(engine::Ref<engine::GameObject> go);

    engine::Ref<TweenScale> OpenTweenScale;
    engine::Ref<UIInput> InputDes;
    engine::Ref<engine::GameObject> GetPanle, OpenPanle, OpenPanlePingzi, OpenPanlePingziMsg, OverObj, CloseObj;
    engine::Ref<UIButton> GetFloaterBtn, OpenFloaterBtn;
    engine::Ref<UILabel> LiuYanDes;
    engine::Ref<engine::GameObject> TempBagItem;
    engine::Ref<UIGrid> rewdItem;
    std::vector<engine::Ref<UILabel>> textDes;
    bool isShowPadOpen = false;
};
