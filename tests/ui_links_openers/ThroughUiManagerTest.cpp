// The openers' requests as the real UI manager takes them: every key's request is in the shape
// its show operation reads (a wrong holder would throw out of the post), and an opened panel
// runs the callback that selects its tab once it is shown.
#include "features/pet/PetData.h"
#include "ui/UiTestFixture.h"
#include "ui_links_openers/OpenerFixture.h"

namespace openers_test {
namespace {

class ThroughUiManager : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        PadHost::disableDynamicLoadAtlas = true;
        BagPacks::Renew();
        role.level_(60);
        role.PetUseId = 9;
        role.ClanId(77);
        PlayerManager::characterInfo = &role;
        OwnTestPet(9, 100, 5);
        auto item = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, 1002));
        BagPacks::Instance().EquipmentPackIndexs.Set(5, item);
    }
    void TearDown() override {
        ClearTestPets();
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        UiFixture::TearDown();
    }
    void Pump(const std::function<bool()>& until) {
        for (int i = 0; i < 20 && !until(); ++i) rt.Frames(1);
    }
    RoleInfo role;
};

TEST_F(ThroughUiManager, EveryKeysRequestIsTakenInItsShape) {
    for (std::string_view key : UrlTriggerOpeners::PanelKeys()) {
        if (key == "ShowItem" || key == "question" || key == "xiwangshu") continue;  // no panel request
        const std::string link = "openui_" + std::string(key) + "_1_2";
        const Pieces pieces = Cut(link);
        EXPECT_NO_THROW(UrlTriggerOpeners::OpenPanel(std::string(key), OpenUiType::OPENTYPE_DEFAULT, pieces, false))
            << link;
    }
    EXPECT_NO_THROW(rt.Frames(5));
}

TEST_F(ThroughUiManager, AnOpenedPanelHearsTheTabItsLinkNamed) {
    WritePanel("Pad_NewSkill");
    Recorder rec;
    UrlTriggerOpeners::OpenPanel("skill", OpenUiType::OPENTYPE_HEADMENU, Cut("openui_skill_1"), true);
    Pump([&] { return ui->_pad_NewSkill && ui->_pad_NewSkill->IsShow(); });
    ASSERT_TRUE(ui->_pad_NewSkill);
    EXPECT_TRUE(ui->_pad_NewSkill->IsShow());
    EXPECT_TRUE(ui->_pad_NewSkill->NeedCallBack);
    EXPECT_EQ(ui->_pad_NewSkill->OpenType, OpenUiType::OPENTYPE_HEADMENU);
    int tabs = 0;
    for (const Posted& p : rec.posted)
        if (p.id == 39473 && p.ints == std::vector<int64_t>{1}) ++tabs;
    EXPECT_EQ(tabs, 1);
    // Already open: shown again and its callback runs again before the post returns.
    UrlTriggerOpeners::OpenPanel("skill", OpenUiType::OPENTYPE_HEADMENU, Cut("openui_skill_1"), false);
    tabs = 0;
    for (const Posted& p : rec.posted)
        if (p.id == 39473) ++tabs;
    EXPECT_EQ(tabs, 2);
}

}  // namespace
}  // namespace openers_test
