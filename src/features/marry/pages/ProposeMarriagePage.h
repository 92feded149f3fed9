#pragma once
// The proposal: a teammate of the other sex and one of the betrothal gifts are chosen, intimacy
// and the gift's price are tested, and the proposal goes out.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"
#include "ui/PageBase.h"

class MarryGift;
class Pad_GetMarryPanel;
class UIButton;
class UILabel;
class UIPopupList;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}

class ProposeMarriagePage : public PageBase {
public:
    // Common constants: the intimacy a proposal needs.
    static constexpr int32_t kNeedLoveConstant = 1722;

    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void SetPopList(const std::vector<team_teammate>& members);
    void SetGift();
    void SetMyInfo();
    void OnClickSelect(int index);
    // No member (null) clears the choice.
    void OnClickSelectMate(const team_teammate* info);
    void OnClickSure();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UISprite> SelectGiftSp;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> MyName;
    engine::Ref<UISprite> MyIcon;
    engine::Ref<UIPopupList> SelectPopupList;
    engine::Ref<UILabel> OtherLab;
    engine::Ref<UISprite> OtherIcon;
    engine::Ref<UILabel> MiddleTip;
    engine::Ref<UIButton> SureBtn;
    engine::Ref<UILabel> SureBtnLab;
    std::vector<engine::Ref<MarryGift>> SelectGift;
    std::vector<engine::Ref<UIButton>> SelectGiftBtns;
    std::vector<engine::Ref<engine::Transform>> SelectPos;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<UILabel> BottomTip;
    int32_t _mateId = 0;
    int32_t _selectGiftType = 0;
    bool first = true;

private:
    // The members the popup list offers, in list order.
    std::vector<team_teammate> _candidates;
};
