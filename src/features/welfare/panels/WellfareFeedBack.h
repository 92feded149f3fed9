#pragma once
// The welfare hall's feedback page: the gift-code box with the gift it shows, and the button
// that opens the feedback panel.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/WelfareRecords.h"
#include "features/welfare/panels/WellfarePage.h"

class FreeBack;
class GuiBagItem;
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UITexture;

class WellfareFeedBack : public WellfarePage {
public:
    // Gift codes are this many characters long (UTF-16 units).
    static constexpr size_t kCodeLengths[] = {8, 16, 32};
    // Seconds between two codes sent.
    static constexpr int32_t kSendGap = 15;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    void SetReward();
    void SetItem(const std::vector<BagItemPtr>* items);
    void OnClickFeedBack();
    void OnClickActive();

    engine::Ref<UILabel> GiftValueLab, RigthTtileLab;
    engine::Ref<UIInput> ActivationCode;
    engine::Ref<UIButton> FeedBackBtn, ActiveBtn;
    engine::Ref<UIGrid> Grid;
    engine::Ref<FreeBack> BackPanel;
    engine::Ref<UITexture> Character, LeftTexture, RightTexture, Activegift, Suggestion;
    std::vector<engine::Ref<GuiBagItem>> _Items;
    engine::Ref<UILabel> _feedBackLab, _activeLab;
    bool _frist = true;
    int32_t lastSendTm = 0;

protected:
    std::vector<PageTexture> PageTextures() override;
    void OpenStep() override;
};
