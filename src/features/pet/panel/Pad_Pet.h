#pragma once
// The pet panel: the selected pet's model, name and power beside the side list of pets, five
// tabs (feed, level-up, star-up, home, expeditions) each showing one page, the fighting-pet,
// handbook, pet book and helper-pet buttons, and the routing of the pet data's UI messages to
// the page that must react.
#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class FeedOrEvoPetInfo;
class GuiModelBag;
class PageBase;
class PetLoft;
class PetSkill;
class PetWash;
class Pet_Book;
class Pet_Evo;
class Pet_EvoTwo;
class Pet_Expedition;
class Pet_Feed;
class Pet_HandBookList;
class Pet_Loft;
class Pet_RightListControl;
class Pet_UpLevel;
class Pet_UpStar;
class UIButton;
class UIDragRotation;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class Pad_Pet : public PadBase {
public:
    enum class DevelopEnum : int32_t { FEED = 0, UPLEVEL = 1, UPSTAR = 2, LOFT = 3, EXPEDITION = 4 };
    // The tab toggles' group.
    static constexpr int32_t kTabGroup = 8;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    // --- what the side list and the pages call ---
    void SelectPet(PlayerPetPtr pet);
    bool IsFeedTog() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_Pet__IsFeedTog_Boolean__Delegate", this);
        return _curTogEnum == DevelopEnum::FEED;
    }
    DevelopEnum TogEnum() const {
        CORV_HOTFIX_HOOK(DevelopEnum, "__Pad_Pet__TogEnum_DevelopEnum__Delegate", this);
        return _curTogEnum;
    }
    void CloseSecondPanel();
    void OpenEvoOne(const FeedOrEvoPetInfo& info);
    void OpenEvoTwo(const FeedOrEvoPetInfo& info);
    void OpenPage(DevelopEnum tab);

    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void LeftTogValueChange();
    void ShowPetInfo(const PlayerPetPtr& pet);
    void SetSpecial(bool plant);
    void SetPetModel(int32_t petId);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void CheckThisRedPoint();
    void RefreshFeed(const PlayerPetPtr& pet);
    void RefreshUplevel(const PlayerPetPtr& pet);
    void RefreshUpStar(const PlayerPetPtr& pet);
    void RefreshHomeList();
    void RefreshHandBook();
    void RefreshCombt(const PlayerPetPtr& pet);
    void RefreshRightPetInfo(const PlayerPetPtr& pet);
    void RefreshEquip();

    void OnClickEquip();
    void OnClickShowBook();
    void OnClickShowPetBook();
    // The second panel's skill, home and wash pages, each from its own button.
    void OnClickShowPetSkill();
    void OnClickShowPetHome();
    void OnClickShowPetWash();
    void OnClickHelpWar();
    void OnClickClose();
    void OnClickFamily();

    // --- set by the template ---
    engine::Ref<GuiModelBag> ModelBag;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Combpt;
    engine::Ref<UILabel> PetName;
    engine::Ref<UIButton> EquipBtn;
    engine::Ref<UILabel> Fixed_EquipLab;
    engine::Ref<UIButton> LinkBtn;
    engine::Ref<UILabel> Fixed_LinkBtnLab;
    engine::Ref<UIButton> FamilyBtn;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<UISprite> SpeicalBg;
    engine::Ref<engine::GameObject> SecondPanel;
    engine::Ref<Pet_RightListControl> RightControl;
    engine::Ref<UIButton> BookEnterBtn;
    engine::Ref<UILabel> BookEnterBtnLab;
    engine::Ref<UIButton> SkillEnterBtn, HomeEnterBtn, WashEnterBtn;
    engine::Ref<UILabel> SkillEnterBtnLab, HomeEnterBtnLab, WashEnterBtnLab;
    // Closes the second panel over whichever of its pages shows.
    engine::Ref<UIButton> SecondCloseBtn;
    engine::Ref<UIButton> HelpBtn;
    engine::Ref<engine::GameObject> HelpRed;
    engine::Ref<UILabel> HelpBtnLab;
    engine::Ref<engine::GameObject> HandBookRed;
    engine::Ref<engine::GameObject> bg;
    // The pages; those the template leaves unset are found under the panel at set-up.
    engine::Ref<Pet_Feed> Feed;
    engine::Ref<Pet_Evo> Evo;
    engine::Ref<Pet_EvoTwo> Evo2;
    engine::Ref<Pet_UpLevel> UpLevel;
    engine::Ref<Pet_UpStar> UpStar;
    engine::Ref<Pet_Loft> Loft;
    engine::Ref<Pet_HandBookList> HandBookList;
    engine::Ref<Pet_Expedition> Expedition;
    engine::Ref<Pet_Book> Book;
    // The second panel's pages, opened by their buttons and kept current by the pet replies.
    engine::Ref<::PetSkill> PetSkill;
    engine::Ref<::PetLoft> PetLoft;
    engine::Ref<::PetWash> PetWash;

    // --- state ---
    PlayerPetPtr SelectInfo;
    int32_t effectid = 0;
    int32_t _lastId = 0;
    std::map<DevelopEnum, engine::Ref<engine::GameObject>> _redObjs;
    std::map<DevelopEnum, engine::Ref<engine::GameObject>> _childTog;
    DevelopEnum _curTogEnum = DevelopEnum::FEED;
    engine::Ref<UIDragRotation> _dragRotate;

private:
    // The pages' share (Pad_PetPages.cpp): binding, showing and the messages they react to.
    void BindPages();
    // Shows the second panel with this one of its pages (the others hidden).
    void ShowSecondPage(engine::Ref<PageBase> page);
    void HidePage(DevelopEnum tab);
    // The feed, level-up or star page shows the pet (none: its empty state).
    void ShowListPagePet(DevelopEnum tab, const PlayerPetPtr& pet, bool refresh);
    void ShowLoft(bool reset);
    void ShowExpedition();
    void HideBook();
    void ShowHandBook(bool selectFirst);
    void RouteToPages(CorvEventFrame::MsgBase& msg);
};
