#pragma once
// The decompose page: every decomposable bag item as a cell; the picked item, what it gives and
// its energy in the target area; decomposing one item or as many as gold and energy allow, with
// a question first when equipment at least as good as the worn piece would go.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/bag/compose/ComposeData.h"
#include "ui/PageBase.h"

class ComposeTarget;
class GuiBagItem;
class UIGrid;
class UILabel;
struct T_base_decompose;

class DeComposePage : public PageBase {
public:
    engine::Ref<engine::GameObject> templateBagitem;
    engine::Ref<UIGrid> RightGrid;
    engine::Ref<ComposeTarget> Target;
    engine::Ref<UILabel> RightTitle;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<engine::GameObject> SelectObj;

    std::vector<engine::Ref<GuiBagItem>> deComposeItems;
    const T_base_decompose* selectDeCompose = nullptr;
    int32_t playerBackpackID = 0;
    int32_t canComposeNum = 0;
    std::string errTxt;
    ComposeData::DecomposeRequest deComposeDic;
    bool first = true;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;

    void Refresh();
    void OnClickDeComposeOne();
    void OnClickDeComposeAll();
    bool CheckBetterEquip(int32_t playerBackpackID);
    bool CheckShowTip(const ComposeData::DecomposeRequest& item);
    void SelectItem(const T_base_decompose* composeData);
    void SetDecomposeItem(GuiBagItem* bagitem);
    void SetItem();
    void SelectDefault();

private:
    void Send(const ComposeData::DecomposeRequest& request);
};
