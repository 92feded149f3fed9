/*
 * Two linked classes: a slot behaviour and the page that gathers the slots. The page lists the
 * slots in _upItems, and a slot can reach back through its Father reference. Gift configs and the
 * received list enter through the page's SetConfig, while SetGetRes takes a single id together
 * with a received list. Loading and opening come from WellfarePage, which calls the page's
 * PageTextures when a load begins and its OpenStep when the open message is sent.
 */
#pragma once
// The welfare hall's login-days page: seven day slots, one per login-days gift; the selected
// slot's rewards, its day number, its open or closed picture and the receive button.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/welfare/WelfareRecords.h"
#include "features/welfare/panels/WellfarePage.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class WellfareLogin;
namespace engine {
class BoxCollider;
class GameObject;
}

class WellfareLoginUpItem : public engine::Behaviour {
public:
    static constexpr int kToggleGroup = 16;
    using IntList = std::vector<int32_t>;

    // Stores the number and redraws nothing by itself.
    void SetIndex(int i) {
        CORV_HOTFIX_HOOK(void, "__WellfareLoginUpItem__SetIndex_Int32_Void__Delegate", this, i);
        Index = i;
    }
    void Init();
    void SetInfo(const SignAwardConfig& config, const IntList* received);
    void SetOpenState(const IntList* received);
    void SetOpenSp(bool open, int id);
    void SetDay(int day);
    void SetBg(int index);
    void SetRed();
    bool getRed() const;
    void SetGet(int id, const IntList* received);
    void OnTogValueChannge();

    engine::Ref<UILabel> DayLab;
    engine::Ref<UISprite> TreasureSp, Bg;
    engine::Ref<UILabel> TreasureName;
    engine::Ref<UIToggle> Tog;
    engine::Ref<WellfareLogin> Father;
    engine::Ref<engine::GameObject> Red;

    // Config below is a whole value, not a pointer, so it cannot show by being null that no gift
    // was set; this flag starts false beside it.
    bool hasConfig = false;
    SignAwardConfig Config;
    int32_t RewardId = 0, Day = 0;
    int Index = 0;
    bool CanGet = false, Open = false;
};

class WellfareLogin : public WellfarePage {
public:
    static constexpr int kSlots = 7;
    using IntList = std::vector<int32_t>;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void SetConfig(const std::vector<SignAwardConfig>* configs, const IntList* received);
    void SetGetRes(int32_t id, const IntList* received);
    void SetInfo(WellfareLoginUpItem& slot);
    void SetAwdSate(bool can);
    void CheckLoginDay();
    void OnClickGetAwd();

    engine::Ref<UISprite> DaySp1, DaySp2;
    engine::Ref<UITexture> DayTextur;
    engine::Ref<UIGrid> DownGrid, UpGrid;
    engine::Ref<UIButton> GetBtn;
    engine::Ref<UISprite> DetailTexture;
    engine::Ref<UITexture> TreasureTexture, Character, Tex, Tex2;

    int32_t RewardId = 0;
    std::vector<engine::Ref<GuiBagItem>> _showItems;
    std::vector<engine::Ref<WellfareLoginUpItem>> _upItems;
    engine::Ref<UILabel> _getLab;
    engine::Ref<engine::BoxCollider> _btnCollider;

protected:
    std::vector<PageTexture> PageTextures() override;
    void OpenStep() override;
};
