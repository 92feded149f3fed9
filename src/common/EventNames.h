/*
 * Gives compile-time names to the events that publishers and listeners share, grouped by area in
 * structs that hold nothing but constants. Both sides must use the same text, since a table keyed
 * by string matches it exactly. The constants are string_view while EventController takes
 * std::string, so a caller has to build the string explicitly. Static constexpr members are
 * implicitly inline, so the header can be included in many source files.
 */
#pragma once
// Event names for string-keyed event controllers.
#include <string_view>

namespace Tavik::Util {

// Both texts end in ChangePage and differ only in the prefix, so the prefix must stay for them to
// remain two events.
struct UIEvent {
    static constexpr std::string_view ChangePage = "Pager.ChangePage";
    static constexpr std::string_view SlipPage = "Slipper.ChangePage";
};

// Similar names are separate keys with no prefix matching: a listener on DelItems hears nothing of
// DelAllItem, nor one on UpdateItemGrid of UpdateItemAllGrid.
struct InventoryEvent {
    static constexpr std::string_view UseItems = "InventoryEvent.UseItems";
    static constexpr std::string_view DelItems = "InventoryEvent.DelItems";
    static constexpr std::string_view DelAllItem = "InventoryEvent.DelAllItem";
    static constexpr std::string_view SaleItems = "InventoryEvent.SaleItems";
    static constexpr std::string_view StrengthItem = "InventoryEvent.StrengthItem";
    static constexpr std::string_view ShowItem = "InventoryEvent.ShowItem";
    static constexpr std::string_view SplitItem = "InventoryEvent.SplitItem";
    static constexpr std::string_view UpdateItemGrid = "InventoryEvent.UpdateItemGrid";
    static constexpr std::string_view UpdateItemAllGrid = "InventoryEvent.UpdateItemAllGrid";
    static constexpr std::string_view OnChangeEquip = "InventoryEvent.OnChangeEquip";
    static constexpr std::string_view ShowTip = "InventoryEvent.ShowTip";
};

struct SettingEvent {
    static constexpr std::string_view MotityMusicVolume = "SettingEvent.MotityMusicVolume";
    static constexpr std::string_view MotitySoundVolume = "SettingEvent.MotitySoundVolume";
    static constexpr std::string_view SaveVolume = "SettingEvent.SaveVolume";
    static constexpr std::string_view UIUpPlaySound = "SettingEvent.UIUpPlaySound";
    static constexpr std::string_view UIDownPlaySound = "SettingEvent.UIDownPlaySound";
    static constexpr std::string_view BuildSoundEnvironment = "SettingEvent.BuildSoundEnvironment";
    static constexpr std::string_view FreeSoundEnvironment = "SettingEvent.FreeSoundEnvironment";
    static constexpr std::string_view PlayBackGroundMusic = "SettingEvent.PlayBackGroundMusic";
    static constexpr std::string_view ChangeMusic = "SettingEvent.ChangeMusic";
    // In EventController a name holds listeners of one signature, so this event and
    // LogicPlaySoundByClip could not share a name if their parameters differ in type.
    static constexpr std::string_view LogicPlaySoundByID = "SettingEvent.LogicPlaySoundByID";
    static constexpr std::string_view LogicPlaySoundByClip = "SettingEvent.LogicPlaySoundByClip";
};

struct VersionEvent {
    static constexpr std::string_view AddMD5Content = "VersionEvent.AddMD5Content";
    static constexpr std::string_view GetContentMD5 = "VersionEvent.GetContentMD5";
};

// Buy, PreviewBuy and WingBuy are independent keys, so code interested in more than one must
// listen to each.
struct MarketEvent {
    static constexpr std::string_view OpenBuy = "MarketEvent.OpenBuy";
    static constexpr std::string_view Buy = "MarketEvent.Buy";
    static constexpr std::string_view DownloadMarket = "MarketEvent.DownloadMarket";
    static constexpr std::string_view HotList = "MarketEvent.HotList";
    static constexpr std::string_view JewelList = "MarketEvent.JewelList";
    static constexpr std::string_view ItemList = "MarketEvent.ItemList";
    static constexpr std::string_view BuyNum = "MarketEvent.BuyNum";
    // The text is spelled differently from the constant; the text is what the table matches, so
    // code that writes the name out must use the text.
    static constexpr std::string_view LigthArrow = "MarketEvent.LightArrow";
    static constexpr std::string_view OpenWithJewel = "MarketEvent.OpenWithJewel";
    static constexpr std::string_view OpenWithWing = "MarketEvent.OpenWithWing";
    static constexpr std::string_view DrawLevelPacks = "MarketEvent.DrawLevelPacks";
    static constexpr std::string_view WingList = "MarketEvent.WingList";
    static constexpr std::string_view Preview = "MarketEvent.Preview";
    static constexpr std::string_view PreviewBuy = "MarketEvent.PreviewBuy";
    static constexpr std::string_view WingBuy = "MarketEvent.WingBuy";
    static constexpr std::string_view DownloadLoginMarket = "MarketEvent.DownloadLoginMarket";
};

}  // namespace Tavik::Util
