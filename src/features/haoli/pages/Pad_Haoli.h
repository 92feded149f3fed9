#pragma once
// The recharge-welfare hub: fifteen tabs (toggle group 55, named by the tabs) and one page per
// tab, loaded on its first selection from the template "Pad_Haoli_<tab>" and kept; the tabs'
// visibility, labels and red dots from the hub's data; the data object's messages relayed to
// the loaded pages; the dice-game button.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/haoli/HaoliType.h"
#include "ui/PadBase.h"

class PageBase;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pad_Haoli : public PadBase {
public:
    using HaoliType = ::HaoliType;
    static constexpr int kToggleGroup = 55;
    // Selecting the charge tab is counted and reported on hiding under this type and param.
    static constexpr int kCountType = 167, kCountParam = 200;

    Pad_Haoli();
    ~Pad_Haoli() override;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;

    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void OnClickCloseBtn();
    void OnClickPlayCraps();
    void OnChangeToggleValue();
    void SendOpenMsg(int tab);
    void OpenPage(int tab);
    void CheckThisRedPoint();
    void SetToggleEnable();
    static void ChangeToggleLab(const engine::Ref<UILabel>& label, bool active);

    // The loaded page of a tab as its class, null while it is not loaded (or of another class).
    template <class P>
    P* PageOf(int tab) const {
        if (tab < 0 || tab >= int(_childPages.size())) return nullptr;
        return dynamic_cast<P*>(_childPages[size_t(tab)].get());
    }

    engine::Ref<UITexture> CloseTexute;
    engine::Ref<UITexture> Bg;
    engine::Ref<UIGrid> TogGrid;
    engine::Ref<engine::Transform> ParentPage;
    engine::Ref<UIButton> PlayCrapsBtn;
    engine::Ref<UILabel> PlayCrapsLabel;
    engine::Ref<engine::GameObject> PlayCrapsRed;
    std::vector<engine::Ref<UILabel>> LeftTogLab;
    common::OrderedMap<std::string, engine::Ref<engine::GameObject>> _reds;
    std::vector<std::string> _childNames;
    std::vector<engine::Ref<PageBase>> _childPages;
    int _clickChargeTimes = 0;

private:
    void PageArrived(int tab, engine::Ref<PageBase> page, bool showAll);
    void ShowToggle(int tab, bool show);
    bool built_ = false;
    bool eventsBound_ = false;
};
