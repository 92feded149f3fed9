// Every panel template the openers load opens end to end and carries what its class reads.
#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <map>

#include "engine/dump/ScreenDump.h"
#include "net/ClientHandler.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/transform/Pad_Card.h"
#include "ui/PageBase.h"
#include "features/tutorial/Pad_ElfPredict.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "engine/object/Transform.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "UiTestFixture.h"

namespace {

class PanelTemplatesTest : public uitest::UiFixture {};

// What each panel class reads of its template beyond the base: class, child paths, fields.
using ClassCheck = std::function<void(PadBase&)>;
const std::map<std::string, ClassCheck, std::less<>>& ClassChecks() {
    static const std::map<std::string, ClassCheck, std::less<>> checks = {
        {"Pad_ElfPredict",
         [](PadBase& p) {
             auto* elf = dynamic_cast<Pad_ElfPredict*>(&p);
             ASSERT_NE(elf, nullptr);
             ASSERT_EQ(elf->StateGroups.size(), size_t(Pad_ElfPredictData::StateCount));
             for (size_t i = 0; i < elf->StateGroups.size(); ++i) {
                 ASSERT_TRUE(elf->StateGroups[i]) << i;
                 EXPECT_EQ(elf->StateGroups[i]->transformRef().parent(), p.transform());
             }
         }},
        {"Pad_Card",
         [](PadBase& p) {
             auto* card = dynamic_cast<Pad_Card*>(&p);
             ASSERT_NE(card, nullptr);
             ASSERT_TRUE(card->cardEquipPage);
             EXPECT_EQ(card->initResourceCount, 1);  // before the panel's first preparation
             EXPECT_TRUE(card->cardEquipPage->IsDone);
         }},
        {"Pad_LookInfo",
         [](PadBase& p) {
             ASSERT_NE(dynamic_cast<Pad_LookPlayerInfo*>(&p), nullptr);
             ASSERT_EQ(p.Toggles.size(), 3u);
             for (const auto& t : p.Toggles) EXPECT_TRUE(t);
         }},
    };
    return checks;
}

TEST_F(PanelTemplatesTest, EveryOpenerOpensItsTemplate) {
    // The build gathers every panel template into the package's UIPrefabs/.
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    engine::paths::SetPackageFolder(std::filesystem::path(bin) / "package");
    // As in the client: panels that ask the server on show find their messages' ids.
    NetSocket::ClientHandler::InitMsgIdMaps();
    ui->SetCachePanelCount(1000);
    for (auto [opener, templateName] : GUIManager::OpenerTemplates()) {
        SCOPED_TRACE(std::string(opener));
        engine::LogCapture cap;
        int done = 0;
        ui->RunOpener(opener, true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0u);  // no missing field, node or asset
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
        if (auto it = ClassChecks().find(templateName); it != ClassChecks().end()) it->second(*pad);
    }
}

}  // namespace
