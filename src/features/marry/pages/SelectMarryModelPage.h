#pragma once
// The wedding booking: the wedding kind fixed by the couple's betrothal gift and one row per
// time slot of the day, marked free, taken or over; the booking goes out for the chosen row.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace Com::Message {
class PlayerMarryMsg;
}
struct T_base_marry_schedule_time;
class Pad_GetMarryPanel;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}

class SelectMarryModelPage : public PageBase {
public:
    static constexpr const char* kTakenSprite = "婚期-已预约";
    static constexpr const char* kFreeSprite = "婚期-可预约";

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void OnClickSelectTm(const engine::Ref<engine::GameObject>& go);
    void OnClickSelectLeft(const engine::Ref<engine::GameObject>& go);
    void SetInfo(const Com::Message::PlayerMarryMsg* msg);
    void SetTm(const engine::Ref<UILabel>& label, const engine::Ref<UISprite>& bg, const T_base_marry_schedule_time& row,
               bool appointed);
    // The slot's time text: "start hour:start min-end hour:end min", no leading zeros.
    static std::string TimeText(const T_base_marry_schedule_time& row);
    void OnClickAppoint();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> MiddleTitleLab;
    std::vector<engine::Ref<UILabel>> ModelDesc;
    std::vector<engine::Ref<engine::Transform>> ModelSelectPos;
    engine::Ref<engine::GameObject> SelectSp;
    engine::Ref<UILabel> RightTitle;
    engine::Ref<engine::GameObject> RightTemplate;
    engine::Ref<engine::GameObject> RightSelectSp;
    engine::Ref<UIGrid> RightGrid;
    engine::Ref<UIButton> AppointBtn;
    engine::Ref<UILabel> AppointBtnLab;
    std::vector<engine::Ref<engine::GameObject>> _rightList;
    std::vector<engine::Ref<UILabel>> _rightListLabs;
    std::vector<engine::Ref<UISprite>> _rightListbgs;
    std::vector<engine::Ref<engine::Transform>> _righSelectPos;
    std::vector<engine::Ref<engine::GameObject>> _rightBtns;
    std::vector<int32_t> _notTm;
    int32_t _curModelIndex = 0;
    int32_t _curRightIndex = -1;
    bool first = true;
};
