#pragma once
// The couple box tab of the marriage panel: the own and the mate's box, time left, claims and the
// buy and ask requests. Every value comes from the marriage data; the page only sends requests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class MarryBox : public PageBase {
public:
    // The reward shows in this many slots; further entries are left out.
    static constexpr int32_t kSlots = 3;
    // The mate's model scale in the page.
    static constexpr float kMateScale = 210;
    // One ask to buy an hour.
    static constexpr int32_t kAskCoolDown = 3600;
    static constexpr std::string_view kMaleShadow = "男性剪影", kFemaleShadow = "女性剪影";

    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void SetInfo();
    void OnClickGetYb();
    void OnClickDailyAwd();
    void OnClickAskToBuy();
    void OnClickBuyToMate();

    // The own and the mate's box values: the record's player fields are the player's own when the
    // role is the record's player, the mate fields otherwise.
    struct BoxValues {
        int32_t end = 0, flag = 0, getCnt = 0;
    };
    BoxValues OwnBox() const;
    BoxValues MateBox() const;
    // The time-left text of the format key for a box ending at end (server seconds).
    static std::string LeftTimeText(std::string_view formatKey, int32_t end, bool married);

    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> BuyGetLab;
    engine::Ref<UILabel> DailyGetLab;
    engine::Ref<UIButton> GetBuyAwdBtn;
    engine::Ref<UIButton> GetDailyBtn;
    engine::Ref<engine::GameObject> GreyGetBuyAwdBtn;
    engine::Ref<engine::GameObject> GreyGetDailyBtn;
    engine::Ref<UILabel> GetBuyAwdBtnLab;
    engine::Ref<UILabel> GetDailyBtnLab;
    engine::Ref<UILabel> GreyGetBuyAwdBtnLab;
    engine::Ref<UILabel> GreyGetDailyBtnLab;
    engine::Ref<UILabel> BndYbLab;
    engine::Ref<UIGrid> BagitemGrid;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<UILabel> LeftDayTm;
    engine::Ref<UILabel> DescLab;
    engine::Ref<UIButton> DescBtn;
    engine::Ref<UILabel> RightTitle;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<UILabel> MateNameLab;
    engine::Ref<UILabel> OtherTimerLeft;
    engine::Ref<UIButton> BuyBoxBtn;
    engine::Ref<UILabel> BuyBoxBtnLab;
    engine::Ref<UISprite> ShaderSp;

    std::vector<engine::Ref<GuiBagItem>> _items;
    int32_t nextCallTm = 0;
    bool _first = true;

private:
    void SetRewardItems();
    void SetMateModel();
};
