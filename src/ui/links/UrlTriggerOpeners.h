#pragma once
// The panel openers of "openui" links: one static operation per panel key. `UrlTrigger` inherits
// them, so callers name them as `UrlTrigger::OpenBag`. An opener checks what its panel needs,
// posts the UI manager's show request once and hands it an after-load callback that selects the
// tab, page or item the link names (a panel hears its own messages only while it is shown).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/PadConst.h"

struct UrlTriggerOpeners {
    using OpenUiType = PadConst::OpenUiType;
    using Pieces = std::vector<std::string>;

    // Runs the opener of a panel key with the link's pieces (back-link marks removed); false
    // when no opener has that key.
    static bool OpenPanel(const std::string& key, PadConst::OpenUiType openType,
                          const std::vector<std::string>& pieces, bool needBack);
    // Every panel key that has an opener, in table order.
    static std::vector<std::string_view> PanelKeys();
    // Ends the running link: logs why; the dispatcher's caller is not told.
    static void Abandon(const std::string& why);

    // Open type, pieces, back link.
    static void OpenSocial(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenCrossShop(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenBaBieTa(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenTask(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenBag(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenSkill(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenBuildEquip(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenSystemSet(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenTransform(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenTrasnfer(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenBoss(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPadTeam(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPadNotice(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenCopymap(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenActive(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenLookInfo(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenShop(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenDailyCharge(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenMarket(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenHaoli(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenClan(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenGlove(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPrestige(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenShengZhuang(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenShengHun(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPetFeed(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPet(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenFishion(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenShenqi(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenChangeJob(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPvp(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenNewServer(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenGetMarry(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenMarry(OpenUiType openType, const Pieces& pieces, bool needBack);
    static void OpenPad_ChapterEffect(OpenUiType openType, const Pieces& pieces, bool needBack);

    // Pieces, back link, open type.
    static void OpenHeroTest(const Pieces& pieces, bool needBack, OpenUiType openType);

    // Open type, back link.
    static void OpenKadian(OpenUiType openType, bool needBack);
    static void OpenElfpredict(OpenUiType openType, bool needBack);
    static void OpenTanbaoShop(OpenUiType openType, bool needBack);
    static void OpenGhua(OpenUiType openType, bool needBack);
    static void OpenRank(OpenUiType openType, bool needBack);
    static void OpenPadStronger(OpenUiType openType, bool needBack);
    static void OpenCard(OpenUiType openType, bool needBack);
    static void OpenWing(OpenUiType openType, bool needBack);
    static void OpenTail(OpenUiType openType, bool needBack);
    static void OpenHolyEquip(OpenUiType openType, bool needBack);
    static void OpenMount(OpenUiType openType, bool needBack);
    static void OpenAchiveMent(OpenUiType openType, bool needBack);
    static void OpenFishActivity(OpenUiType openType, bool needBack);

    // Pieces, back link.
    static void OpenChat(const Pieces& pieces, bool needBack);
    static void OpenExchange(const Pieces& pieces, bool needBack);
    static void OpenWellFare(const Pieces& pieces, bool needBack);
    static void OpenXiwangshu(const Pieces& pieces, bool needBack);

    // Back link.
    static void OpenTanbao(bool needBack);
    static void OpenGiveFlowers(bool needBack);
    static void OpenWorldMap(bool needBack);
    static void OpenDrift(bool needBack);
    static void OpenFirstCharge(bool needBack);
    static void OpenMap(bool needBack);
    static void OpenFish(bool needBack);
    static void OpenRedPacket(bool needBack);
    static void OpenLuckBag(bool needBack);
    static void OpenCollectWord(bool needBack);
    static void OpenLoginGift(bool needBack);
    static void OpenChallenge(bool needBack);
    static void OpenTreasure(bool needBack);
    static void OpenSilver(bool needBack);
    static void OpenDivine(bool needBack);
    static void OpenWarLetter(bool needBack);
    static void OpenOffline(bool needBack);

    // Pieces.
    static void OpenShowItem(const Pieces& pieces);
    static void OpenCompose(const Pieces& pieces);

    // Nothing.
    static void OpenPhoto();
    static void OpenQuetion();
    static void OpenChapter();
    static void OpenLottery();
    static void OpenRichman();
    static void OpenLuckyEgg();
    static void OpenFirework();
    static void OpenFestival();
    static void OpenFeatures();
    static void OpenFlashSale();
    static void OpenLotteryNormal();
    static void Openplaycraps();
};
