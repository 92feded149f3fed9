/*
 * Drives one category title of the market. A tap marks the title, takes over the page's
 * CurSelectMarketTitle and hands the stored rows to that page, which then shows the
 * sub-categories. A sub-category toggle that turns on passes the number in its object name to the
 * same page. The page is looked up through Parent at each use, so without a Parent or a current
 * page a tap only changes the mark and plays the sound.
 */
#include "features/shop/panels/MarketTitleBig.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/tables/T_base_trade_market.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/Pad_Market.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(MarketTitleBig, engine::Behaviour, Field("Parent", &MarketTitleBig::Parent), Field("Name", &MarketTitleBig::Name),
          Field("Table", &MarketTitleBig::Table), Field("Anim", &MarketTitleBig::Anim),
          Field("ArrowUp", &MarketTitleBig::ArrowUp), Field("ArrowDown", &MarketTitleBig::ArrowDown),
          Field("Icon", &MarketTitleBig::Icon), Field("Select", &MarketTitleBig::Select),
          engine::Method("ChangeSmallTitleToggle", &MarketTitleBig::ChangeSmallTitleToggle),
          engine::Method("PlayOpen", &MarketTitleBig::PlayOpen));

namespace {
// Toggle group the sub-category toggles must carry; ChangeSmallTitleToggle ignores a toggle from
// another group.
constexpr int kSmallTitleGroup = 27;
}  // namespace

void MarketTitleBig::Awake() {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__Awake_Void__Delegate", this);
    UIEventListener::Get(gameObject())->onClick = [this](Ref<engine::GameObject> go) { OnClickBigTitle(go, true); };
}

void MarketTitleBig::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__OnDestroy_Void__Delegate", this);
    // A page never keeps a title that is gone as its selected one.
    if (Parent)
        for (MarketTitleHost* host : Parent->TitleHosts())
            if (host && host->CurSelectMarketTitle == this) host->CurSelectMarketTitle = nullptr;
}

MarketTitleHost* MarketTitleBig::Host() const {
    CORV_HOTFIX_HOOK(MarketTitleHost*, "__MarketTitleBig__Host_MarketTitleHost__Delegate", this);
    return Parent ? Parent->TitleHostOfTab() : nullptr;
}

void MarketTitleBig::ShowSelect(bool on) {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__ShowSelect_Boolean_Void__Delegate", this, on);
    shoppanels::SetShown(Select, on);
}

void MarketTitleBig::SetInfo(const std::vector<const T_base_trade_market*>& rows) {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__SetInfo_List_Void__Delegate", this, &rows);
    // Stored before the early return, so an empty list also replaces the old rows. A title left
    // with no rows still passes them on, and OtherAskBuy treats that as a mode title.
    Config = rows;
    if (rows.empty() || !rows.front()) return;
    shoppanels::SetText(Name, shoppanels::Text("market", "bigtitle_" + std::to_string(rows.front()->TYPE)));
    if (Icon) {
        Icon->SetSpriteName(rows.front()->TYPE_ICON);
        Icon->MakePixelPerfect();
    }
}

void MarketTitleBig::OnClickBigTitle(Ref<engine::GameObject> go, bool isreset) {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__OnClickBigTitle_GameObject_Boolean_Void__Delegate", this, go, isreset);
    ShowSelect(true);
    if (MarketTitleHost* host = Host()) {
        // The test against this keeps a second tap on the same title from hiding the mark just
        // shown above.
        if (host->CurSelectMarketTitle && host->CurSelectMarketTitle != this) host->CurSelectMarketTitle->ShowSelect(false);
        // Set before UpdateSmallTitle, because a page may read the selected title there, as
        // OtherAskBuy does to learn the mode from its name.
        host->CurSelectMarketTitle = this;
        host->UpdateSmallTitle(Config, isreset);
    }
    shoppanels::ClickSound();
}

void MarketTitleBig::ChangeSmallTitleToggle() {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__ChangeSmallTitleToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // The turned-off toggle of a group reports a change as well, so only one that is now on goes
    // further.
    if (!toggle || !toggle->value() || toggle->group != kSmallTitleGroup) return;
    const int32_t index = ExtensionMethods::ToInt(toggle->gameObject()->name());
    // A new sub-category starts at page 1, and the page number is reset before the page is told of
    // the choice.
    if (Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance()) data->CurMarketPage = 1;
    if (MarketTitleHost* host = Host()) host->ChooseSmallTitle(index);
    shoppanels::ClickSound();
}

void MarketTitleBig::PlayOpen() {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__PlayOpen_Void__Delegate", this);
    if (Anim) Anim->PlayReverse();
    if (Parent) Parent->CurSelectMarketTitle = this;
    shoppanels::SetShown(ArrowUp, false);
    shoppanels::SetShown(ArrowDown, false);
}

void MarketTitleBig::PlayClose() {
    CORV_HOTFIX_HOOK(void, "__MarketTitleBig__PlayClose_Void__Delegate", this);
    if (Anim) Anim->PlayForward();
    if (Parent) Parent->CurSelectMarketTitle = nullptr;
    shoppanels::SetShown(ArrowUp, false);
    shoppanels::SetShown(ArrowDown, false);
}
