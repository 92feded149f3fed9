// Fuzz target: any bytes as the announcement service's reply, read as the announcements view
// reads it and shown on both tabs the way a tab change shows them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/Notice.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A threshold one above Error keeps even error lines off stderr.
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    // Built on the first input and shared by all later ones, so it must come before any object is
    // created.
    static engine::testing::RuntimeFixture rt;
    (void)rt;
    auto root = engine::GameObject::Create("Notice");
    Notice* view = root->AddComponent<Notice>().get();
    auto grid = engine::GameObject::Create("Grid");
    grid->transform()->SetParent(root->transform(), false);
    view->Grid = grid->AddComponent<UIGrid>();
    auto entry = engine::GameObject::Create("Entry");
    entry->transform()->SetParent(root->transform(), false);
    tempNoticeTog* tog = entry->AddComponent<tempNoticeTog>().get();
    tog->Tog = entry->AddComponent<UIToggle>();
    tog->Name = entry->AddComponent<UILabel>();
    // The sprite sits on an object of its own, parented under the entry so that it belongs to the
    // same tree.
    tog->TagBg = engine::GameObject::Create("TagBg")->AddComponent<UISprite>();
    tog->TagBg->transform()->SetParent(entry->transform(), false);
    view->TempNoticeTog = engine::Ref<tempNoticeTog>(tog);
    std::string error;
    // The outcome is not checked: the tabs are updated after a refused reply too, with whatever
    // the list then holds.
    Notice::ReadList(std::string(reinterpret_cast<const char*>(data), size), view->_noticeData, error);
    // The same view takes all three values in turn, so each update meets what the one before it
    // left.
    for (int tab : {0, 1, -1}) view->UpdateLeftTogs(tab);
    // The runtime lives on between inputs, so this tree has to go now; grid, entry and sprite all
    // hang below root.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    return 0;
}
