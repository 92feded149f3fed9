#pragma once
// The bag panel, made once under the UI root: four tabs on the left (role attributes, bag,
// change job, titles) switch between their pages beside the role's 3D model; it receives the
// bag's UI messages and relays what the role data and the bag store hand to its pages. So far
// the role part: the tabs, the role pages, their relays and messages, closing.
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "features/bag/BagPacks.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class BagAddPointPage;
class BagAttPage;
class BagPage;
class BagChangeJobPage;
class BagTitle;
class GuiModelBag;
class PageBase;
class UIButton;
class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

class Pad_Bag : public PadBase, public BagModelCalls, public BagRolePageCalls, public BagPanelCalls {
public:
    enum class BagTogEnum : int32_t { BAG = 0, ATT = 1, CHANGEJOB = 2, TITLE = 3 };

    engine::Ref<GuiModelBag> modelbag;
    engine::Ref<UIButton> CloseButton;
    engine::Ref<BagAttPage> AttPage;
    engine::Ref<BagAddPointPage> AddPointPage;
    engine::Ref<BagChangeJobPage> ChangeJobPage;
    engine::Ref<BagTitle> PlayerTitle;
    engine::Ref<::BagPage> BagPage;
    engine::Ref<UITexture> btn_close;
    engine::Ref<engine::GameObject> BagRed, TailRed;

    BagTogEnum _curTogEnum = BagTogEnum::BAG;
    std::map<BagTogEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<BagTogEnum, engine::Ref<PageBase>> _childPages;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    void ShowPad(bool isShow, int type) override;

    // After each login: the tab maps, then the pages' set-up.
    void Init();
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ShowPanelByType(int type);
    static BagTogEnum IntConvertToEnum(int index);
    void OpenPage(BagTogEnum tog);
    void SetPage(BagTogEnum tog);
    void LeftTogValueChange();
    void Close();
    void ResetTog();
    // Shows or hides the role model (the model view and its base model).
    void ShowModel(bool isShow) override;
    // The bag and tail dots inside the panel follow the tail's red-dot state once it is open.
    void CheckRed();
    // The role model dressed in the main player's current styles.
    void RefreshPadBagModel();
    void OnModelLoadOver();
    void CloseTailPanel(engine::Ref<engine::GameObject> go);
    // The activation panel's own close button: closes the bag page's activation panel.
    void CloseTailPanel();
    // The panel fully shown or see-through (a cutscene hides the UI without closing it).
    void ChangeAlpha(bool isShow);

    // Relays to the role pages.
    void RefreshWhenLevelUp() override;
    void RefreshPointAtt() override;
    void RefreshAddPoint() override;
    void SetBaseAtt(bool isAddPage, const AttMap& atts) override;
    void SetSecondAtt(bool isAddPage, const AttMap& atts) override;

    // Relays of the bag store to the bag page.
    void RefreshItemCount() override;
    void RefreshItems() override;
    void OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos) override;
    void OnRemoveEquipment(int32_t bagId) override;
    void OnAddItemToWareHouse(const BagItemPtr& item, int32_t index) override;
    void RemoveFromStoreHouse(int32_t bagId) override;
    // The warehouse list just answered, for the bag page.
    void SetStoreHouseTileList(const std::vector<BagItemPtr>& list);
    // The warehouse item with bag id `id`, as the bag page holds it; none without the page.
    BagItemPtr GetItemInfoFromWareHouse(int32_t id) const;

private:
    void OpenOnTab(int type);
    // On every show: the close control's backdrop texture.
    void ShowCloseAndModel();
};
