// The wash and transformation pages of the mount panel's template: every path the two pages,
// their wash slots and their transformation entries bind is there, and the panel holds both pages.
#include <string>
#include <vector>

#include "MountPagesFixture.h"
#include "config/tables/T_base_mount_change.h"
#include "features/mount/MountTransfrom.h"
#include "features/mount/MountTrasnformChild.h"
#include "features/mount/MountWash.h"
#include "features/mount/MountWashAtt.h"
#include "features/mount/Pad_Mount.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

namespace {

using mountpagetest::MountPagesFixture;
using MountPagesTemplateTest = MountPagesFixture;

// Collects names instead of failing at once, so the test can walk through the bindings and judge
// them together at the end. It takes whatever converts to bool, be it a widget, an object or a
// component.
template <class R>
void Bound(const char* name, const R& ref, std::vector<std::string>& missing) {
    if (!ref) missing.push_back(name);
}

TEST_F(MountPagesTemplateTest, EveryBoundPathOfBothPagesIsThere) {
    const engine::Ref<MountWash> wash = Page<MountWash>("MountWash");
    const engine::Ref<MountTransfrom> trans = Page<MountTransfrom>("MountTransfrom");
    ASSERT_TRUE(wash && trans);
    const engine::Ref<Pad_Mount> pad = root->GetComponent<Pad_Mount>();
    ASSERT_TRUE(pad);
    // The panel keeps its pages as PageBase, so the found components are cast to that base before
    // the addresses are compared. This proves that the panel holds these very instances and not
    // others of the same type.
    EXPECT_EQ(pad->MountWashPage.get(), static_cast<PageBase*>(wash.get()));
    EXPECT_EQ(pad->MountTransPage.get(), static_cast<PageBase*>(trans.get()));
    wash->InitPage();
    std::vector<std::string> missing;
// The macro turns object and field into the reported name, so a missing button reads
// "wash.CloseBtn". For slots and entries the name is that of the loop variable, "s.Item" or
// "c.Item", without an index. The uses are chained with the comma operator, which evaluates them
// from left to right.
#define B(obj, f) Bound(#obj "." #f, obj->f, missing)
    B(wash, Father), B(wash, CloseBtn), B(wash, GreyBtn), B(wash, Title), B(wash, WashLevel), B(wash, ExpSlider);
    B(wash, Exp), B(wash, CurCompt), B(wash, CurAttParent), B(wash, WashCompt), B(wash, WashAttParent);
    B(wash, CostGrid), B(wash, CostGoldLab), B(wash, CostGoldValue), B(wash, CostGoldObj), B(wash, WashButton);
    B(wash, WashButtonLab), B(wash, SaveButton), B(wash, SaveButtonLab);
    EXPECT_EQ(wash->CostItemsObj.size(), 2u);
    for (const auto* list : {&wash->CostItemsNames, &wash->CostCountItems}) {
        EXPECT_EQ(list->size(), 2u);
        for (const auto& l : *list) Bound("wash cost label", l, missing);
    }
    for (const auto& c : wash->CostItems) Bound("wash cost item", c, missing);
    EXPECT_EQ(wash->_curAtts.size(), 6u);
    EXPECT_EQ(wash->_washedAtts.size(), 6u);
    for (const auto& icon : wash->_washedIcons) Bound("result icon", icon, missing);
    for (const engine::Ref<MountWashAtt>& s : wash->_curAtts) {
        B(s, Father), B(s, ActiveObj), B(s, LockBtn), B(s, AttIcon), B(s, AttNameLab), B(s, AttValLab);
        B(s, UnLockObj), B(s, LockObj), B(s, NotActive), B(s, Item), B(s, CountLab), B(s, OpenBoxButton);
        B(s, OpenBoxLab), B(s, OpenLevel);
    }
    B(trans, Father), B(trans, GreyBtn), B(trans, CloseTip);
    // Asserted because the page has room for exactly three entries, and an empty ref among them
    // would be dereferenced by the checks in the loop.
    ASSERT_EQ(trans->Childs.size(), 3u);
    for (const engine::Ref<MountTrasnformChild>& c : trans->Childs) {
        ASSERT_TRUE(c);
        B(c, Father), B(c, Model), B(c, ModelName), B(c, GetFun), B(c, ActiveBtn), B(c, AcitveBtnLab), B(c, Cost);
        B(c, CostLab), B(c, Count), B(c, Item), B(c, ProTitle), B(c, ProValue);
    }
#undef B
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(MountPagesTemplateTest, ClosingAPageClosesTheHolderAndTheTransformationPageGivesTheModelBack) {
    const engine::Ref<Pad_Mount> pad = root->GetComponent<Pad_Mount>();
    // The model is hidden beforehand so that its return can be seen. Closing the transformation
    // page must show it again.
    pad->ModelBag->gameObject()->SetActive(false);
    Page<MountTransfrom>("MountTransfrom")->OnClickClose();
    EXPECT_FALSE(pad->SecondPanelObj->activeSelf());
    EXPECT_TRUE(pad->ModelBag->gameObject()->activeSelf());
    // The first close hid the holder and showed the model, so both are set back before the wash
    // page is closed. That page hides the holder too but must leave the model as it is.
    pad->SecondPanelObj->SetActive(true);
    pad->ModelBag->gameObject()->SetActive(false);
    Page<MountWash>("MountWash")->OnClickClose();
    EXPECT_FALSE(pad->SecondPanelObj->activeSelf());
    EXPECT_FALSE(pad->ModelBag->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The panel's own page buttons reach both pages, which fill for the panel's selected mount.
TEST_F(MountPagesTemplateTest, ThePanelsPageButtonsFillBothPagesForTheSelectedMount) {
    // Two mounts exist and the second is the one in use, so a page that simply took the first
    // mount would fail.
    config_tables_test::Store<T_base_mount>("MountContainer", "MOUNT_ID\n1\n2\n");
    config_tables_test::Store<T_base_mount_recombine>(
        "MountRecombineContainer", "REC_ID,MOUNT_ID,REC_LEVEL,REC_NUM,REC_NUM_MAX,NEED_EXP,COST_ITEM\n"
                                   "21,2,1,1,1,100,\"7004,1\"\n22,2,2,1,1,200,\"7004,1\"\n");
    config_tables_test::Store<T_base_mount_change>("MountTransforContainer",
                                                   "CHANGE_ID,MOUNT_ID,MODLE_ID\n201,2,20100\n");
    Ext("81,\"1,1\"\n");
    // The record id 102 differs from the mount id 2, which exposes a lookup that confuses the two.
    Com::Message::PlayerMountMessage m;
    m.set_id(102);
    m.set_mountid(2);
    m.set_reclevel(1);
    m.set_recexp(40);
    Init({m});
    role.UseMountId = 2;
    const engine::Ref<Pad_Mount> pad = root->GetComponent<Pad_Mount>();
    // The panel takes its selection from the mount in use, so the role, the tables and the mount
    // record must be set before this call. The assertion after it stops the test if the selection
    // is wrong, as both pages are filled from it.
    pad->SetMountInfo();
    ASSERT_EQ(pad->SelectMoundId(), 2);
    pad->OnClickOpenWash();
    const engine::Ref<MountWash> wash = Page<MountWash>("MountWash");
    EXPECT_TRUE(wash->gameObject()->activeSelf());
    // The bar counts towards the next wash level: the mount is at level 1 with 40 experience, and
    // the 200 comes from the row of level 2, not the 100 of its own row.
    EXPECT_EQ(Text(wash->Exp), "40/200");
    pad->OnClickOpenTransfrom();
    const engine::Ref<MountTransfrom> trans = Page<MountTransfrom>("MountTransfrom");
    EXPECT_TRUE(trans->gameObject()->activeSelf());
    EXPECT_EQ(trans->MountId(), 2);
    // Mount 2 has a single transformation row, so the first entry is filled and the second stays
    // hidden.
    EXPECT_TRUE(trans->Childs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(trans->Childs[1]->gameObject()->activeSelf());
    EXPECT_EQ(Text(trans->Childs[0]->ModelName), "MountModelName.20100");
}

}  // namespace
