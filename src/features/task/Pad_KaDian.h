#pragma once
// The stuck-point panel: four cards whose titles, descriptions, icons and links all come from the
// language group "padkadian"; a tap on a card runs its link, a tap on the background closes.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class Pad_KaDian : public PadBase {
public:
    static constexpr int kCards = 4;

    engine::Ref<engine::GameObject> BgObj;
    std::vector<engine::Ref<engine::GameObject>> CardObj;
    std::vector<engine::Ref<UISprite>> CardIconSpr;
    std::vector<engine::Ref<UILabel>> TitleName;
    std::vector<engine::Ref<UILabel>> TitleDes;
    engine::Ref<UILabel> CloseDes;

    void Awake() override;
    void ShowPad(bool isShow) override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnClickClose();
    void OnClickCard1();
    void OnClickCard2();
    void OnClickCard3();
    void OnClickCard4();

private:
    // Runs the link of card index (0 to 3); the panel stays open.
    void RunCardLink(int index);
};
