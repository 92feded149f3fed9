// The framework's opener loads the G-hua panel from the packaged template and shows its first tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/ghua/panel/ChuanQiPanle.h"
#include "features/ghua/panel/GhuaPanel.h"
#include "features/ghua/panel/Pad_Ghua.h"
#include "features/role/RoleInfo.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace ghuatest {
namespace {

// Opens the G-hua panel through the GUI manager, as the game does, instead of instantiating its
// template by hand. The fixture supplies a level 60 role and a text lookup that echoes its keys.
// The test puts the built template into the test package before the opener runs, because that is
// where the panel is loaded from. It then lets two frames pass and checks the logged errors, the
// first page and the ten cells.
class GhuaOpener : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.level = 60;
        // The global holds a bare pointer to this fixture's member, so TearDown must null it
        // before the fixture is destroyed.
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        UiFixture::TearDown();
    }
    RoleInfo role;
};

TEST_F(GhuaOpener, ShowPadGhuaEquipOpensTheLegendTab) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_GHua.json",
                               packageDir() / "UIPrefabs" / "Pad_GHua.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The capture has to exist before the opener runs, or errors logged while the panel loads
    // would be missed.
    engine::LogCapture cap;
    ui->ShowPad_GhuaEquip(true);
    rt.Frames(2);
    for (auto& l : cap.Lines())
        // The test package carries no effect bundles; the pages' success effect is not loaded.
        if (l.level >= engine::LogLevel::Error && l.message.find("ui_bao") == std::string::npos) ADD_FAILURE() << l.message;
    auto* pad = dynamic_cast<Pad_Ghua*>(ui->_pad_GHua.get());
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->IsShow());
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    EXPECT_TRUE(pad->ChuanQiPanle->gameObject()->activeSelf());
    EXPECT_FALSE(pad->GHuaPanel->gameObject()->activeSelf());
    // No piece is worn here, so the ten cells come from the slots themselves and not from
    // equipment.
    EXPECT_EQ(pad->_equipBagitems.size(), 10u);
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_ghua");
}

}  // namespace
}  // namespace ghuatest
