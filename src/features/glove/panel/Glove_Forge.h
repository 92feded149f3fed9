#pragma once
// The gauntlet forging page: name and level, the character wearing the gauntlet at its forge
// level (dragged to turn), the attribute blocks of this forge level and the next, the next
// level's item cost, the failure bar and the bless text; forge once, forge on automatically
// (the gauntlet data repeats the request on each reply while the flag holds), and a preview of
// every forge level from the current one on.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class GuiModelBag;
class Pad_Glove;
class UIDragRotation;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
struct T_base_quantao_forge;

class Glove_Forge : public engine::Behaviour {
public:
    // One attribute block of a forge level: title, the special attribute, the others in order.
    class TempPro {
    public:
        explicit TempPro(engine::Ref<engine::GameObject> go);
        void SetInfo(const T_base_quantao_forge& row, std::string_view colour, std::string_view valueColour);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Title;
        engine::Ref<UILabel> Special;
        std::vector<engine::Ref<UILabel>> Pro;
    };
    // The attribute shown in the special label.
    static constexpr int32_t kSpecialAttribute = 155;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateData(bool change);
    void UpdateModelData(bool change, const T_base_quantao_forge* cur);
    void UpdateProData(const T_base_quantao_forge* cur, const T_base_quantao_forge* next);
    void UpdateCostData(const T_base_quantao_forge* next);
    void UpdateProgressData(const T_base_quantao_forge* cur, const T_base_quantao_forge* next);
    void RefreshGoldAndItem();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void OnClickForge();
    void OnClickForgeAll();
    void OnClickDetilPanel();
    void InitLanguage();

    // Set by the template, but for the lists the page makes itself.
    engine::Ref<Pad_Glove> Parent;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::GameObject> MaxPic;
    engine::Ref<engine::GameObject> CurPro;
    engine::Ref<engine::GameObject> NextPro;
    std::unique_ptr<TempPro> _curPro;
    std::unique_ptr<TempPro> _nextPro;
    engine::Ref<UIGrid> CostGrid;
    engine::Ref<GuiBagItem> tempBagitem;
    std::vector<engine::Ref<GuiBagItem>> _costItems;
    std::vector<std::shared_ptr<BagItem>> _costItemsData;
    bool _enough = true;
    engine::Ref<UILabel> Bless;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProgressLab;
    engine::Ref<UILabel> Name;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> DragColid;
    common::OrderedMap<int32_t, int32_t> _equip;
    std::vector<int32_t> removeTemp;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Ref<engine::GameObject> Tips;
    engine::Ref<engine::GameObject> TipsMask;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<engine::GameObject> DetailMask;
    engine::Ref<UIGrid> DetailGrid;
    engine::Ref<engine::GameObject> TempDetail;
    engine::Ref<UIScrollView> DetailSv;
    std::vector<TempPro> _detailList;
    engine::Ref<UILabel> Des;
    engine::Ref<UILabel> Des2;
    engine::Ref<UILabel> BtnLab1;
    engine::Ref<UILabel> BtnLab2;
    engine::Ref<UILabel> LookInfoLab;
    engine::Ref<UILabel> CurProLab;
    engine::Ref<UILabel> TipsLab;
    engine::Ref<UILabel> PreviewLab;
};
