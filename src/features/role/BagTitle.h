#pragma once
// The title page of the bag panel: the owned titles (tab 1), every title of the game grouped by
// sub type (tab 2), the row of seven title slots, the attribute and fight-value sums of all owned
// titles and the title tip window. Its static drawing of a title name in its quality colours and
// of the quality background is the one every title display uses (the head plates too).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class BagTitle_Tips;
class GuiModelBag;
class PadBase;
class SpringPanel;
class UIGrid;
class UILabel;
class UISprite;
class UITable;
class UIToggle;
class template_got_title;
class template_title_categroy;
class template_title_used;
struct T_base_title;
namespace engine {
class Transform;
}

class BagTitle : public PageBase {
public:
    // Group of the two tab toggles.
    static constexpr int kTabGroup = 10;
    // Height of one category header on tab 2 (the scroll limit of the spring panel).
    static constexpr float kCategoryHeight = 54;
    static constexpr int kSlotCount = 7;

    engine::Ref<BagTitle_Tips> TitleTipsObj;
    engine::Ref<UITable> grid;
    engine::Ref<UIGrid> GotParent;
    engine::Ref<UIGrid> usedParent;
    std::vector<engine::Ref<UILabel>> TogLabs;
    std::vector<engine::Ref<UIToggle>> TopTitleToggles;
    engine::Ref<UILabel> attrTitle;
    engine::Ref<UILabel> attrFightValue;
    engine::Ref<engine::Transform> attrParent;
    engine::Ref<engine::GameObject> empty;
    engine::Ref<UILabel> empty_text;
    int32_t firstPosion = 0;
    static inline float CurrentScrollPosion = 0;
    engine::Ref<SpringPanel> tilteLeftScrollView;
    // The bag panel, and its role model view (the bag's `modelbag`), both set by the bag.
    engine::Ref<PadBase> Owner;
    engine::Ref<GuiModelBag> modelbag;
    engine::Ref<template_title_categroy> template_categroy;
    engine::Ref<template_got_title> template_got;
    engine::Ref<template_title_used> template_used;

    int32_t _curToggleIndex = 0;
    common::OrderedMap<int32_t, std::vector<const T_base_title*>> title_subtype;
    bool title_subtypeMade = false;
    std::vector<engine::Ref<template_title_categroy>> categroyList;
    std::vector<engine::Ref<template_got_title>> gotList;
    std::vector<engine::Ref<template_title_used>> usedList;
    bool isFirst = false;
    common::OrderedMap<std::string, int32_t> tempIntPro;
    common::OrderedMap<std::string, int32_t> tempPrecentPro;
    common::OrderedMap<std::string, std::string> tempPros;

    void InitLanguage() override;
    void InitGameObject() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void ChangeNameClick();
    void CloseTitle();
    void OpenTopToggle(int index);
    void ChangeTitleTog();
    void OpenTitleChanged();
    void ShowTitleTips(const T_base_title& tips);
    void CollectFightValue();
    void UpdateUsedList();
    void SetPanelDrag();
    static int CustomSort(engine::Transform* t1, engine::Transform* t2);

    // A title's name in its quality colours (and its decoration sprite, when the label or a
    // child carries one); no effect without label or title.
    static void SetTitleNameShow(UILabel* TitleLab, const T_base_title* title);
    static void SetTitleNameShowOnlyName(UILabel* TitleLab, const std::string& txt);
    // The quality background of a title.
    static void SetTitleBg(UISprite* titleSP, const T_base_title* title);
    // The background sprite name of a quality (quality 1's for any unknown one).
    static const char* TitleBgName(int32_t quality);

    // Draws a title in an entry: a picture title shows its sprite, a text title its styled name;
    // other categories change neither.
    static void DrawTitle(const T_base_title& row, UILabel* lab, UISprite* picture);

    // The row of a title id, or null.
    static const T_base_title* Row(int32_t titleId);

private:
    void ShowTab2();
    void ShowTab1();
};
