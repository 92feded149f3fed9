// Every panel template the openers load opens end to end and carries what the panel base reads.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/dump/ScreenDump.h"
#include "engine/object/Transform.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "UiTestFixture.h"

namespace {

class PanelTemplatesTest : public uitest::UiFixture {};

TEST_F(PanelTemplatesTest, EveryOpenerOpensItsTemplate) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    engine::paths::SetPackageFolder(std::filesystem::path(src) / "assets" / "ui");
    ui->SetCachePanelCount(1000);
    for (auto [opener, templateName] : GUIManager::OpenerTemplates()) {
        SCOPED_TRACE(std::string(opener));
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener(opener, true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
        ASSERT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find(templateName);
        ASSERT_TRUE(node);
        PadBase* pad = node->gameObject()->GetComponent<PadBase>().get();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->gameObject()->name(), templateName);
        EXPECT_TRUE(pad->IsShow());
        EXPECT_TRUE(pad->IsDone);
        EXPECT_TRUE(pad->gameObject()->GetComponent<UIPanel>());
        engine::Ref<engine::Transform> title = pad->transform()->Find("Title");
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->gameObject()->GetComponent<UILabel>());
        EXPECT_EQ(pad->transform()->parent(), ui->UIParent);
        EXPECT_NE(engine::ScreenDump::Render().find(std::string(templateName)), std::string::npos);
    }
}

}  // namespace
