#pragma once
// The offline panel: the offline time still available and the time that counted, the experience
// and items earned while away, and the offer to buy more time. It draws the offline report the
// welfare panel data forwards and tells the server when it closes.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
namespace Com::Message {
class S_OFFLINE_INFO;
}
namespace engine {
class GameObject;
}

// The offline panel's messages (OfflineRes carries MsgOneParam<const S_OFFLINE_INFO*>).
enum class PadOfflineEvents : uint16_t { Initial = 40330, OfflineRes = 40331, MaxValue = 40332 };

class Pad_Offline : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void OnClickClose();
    void OnClickBuyTm();
    void SetOffineLine(const Com::Message::S_OFFLINE_INFO& msg);
    static int32_t GetExp(const Com::Message::S_OFFLINE_INFO* msg);
    void GeneratePrefab(int count);
    // A preview of a full report (nine hours of items, an hour left); nothing in the game calls it.
    void ShowTextShow();

    engine::Ref<UILabel> StoneTm, LeftLab0, RightLab0, Benefit, LeftLab1, RightLab1, LeftLab2, RightLab2, AwdTitle;
    engine::Ref<UIButton> AddBtn;
    engine::Ref<GuiBagItem> Prefab;
    engine::Ref<UIGrid> UiGrid;
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<UIButton> CloseBtn;
};
