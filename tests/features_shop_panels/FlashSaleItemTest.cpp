// A flash-sale offer row over the operator activity's bought counts: an offer bought up greys
// its button and refuses; a count the bound diamonds do not pay is refused and nothing is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "common/ExtensionMethods.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/activity/BackStageAppData.h"
#include "features/shop/panels/FlashSaleItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// Fixture for one offer row built by hand from bare widgets instead of its template; the tests
// fill it with SetInfo and press its button.
class FlashSaleRow : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        PadDataManager::DisposAll();
        go = engine::GameObject::Create("FlashSaleItem");
        row = go->AddComponent<FlashSaleItem>();
        // Every widget node hangs below go, so destroying go in TearDown removes them together.
        auto child = [this](const char* name) {
            engine::Ref<engine::GameObject> c = engine::GameObject::Create(name);
            c->transform()->SetParent(go->transform(), false);
            return c;
        };
        row->canBuyCnt = child("canBuyCnt")->AddComponent<UILabel>();
        row->nowCost = child("nowCost")->AddComponent<UILabel>();
        row->nowCostType = child("nowCostType")->AddComponent<UISprite>();
        engine::Ref<engine::GameObject> btn = child("buyBtn");
        btn->AddComponent<UISprite>();
        row->buyBtn = btn->AddComponent<UIButton>();
        // One offer, id 5, at 20 bound diamonds and at most 3 purchases.
        offer.set_id(5);
        offer.set_type(1);
        offer.set_oldcost(40);
        offer.set_costbinddiamond(20);
        offer.set_discount(5);
        offer.set_maxcnt(3);
    }
    void TearDown() override {
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        PadDataManager::DisposAll();
        RoleFixture::TearDown();
    }
    // This member hides the go of RoleFixture, which keeps its own object; this one has to be
    // destroyed here.
    engine::Ref<engine::GameObject> go;
    engine::Ref<FlashSaleItem> row;
    Com::Message::BuyItemMsg offer;
};

TEST_F(FlashSaleRow, ABoughtUpOfferIsGreyAndACountTheBoundDiamondsMissIsRefused) {
    auto* data = PadDataManager::Get<BackStageAppData>("BackStageAppData");
    ASSERT_NE(data, nullptr);
    // The outer key is the activity's id and the inner one the offer's id; the value is the count
    // already bought, here 3 of 3.
    data->flashSaleStateByAppid[70][5] = 3;
    row->SetInfo(offer, 70);
    EXPECT_EQ(row->LeftCnt, 0);
    EXPECT_EQ(row->nowCost->text(), "20");
    EXPECT_EQ(row->nowCostType->spriteName(), "新绑钻（小）");
    EXPECT_TRUE(ExtensionMethods::isGray(row->buyBtn));
    Clear();
    row->OnClickBuy();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop common.notimes:{0}"}));

    data->flashSaleStateByAppid[70][5] = 0;
    // SetInfo is called again because changing the stored count alone does not refill the row.
    row->SetInfo(offer, 70);
    EXPECT_EQ(row->LeftCnt, 3);
    EXPECT_FALSE(ExtensionMethods::isGray(row->buyBtn));
    role.bndyb = 50;
    Clear();
    // Buy takes the count directly, without the button: 3 x 20 = 60 is refused.
    row->Buy(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop require.bnddiamond:{0}"})) << "60 wanted, 50 held";
    Clear();
    // 2 x 20 = 40 fits into the 50 held, so the request goes out.
    row->Buy(2);
    // C_BUY_ITEM_AWD id 5, appid 70, count 2.
    ASSERT_EQ(calls.size(), 1u);
    // Only the message's name is compared here, not its bytes.
    EXPECT_EQ(calls[0].rfind("send C_BUY_ITEM_AWD", 0), 0u) << calls[0];
}

}  // namespace
