// What a downloaded script does with the client's doors: the senders it alone calls, the tips it
// alone shows (named by their scene object or a component of it), a camera it fits, a method it
// calls by name on a component, and the subpackage rows it reads.
using System;
using System.Collections.Generic;
using Corv;
using ILH;

namespace DoorsTest
{
    public static class Script
    {
        static object Door(string type, string op, params object[] args) { return HFManager.InvokeStatic(type, op, args); }
        // A hidden tip is found under its shown parent (a search by path finds shown objects only).
        static SceneObject Tip(string name)
        {
            var t = SceneObject.Find("Tips").transform.Find(name);
            return t == null ? null : t.gameObject;
        }

        // --- senders: a list and an array of ints cross as the senders' lists ---
        public static void StarCompose() { Door("CServicesStarEquip", "SendComposeStarEquipItem", 11, 12, 3, new List<int> { 7, 8 }); }
        public static void StarInlay() { Door("CServicesStarEquip", "SendInlayStarEquip", 21, 2, 305); }
        public static void RefitUpgrade() { Door("CServicesMsRefit", "SendMsRefitUpgrade", 5); }
        public static void RefitInfo() { Door("CServicesMsRefit", "SendGetMsRefitInfoList"); }
        public static void GConfirm() { Door("CServicesBuildEquip", "SendEquipMentGComfirm", 4); }
        public static void PutDrug() { Door("CServicesBackPack", "SendPutDrug", new int[] { 3, 4 }); }
        public static void WealthExt() { Door("CServicesVip", "SendGetPlayerWealthExt"); }
        public static void VipEnd() { Door("CServicesVip", "SendVipEnd"); }
        public static void SuperVip() { Door("CServicesVip", "SendReceiveSupervip"); }
        public static void TanBaoBuy() { Door("CServicesTanBao", "SendBuyTanBaoItem", 12, 3); }
        public static void XinHaiInfo() { Door("CServicesXhmb", "SendXinHaiInfo"); }
        public static void XinHaiStart() { Door("CServicesXhmb", "SendStartXinHai"); }
        public static void JhqyInfo() { Door("CServicesJhqy", "SendJHQYInfo"); }
        public static void JhqyRoll() { Door("CServicesJhqy", "SendJHQYRoll"); }
        public static void JhqyBuyUses() { Door("CServicesJhqy", "SendJHQYBuyUseTimes", 2, 1); }
        public static void JhqyBuyCd() { Door("CServicesJhqy", "SendJHQYBuyCDTime"); }
        public static void RuinsStart() { Door("CServicesXxyj", "SendStartRuins"); }
        public static void RuinsRun() { Door("CServicesXxyj", "SendRunRuins"); }
        public static void RuinsGoldBuy() { Door("CServicesXxyj", "SendGoldBuy"); }
        public static void RuinsMoneyBuy() { Door("CServicesXxyj", "SendMoneyBuy"); }
        public static void RuinsReset() { Door("CServicesXxyj", "SendRestTime"); }
        public static void DiscountBuy() { Door("CServicesWelfareHall", "SendDiscountPackageBuy", 9); }
        public static void DiscountInfo() { Door("CServicesWelfareHall", "SendDiscountPackageInfo"); }
        public static void DownAppInfo() { Door("CServicesWelfareHall", "SendGetReceivedDownAPP"); }
        public static void DownAppReward() { Door("CServicesWelfareHall", "SendReceiveDownAPPReward"); }
        public static void ResourceOneKey() { Door("CServicesWelfareHall", "SendWelfareHallResourceOneKey", 2); }
        public static void OfflineGetback() { Door("CServicesWelfareHall", "SendWelfareHallOfflineGetback", 3); }
        public static void OldWelfareSigns() { Door("Pad_WelFare", "InitDailySign", new List<int> { 1, 1, 0 }); }
        public static void MultiplayerWait(int type) { Door("PvpData", "StartMultiplayerRes", type); }
        public static void MultiplayerWaitEnd(int type) { Door("PvpData", "EndMultiplayerRes", type); }
        public static void PetChangeJob() { Door("CServicesBlackSmith", "SendBlackSmithPetChangeJob", 31, 2); }
        public static void Wash() { Door("CServicesBlackSmith", "SendWashEquipMsg", 31, 2, 1); }
        public static void WashConfirm() { Door("CServicesBlackSmith", "SendWashEquipConfirmMsg", 31, 2); }

        // --- tips named by their object ---
        public static void QuickTip(string text, float seconds)
        {
            var tip = Tip("QuickTip");
            Door("ToolQuickTip", "Show", tip, text, seconds);
            // The rise is driven by the script, the tip named by its component this time.
            Door("ToolQuickTip", "UpdateState", tip.GetComponent("ToolQuickTip"));
        }
        // The NPC tip's rows written "a,b,c"; a tap on a row hands its index back.
        static int tappedNpcRow = -1;
        public static void NpcTip(string title, string info, string rows)
        {
            var names = new List<string>(rows.Length == 0 ? new string[0] : rows.Split(','));
            Door("UIToolNPCInfoTip", "Show", Tip("NpcTip"), title, info, names, (Action<int>)(i => tappedNpcRow = i));
        }
        public static int TappedNpcRow() { return tappedNpcRow; }
        public static void HideNpcTip() { Door("UIToolNPCInfoTip", "Show", Tip("NpcTip"), false); }

        // --- the NPC data's underground-palace ranges and pick ---
        public static void GatherPalaceLevels() { Door("pad_npcdata", "GetUPLevelInfo"); }
        public static string PalaceNpc(int level) { return (string)Door("pad_npcdata", "GetUnderPalaceID", level); }

        // The server's experience offer answered by the script: the choice tip of the tips layer.
        public static void OfferExp(int exp, int playerBackpackId) { Door("UIToolAddExp", "Show", Tip("ToolAddExp"), true, exp, playerBackpackId); }
        public static void InfoTip(string title, string info) { Door("UIToolInfoTip", "Show", Tip("InfoTip"), title, info); }
        public static void HideInfoTip() { Door("UIToolInfoTip", "Show", Tip("InfoTip"), false); }
        // A tip that is not there: the door says so, nothing runs.
        public static void InfoTipOfNothing() { Door("UIToolInfoTip", "Show", Tip("NoSuchTip"), "x", "y"); }
        // An object without the tip.
        public static void InfoTipOfAnotherObject() { Door("UIToolInfoTip", "Show", Tip("QuickTip"), "x", "y"); }

        // The title tips: the offer tip and a title card, the title named by its id.
        public static void OfferTitle(int id) { Door("ToolGetTitle", "SetTitle", SceneObject.Find("TitleOffer"), true, id); }
        static bool titleClosed;
        public static void AnnounceTitle(int id) { Door("UIToolTipManager", "ShowGetTitleTips", true, id, (Action)(() => titleClosed = true)); }
        public static bool TitleClosed() { return titleClosed; }
        public static void FillCard(int id) { Door("TemplateTitle", "InitTitleContent", SceneObject.Find("TitleCard"), id); }

        // A request of the script's own through the dispatcher: the object it names, or none.
        public static void ProceedRequest(int msgType, string objectName)
        {
            Door("MsgProcesser", "ProceedMsg", msgType, string.IsNullOrEmpty(objectName) ? null : SceneObject.Find(objectName));
        }
        public static void FitCamera() { Door("BlackFrameCam", "FitCamera", SceneObject.Find("FrameCamera")); }
        // The script's own listeners on the messenger: requests heard under their type's name, and a
        // no-argument signal. Each add and remove passes a fresh delegate of the same method.
        static readonly List<string> heard = new List<string>();
        static void HearRequest(SceneObject request) { heard.Add(request == null ? "null" : request.name); }
        static void HearSignal() { heard.Add("signal"); }
        public static void ListenForRequests(string name) { Door("Messenger", "AddListener", name, (Action<SceneObject>)HearRequest); }
        public static void StopListeningForRequests(string name) { Door("Messenger", "RemoveListener", name, (Action<SceneObject>)HearRequest); }
        public static void ListenForSignal(string name) { Door("Messenger", "AddListener", name, (Action)HearSignal); }
        public static void StopListeningForSignal(string name) { Door("Messenger", "RemoveListener", name, (Action)HearSignal); }
        public static void Signal(string name, int mode) { if (mode < 0) Door("Messenger", "Broadcast", name); else Door("Messenger", "Broadcast", name, mode); }
        public static void BroadcastObject(string name, string objectName) { Door("Messenger", "SmartBroadcast", name, SceneObject.Find(objectName)); }
        // Everything heard since the last call, comma-separated.
        public static string Heard() { var s = string.Join(",", heard); heard.Clear(); return s; }
        // The error a messenger call raised, or "" when it ran.
        public static string MessengerError(string op, string name, int mode)
        {
            try
            {
                if (op == "RemoveRequests") StopListeningForRequests(name);
                else if (op == "ListenSignal") ListenForSignal(name);
                else Signal(name, mode);
                return "";
            }
            catch (Exception e) { return e.Message; }
        }

        // --- the skill change list: entries by skill id, the chosen skill back through the callback ---
        static int chosenSkill;
        public static void OfferSkillChange(int skillId, string icon, string text)
        {
            Door("SkillChangeController", "AddCanChangeSkill", skillId, icon, text,
                 (Action<skillsInfo>)(s => chosenSkill = (int)s.SkId));
            Door("SkillChangeController", "OpenChangeSKill");
        }
        public static int ChosenSkill() { return chosenSkill; }
        public static void CloseSkillChange() { Door("SkillChangeController", "CloseChangeSkillPanel"); }

        // --- the award data's script-only operations ---
        public static string DayString(int minutes) { return (string)Door("OlAwardData", "GetTimeDayString", minutes); }
        // The reported pairs written "key,value,key,value".
        public static int LevelLeftCnt(string pairs, int sendId)
        {
            var list = new List<int>();
            foreach (var n in pairs.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries)) list.Add(int.Parse(n));
            return (int)Door("AwardData", "GetLevelLeftCnt", list.ToArray(), sendId);
        }
        public static void ResourceReply(byte[] payload) { Door("OlAwardData", "OffLineResResult", payload); }
        public static void OfflineExpReply(byte[] payload) { Door("OlAwardData", "GetOffLineExpResult", payload); }
        public static bool OnlineRewardToClaim() { return (bool)Door("OlAwardData", "HaveOnlineRwardCanReceive"); }
        // The first undone day as "day:tp*cnt,tp*cnt", or "none".
        public static string UndoDay()
        {
            var day = Door("OlAwardData", "undo_data") as Record;
            if (day == null) return "none";
            var text = (string)day["day"] + ":";
            var list = day.List("can_get_lst");
            for (int i = 0; i < list.Count; ++i)
            {
                var e = (Record)list[i];
                text += (i > 0 ? "," : "") + e["tp"] + "*" + e["cnt"];
            }
            return text;
        }
        // The retrieval rewards' ids and types as "id/type;...".
        public static string SuitableRewards()
        {
            var list = (RecordList)Door("AwardData", "GetLevelResouseAwd");
            var text = "";
            for (int i = 0; i < list.Count; ++i)
            {
                var e = (Record)list[i];
                text += e["RewaedId"] + "/" + e["RewardType"] + ";";
            }
            return text;
        }

        // --- the item source tip and list ---
        public static int pickedBagItem = -1;
        public static void PickBagItem(int a, int b) { Door("UIToolTipManager", "ShowSelectBagItemTips", true, (Action<int>)(id => pickedBagItem = id), new Vector3(5, 6, 0), new List<int> { a, b }); }
        public static int PickedBagItem() { return pickedBagItem; }
        public static void LinkTip(int itemId, float x, float y) { Door("UIToolTipManager", "ShowLinkFuncTips", true, itemId, new Vector3(x, y, 0)); }
        // The source keys written "key,key".
        public static void FillSources(string objectName, string keys, int itemId)
        {
            var list = new RecordList("System.String");
            foreach (var k in keys.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries)) list.Add(k);
            Door("ItemOrigion", "SetData", SceneObject.Find(objectName), list, itemId);
        }

        // --- the server-opening rebate pages' events and readings ---
        public static void KfEvent(string type, int amount) { Door("LGUINewKfActivityData", "evtCallBack", type, amount); }
        public static string KfItems() { return (string)Door("LGUINewKfActivityData", "GetItemStr"); }
        public static string KfRedTip(int index) { return Door("LGUINewKfActivityData", "ChargeBackRedTip", index).ToString(); }

        // --- an activity's line in the main screen's task tracker ---
        public static void ExtMission(string screen, string name, string msg, string link, int id)
        {
            Door("Pad_MainGUI", "UpdateExtMissionItem", SceneObject.Find(screen), name, msg, link, id);
        }
        public static void TaskRefresh(string screen, bool doNext, int changed) { Door("Pad_MainGUI", "SetTaskData", SceneObject.Find(screen), doNext, changed); }

        // --- the player info card: opened with an answer, or handed one while open ---
        public static void ShowCard(byte[] answer) { Door("Pad_LookInfo", "ShowCard", answer); }
        public static void CardAnswer(string card, byte[] answer) { Door("Pad_LookInfo", "OnShowPlayerInfo", SceneObject.Find(card), answer); }

        // --- a method by name on a component ---
        public static string CallOnWarehouse(string method)
        {
            var window = SceneObject.Find("WareHouse").GetComponent("UIToolWareHouse");
            return window.CallMethod(method) ? "called" : "not called";
        }
        public static void FillWarehouse(byte[] storeReply) { Door("UIToolWareHouse", "SetBagItem", SceneObject.Find("WareHouse"), storeReply); }
        public static string OpenWarehouse(bool show)
        {
            var window = SceneObject.Find("WareHouse").GetComponent("UIToolWareHouse");
            return window.CallMethod("Open", show) ? "called" : "not called";
        }

        // --- the temporary store's list: records made here, handed to the window and read back ---
        // Held once found: a search by path finds shown objects only, and the window may be hidden.
        static SceneObject heldStore;
        static SceneObject Store()
        {
            var found = SceneObject.Find("WareHouse");
            if (found != null) heldStore = found;
            return heldStore;
        }
        static bool OnStore(string method, object arg) { return Store().GetComponent("UIToolWareHouse").CallMethod(method, arg); }
        static Record StoreEntry(string type, int id, int tpid, int cnt)
        {
            var r = new Record(type);
            r["id"] = id;
            r["tpid"] = tpid;
            r["cnt"] = cnt;
            return r;
        }
        static string drawn = "";
        // The store's two drawing steps as a script gives them: each notes the entries it would draw.
        public static void DrawTempStore(bool on)
        {
            foreach (var step in new[] { "setTempWarehouseInfo", "setTempWarehouseTileList" })
            {
                SlotField f = ILHFieldDelegateName.GetField("__UIToolWareHouse__" + step + "_Void__Delegate");
                if (!on) { f.SetValue(null); continue; }
                string tag = step == "setTempWarehouseInfo" ? "info " : "tiles ";
                f.SetValue(new Action<object>(self => { drawn += tag + StoreEntries() + "|"; }));
            }
        }
        public static string TempDrawn()
        {
            string d = drawn;
            drawn = "";
            return d;
        }
        static string StoreEntries()
        {
            string s = "";
            foreach (Record e in (RecordList)Door("UIToolWareHouse", "showTempWarehouseItems", Store()))
                s += e["id"] + ":" + e["tpid"] + "x" + e["cnt"] + ";";
            return s;
        }
        public static string TempSet(int max)
        {
            var batch = new Record("itemInfo");
            batch["maxi"] = max;
            var itm = new RecordList("ItemInfo");
            itm.Add(StoreEntry("ItemInfo", 501, 3101, 2));
            itm.Add(StoreEntry("ItemInfo", 502, 3102, 1));
            itm.Add(StoreEntry("ItemInfo", 503, 3103, 4));
            batch["itm"] = itm;
            return OnStore("temp_set_items", batch) ? "called" : "not called";
        }
        // A listed id (502, with a new count) before a new one (504).
        public static string TempAdd()
        {
            var items = new RecordList("EquipInfo");
            items.Add(StoreEntry("EquipInfo", 502, 3102, 6));
            items.Add(StoreEntry("EquipInfo", 504, 3104, 1));
            return OnStore("temp_add_items", items) ? "called" : "not called";
        }
        public static void TempCount(int id, int cnt) { Door("UIToolWareHouse", "temp_mod_item_data", Store(), id, cnt); }
        public static void TempTouch(int id)
        {
            Door("UIToolWareHouse", "temp_mod_item_data_UInt32_ItemInfo", Store(), id, new Record("ItemInfo"));
        }
        // 3101 is named twice: the later place counts.
        public static string TempSort()
        {
            var pairs = new RecordList("itmidx");
            foreach (var p in new[] { new[] { 3101, 2 }, new[] { 3103, 1 }, new[] { 3104, 3 }, new[] { 3101, 5 } })
            {
                var pair = new Record("itmidx");
                pair["itemid"] = p[0];
                pair["itemidx"] = p[1];
                pairs.Add(pair);
            }
            return OnStore("SortWarehouseItem", pairs) ? "called" : "not called";
        }
        public static string TempRemove(int a, int b)
        {
            var ids = new RecordList("System.UInt32");
            ids.Add(a);
            ids.Add(b);
            string s = "";
            foreach (object id in (RecordList)Door("UIToolWareHouse", "RemoveBagItem", Store(), ids)) s += id + ";";
            return s;
        }
        public static string TempEmptyGrid() { return Door("UIToolWareHouse", "GetEmptyGrid", Store()).ToString(); }
        // The cell named by its place under the window's list, or the window itself when none is named.
        public static void TakeOne(string cell)
        {
            SceneObject target = cell == "" ? Store() : Store().transform.Find("ItemList").Find(cell).gameObject;
            Door("UIToolWareHouse", "GetOneItem", Store(), target);
        }

        // --- a table the client does not build, built from its file's bytes ---
        public static string Forge(string table, byte[] bytes)
        {
            var t = ConfigTable.Build(table, bytes);
            if (t == null) return "null";
            var r = t.Find("LEVEL", 2);
            return t.Count + " rows; level 2 needs " + r.Int("NEED_LEVEL") + " and " + r.Text("NEED_ITEM");
        }

        // --- the subpackage map's rows come back as records ---
        static string Row(object r)
        {
            var rec = r as Record;
            if (rec == null) return r == null ? "null" : "not a record: " + r.GetType().Name;
            return rec["PackageLevel"] + "/" + rec["ResourceType"] + "/" + rec["ResourceName"];
        }
        public static string Package(string path) { return Row(Door("SubpackageManager", "GetPackage", SceneObject.Find("Subpackages"), path)); }
        public static string Packages()
        {
            var rows = Door("SubpackageManager", "GetPackages", SceneObject.Find("Subpackages")) as RecordList;
            if (rows == null) return "no list";
            var parts = new List<string>();
            foreach (object r in rows) parts.Add(Row(r));
            return string.Join(",", parts.ToArray());
        }

        // --- senders called by their type and name, with the arguments of each form ---
        public static void Sender(string type, string op) { Door(type, op); }
        public static void SenderOf(string type, string op, int value) { Door(type, op, value); }
        public static void SenderOf2(string type, string op, int a, int b) { Door(type, op, a, b); }
        public static void SenderOf3(string type, string op, int a, int b, int c) { Door(type, op, a, b, c); }
        public static void SenderOf4(string type, string op, int a, int b, int c, int d) { Door(type, op, a, b, c, d); }
        public static void SenderText(string type, string op, string text) { Door(type, op, text); }
        public static void SenderOfText(string type, string op, int a, string text) { Door(type, op, a, text); }
        public static void SenderAt(string type, string op, int a, int b, float x, float y) { Door(type, op, a, b, x, y); }

        // --- the skill-use cards: the manager named by its object under the tips' root ---
        static int skillTaps;
        static SceneObject SkillTips(string root) { return SceneObject.Find(root).transform.Find("ToolSkillUseTip").gameObject; }
        public static void AddSkillTip(string root, string sprite, string state)
        {
            Door("UISKillUseTipManager", "AddSkillUseTip", SkillTips(root), sprite, state, (Action)(() => ++skillTaps));
        }
        public static void RemoveSkillTip(string root, string state) { Door("UISKillUseTipManager", "RemoveSkillUseTip", SkillTips(root), state); }
        public static bool HasSkillTip(string root, string state) { return (bool)Door("UISKillUseTipManager", "HasSkill", SkillTips(root), state); }
        public static int SkillTaps() { return skillTaps; }

        // --- the title page's category scroll, restored by name ---
        public static string RestoreTitleScroll(string page)
        {
            return SceneObject.Find(page).GetComponent("BagTitle").CallMethod("SetPanelDrag") ? "called" : "not called";
        }
    

        // --- the data objects' operations left to the scripts ---
        public static int BestUpStepTitle() { return (int)Door("Pad_RoleInfoData", "GetBestUpStepTitleId"); }
        public static int WornTitle() { return (int)Door("Pad_RoleInfoData", "GetNowShowTitleId"); }
        public static void EquipmentRequests(int step)
        {
            Door("Pad_RoleInfoData", "SendActiveMessage", step);
            Door("Pad_RoleInfoData", "SendCultureMessage");
        }
        public static void AddAchive(int id) { Door("AchivesData", "AddAchive", id); }
        public static void AutoAddPoints() { Door("Pad_RoleInfoData", "AutoAddPointWhenEqualCondition"); }
        // The popup list no template carries: made, restyled, filled anew and given another handler.
        static SceneObject popup;
        static int popupChosen = -1;
        public static string OpenPopup()
        {
            popup = (SceneObject)Door("CustomPopupList", "Create", "Popup_Atlas", "bg", 5, "", 20,
                                      new string[] { "甲", "乙", "丙" }, SceneObject.Find("PopupParent"),
                                      new Vector3(0, 0, 0), (Action<int>)(i => popupChosen = i));
            return popup == null ? "none" : "made";
        }
        public static bool ShowPopup()
        {
            var list = popup == null ? null : popup.GetComponent("CustomPopupList");
            return list != null && list.CallMethod("Show");
        }
        public static void RestylePopup()
        {
            Door("CustomPopupList", "SetStyle", popup, true, new string[] { "FF0000", "00FF00" },
                 new string[] { "0000FF", "FFFFFF" });
        }
        public static void RefillPopup()
        {
            Door("CustomPopupList", "Create", popup, new string[] { "x", "y" }, new Vector3(0, 10, 0),
                 (Action<int>)(i => popupChosen = 100 + i));
        }
        public static void RehandlePopup() { Door("CustomPopupList", "onItemSelect", popup, (Action<int>)(i => popupChosen = 200 + i)); }
        public static int PopupChosen() { return popupChosen; }
        public static void OpenChapter(int taskId) { Door("UIToolTipManager", "ShowOpenChapter", true, taskId); }
        public static void OpenFreight(int cid) { Door("Pad_GuildFreightData", "InitGuildFreightInfo", cid); }
        public static void FreightEntry() { Door("Pad_GuildFreightData", "ShowLeftTask"); }
        public static void AnswerRankPackets(int rank) { Door("Pad_RedPacketData", "SetClanRedPacketData", rank); }
        // The card data's end time written, then read back with the recharge sum and the first-charge flag.
        public static string CardReadings(int endtm)
        {
            Door("CardData", "set_endtm", endtm);
            return Door("CardData", "get_endtm") + "/" + Door("CardData", "getTcyb") + "/" + Door("CardData", "IsFirstChargeGet");
        }
        public static void CardAwardOfType(int tp) { Door("CardData", "onGetAwardRes", tp); }
        // An award queued for mailing, then asked whether it can be mailed.
        public static string MailAward(int tp, int acttm, int fintm, string name)
        {
            var award = new Record("msg_tpawds");
            award["tp"] = tp;
            award["acttm"] = acttm;
            award["fintm"] = fintm;
            award["name"] = name;
            var itm = new Record("msg_itm");
            itm["id"] = 1001;
            itm["cnt"] = 2;
            award.List("itm").Add(itm);
            Door("CardData", "addCardMail", award);
            return Door("CardData", "canMail", award).ToString();
        }
        public static string MailNoAward() { return Door("CardData", "canMail", 5).ToString(); }
        public static string PayTier(int tp)
        {
            var tier = Door("CardData", "GetPayconf", tp) as Record;
            if (tier == null) return "null";
            var codes = tier.List("cards");
            return tier["funcpar"] + "/" + (codes.Count > 0 ? codes[0] : "");
        }
        // The since-opening group with its lowest tier, the timed and the daily consumption groups.
        public static string CardGroups()
        {
            var kf = (Record)Door("CardData", "getDataKfchargeCumulate");
            var time = (Record)Door("CardData", "get_data_TimeConsumeCumulate");
            var day = (Record)Door("CardData", "get_data_DayConsumeCumulate");
            var sorted = kf.List("c_confSort");
            string first = sorted.Count > 0 ? ((Record)sorted[0])["tp"] + ":" + ((Record)sorted[0])["funcpar"] : "none";
            return kf["tcyb_kf"] + "/" + kf.List("cards").Count + "/" + first + "|" + time["tcyb_xf2"] + "|" +
                   day["tcyb_day_xf"] + "/" + day.List("cards").Count;
        }
        public static string KfTierState(int tp, int funcpar)
        {
            var tier = new Record("msg_cards");
            tier["tp"] = tp;
            tier["funcpar"] = funcpar;
            var rated = (Record)Door("CardData", "_set_kfBtn_state", tier);
            return rated["btn_state"] + "/" + tier["btn_state"];
        }
        // --- the lucky treasury's draw screen ---
        public static string LuckyShow(int type)
        {
            var rows = Door("LotteryData", "GetLuckyConfig", type) as RecordList;
            if (rows == null) return "null";
            var parts = new List<string>();
            foreach (object o in rows) parts.Add(((Record)o)["LUCKY_TREASURY_ID"] + ":" + ((Record)o)["ITEM_INFO"]);
            return string.Join(";", parts.ToArray());
        }
        static string Lines(object list, string who, string what, string sep)
        {
            var parts = new List<string>();
            foreach (object o in (RecordList)list) parts.Add(((Record)o)[who] + sep + ((Record)o)[what]);
            return string.Join(";", parts.ToArray());
        }
        // The fill against the capacity, the slots (id:item x count), the all-server and own logs.
        public static string LuckyStorage()
        {
            var slots = new List<string>();
            foreach (object o in (RecordList)Door("LotteryData", "storageData"))
            {
                var r = (Record)o;
                slots.Add(r["StorageID"] + ":" + r["ItemID"] + "x" + r["Num"]);
            }
            return Door("LotteryData", "get_StorageCount") + "/" + Door("LotteryData", "MAXSTORAGENUM") + "|" +
                   string.Join(";", slots.ToArray()) + "|" + Lines(Door("LotteryData", "allServerLog"), "PlayerName", "ItemID", ":") +
                   "|" + Lines(Door("LotteryData", "selfLog"), "PlayerName", "ItemID", ":");
        }
        public static string SortLevels(int a, int b, int c)
        {
            var list = new RecordList("msg_noretbndyb");
            foreach (int level in new int[] { a, b, c })
            {
                var r = new Record("msg_noretbndyb");
                r["level"] = level;
                r["bndyb"] = level * 10;
                list.Add(r);
            }
            var sorted = (RecordList)Door("CardData", "_sortArr", list);
            var parts = new List<string>();
            foreach (object o in sorted) parts.Add(((Record)o)["level"] + ":" + ((Record)o)["bndyb"]);
            return string.Join(",", parts.ToArray());
        }
        public static void EmoticonAtlas(string item, string sprite, string atlas)
        {
            Door("EmoticonItem", "GetEmoticonItemAtlas", SceneObject.Find(item), atlas, SceneObject.Find(sprite), false);
        }
    
        public static void BossPictureTip(string tip, string sprite, bool show)
        {
            Door("UIToolTextBossInfo", "show", SceneObject.Find(tip), "", sprite, show);
        }
    
        // The chosen-pet set after adding a, b and a again, then removing b; and a pet's base id.
        public static void ChosePets(int a, int b)
        {
            Door("PetData", "ClearCache");
            Door("PetData", "AddChosePetCache", a);
            Door("PetData", "AddChosePetCache", b);
            Door("PetData", "AddChosePetCache", a);
            Door("PetData", "RemoveChosePetCache", b);
        }
        public static int PetBaseId(int petId) { return (int)Door("PetData", "GetPetBaseId", petId); }
    
        // The shenji page's entry chosen by the script, with its attention state and a refresh text.
        public static string ShenJiSelect(string page, int centerIndex, int refreshSeconds)
        {
            Door("ShenJiBossPanel", "AutoSelectShenjiBoss", SceneObject.Find(page), centerIndex);
            return Door("ShenJiBossPanel", "GetShenJiGuanZhuState", SceneObject.Find(page)) + "|" +
                   Door("ShenJiBossPanel", "ShenJiBossRefreshTime", refreshSeconds);
        }
    
        // The guild's daily record handed over, then the salary flag read.
        public static bool GuildDailyRecord(byte[] record)
        {
            Door("ClanData", "InitGuildDailyData", record);
            return (bool)Door("ClanData", "IsGetClanDaySalary");
        }

        // --- a scene manager's component list, worked by a script with components of its own ---
        static GeneralControllerManager Manager(string objectName) { return SceneObject.Find(objectName).GetComponent<GeneralControllerManager>(); }
        static string Kind(object comp)
        {
            var own = comp as GeneralControllerManagerComponentBase;
            return own != null ? own.Name : comp == null ? "null" : "compiled";
        }
        // Adds a watch, then a second of the same name and a main one; what the list answered each time.
        public static string AddWatches(string objectName)
        {
            GeneralComponentManager list = Manager(objectName).CompMgr;
            // Its flags ask for the frame updates and the manager's destruction (2, 8).
            var watch = new Watch(Manager(objectName), 2 | 8, "Watch");
            var parts = new List<string>();
            parts.Add((list.AddComp(watch) == watch) + "/" + Watch.Count("Watch.OnAwake"));
            var twin = new Watch(null, 0, "Watch");
            parts.Add((list.AddComp(twin) == watch) + "/" + twin.Name + "/" + twin.eventFlags);
            var main = new Watch(Manager(objectName), 0, "MainComponent");
            list.AddComp(main);
            parts.Add((list.MainComp == main) + "/" + (list.GetComp("Watch") == watch) + "/" + Kind(list.GetComp("watch")));
            var names = new List<string>();
            foreach (object c in list.Comps) names.Add(Kind(c));
            parts.Add(string.Join("+", names.ToArray()));
            return string.Join(",", parts.ToArray());
        }
        public static string RemoveWatch(string objectName, string name)
        {
            Manager(objectName).CompMgr.RemoveComp(name);
            return Watch.Count(name + ".OnDestroy") + "/" + Kind(Manager(objectName).CompMgr.GetComp(name));
        }
        public static int WatchCalls(string call) { return Watch.Count(call); }

        // --- the callbacks only a script sets, and the plot buffs it shows again ---
        static readonly List<int> combos = new List<int>();
        public static void WatchCombos(string objectName)
        {
            combos.Clear();
            Door("ComboHudText", "triggerAction", SceneObject.Find(objectName), (Action<int>)(n => combos.Add(n)));
        }
        public static string CombosSeen() { return string.Join(",", combos.ConvertAll(n => n.ToString()).ToArray()); }
        static int hpUpdates;
        static bool hpShown;
        public static void WatchHp(string objectName)
        {
            hpUpdates = 0;
            Door("HeadTextDisplay", "onUpdateHp", SceneObject.Find(objectName), (Action<HeadTextDisplay>)(h =>
            {
                hpUpdates++;
                hpShown = h.HpEnable;
            }));
        }
        public static string HpSeen() { return hpUpdates + "/" + hpShown; }
        public static void PlotBuffs(string objectName, bool show) { Door("PlayController", "ShowPlotBuff", SceneObject.Find(objectName), show); }
        public static void ReadMapFilter() { Door("RemotePlayerManager", "InitNotSpwanMaps"); }
        public static string MonsterOfSpawnPoint(int sceneMonsterId)
        {
            var monster = Door("MonsterManager", "GetMonsterBySMid", sceneMonsterId) as SceneObject;
            return monster == null ? "none" : monster.name;
        }
    }

    // A manager-level component of the script's own: counts its calls by name.
    public class Watch : GeneralControllerManagerComponentBase
    {
        static readonly Dictionary<string, int> calls = new Dictionary<string, int>();
        public static int Count(string call)
        {
            int n;
            return calls.TryGetValue(call, out n) ? n : 0;
        }
        public Watch(object owner, uint flags, string name) : base(owner, flags, name) { }
        void Note(string what)
        {
            int n;
            calls.TryGetValue(Name + "." + what, out n);
            calls[Name + "." + what] = n + 1;
        }
        void OnAwake() { Note("OnAwake"); }
        void OnUpdate() { Note("OnUpdate"); }
        void OnDestroy() { Note("OnDestroy"); }
    }
}
