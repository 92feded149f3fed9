#pragma once
// The welfare hall's daily ticket page: the reward of the open (or next) ticket window and the
// receive button, grey once the open window's ticket is received.
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/panels/WellfarePage.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;

class WellfareDailyTicket : public WellfarePage {
public:
    void InitLanguage() override;
    void OnEnable() override;

    void SetCost();
    void UpdateFunBtn();
    void OnClickFunBtn();

    engine::Ref<UITexture> tex1, tex2, tex3, Character;
    engine::Ref<UIButton> FunBtn;
    std::vector<engine::Ref<UILabel>> DesLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempBagitem;

protected:
    std::vector<PageTexture> PageTextures() override;
    void OpenStep() override;
};
