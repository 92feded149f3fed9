// A script's calls of the operations the client offers it and never calls itself: the pet data's
// look-ups, the rebate pages' selected activity and item text, the kill report's monster action,
// the ranking rows no panel list fills, the red packet rows, the pay tip and a source tip's link
// press.
using System;
using Corv;
using ILH;

namespace DoorsTest
{
    public static class LeftToScripts
    {
        static object Door(string type, string op, params object[] args) { return HFManager.InvokeStatic(type, op, args); }

        // --- the pet data: a pet read as its record, then handed back to the suitability check ---
        // "Id/PetBaseId/Grade/Level", or "none" without such a pet.
        public static string FeedOrEvoPet(int id)
        {
            var pet = Door("PetData", "GetFeedOrEvoPet", id) as Record;
            if (pet == null) return "none";
            return pet["Id"] + "/" + pet["PetBaseId"] + "/" + pet["Grade"] + "/" + pet["Level"];
        }
        public static bool PetSuits(int id, bool removeBusyPet)
        {
            var pet = Door("PetData", "GetFeedOrEvoPet", id) as Record;
            return (bool)Door("PetData", "SuitPetNoGrade", pet, removeBusyPet);
        }
        // A pet the player does not own, made by the script.
        public static bool OtherPetSuits(int id, int baseId, bool removeBusyPet)
        {
            var pet = new Record("PlayerPetRecord");
            pet["Id"] = id;
            pet["PetBaseId"] = baseId;
            return (bool)Door("PetData", "SuitPetNoGrade", pet, removeBusyPet);
        }

        // --- the rebate pages' selected activity, read back as "mode/type/id" ---
        public static string SelectTitle(int mode, string type, int id)
        {
            Door("LGUINewKfActivityData", "SendTitleMessage", mode, type, id);
            return Selected();
        }
        public static string RefreshActivity(int mode, string type, int id)
        {
            Door("LGUINewKfActivityData", "RefreshActivityInfo", mode, type, id);
            return Selected();
        }
        static string Selected()
        {
            return Door("LGUINewKfActivityData", "_curSelectActMode") + "/" +
                   Door("LGUINewKfActivityData", "_curSelectActType") + "/" +
                   Door("LGUINewKfActivityData", "_curSelectActId");
        }
        public static string KeepItems(string text)
        {
            Door("LGUINewKfActivityData", "_setItemStr", text);
            return (string)Door("LGUINewKfActivityData", "GetItemStr");
        }

        // --- a kill report's monster action ---
        public static void MonsterKill(string actionId, string killInfo) { Door("SWorldNoticeInfoHandler", "PrecessMonsterKillData", actionId, killInfo); }

        // --- a ranking row filled with a record no panel list carries, the record as its bytes ---
        public static void FillRow(string fill, string row, byte[] record) { Door("RankChildCtr", fill, SceneObject.Find(row), record); }

        // --- the red packet rows, read as "id:division:name;..." ---
        public static string RedPackets()
        {
            var rows = (RecordList)Door("Pad_RedPacketData", "AllPacket");
            var text = "";
            for (int i = 0; i < rows.Count; ++i)
            {
                var r = (Record)rows[i];
                text += r["PACKET_ID"] + ":" + r["PACKET_DIVISION"] + ":" + r["PACKET_NAME"] + ";";
            }
            return text;
        }

        // --- the pay tip, and a source tip's link button pressed with its label ---
        public static void ShowJiaoFei() { Door("UIToolTipManager", "ShowJiaoFei"); }
        public static void PressLink(string tip, string label) { Door("UIToolLinkFuncTips", "OnLinkItemBtnClick", SceneObject.Find(tip), SceneObject.Find(label)); }

        // --- the update dialog: the two-button question, the network notice, the captions ---
        static string updateAnswer = "";
        public static string UpdateAnswer() { return updateAnswer; }
        public static void AskUpdate(string title, string content)
        {
            Door("ConfirmDialogUpdate", "ShowConfirmAndCancel", SceneObject.Find("UpdateRoot"), title, content,
                 "更新", (Action)(() => updateAnswer += "confirm;"), "取消", (Action)(() => updateAnswer += "cancel;"));
        }
        public static void NetworkError() { Door("ConfirmDialogUpdate", "ShowNetworkError", (Action)(() => updateAnswer += "retry;")); }
        public static void Connecting(bool on) { Door("ConfirmDialogUpdate", on ? "ShowConnectingAnimation" : "HideConnectingAnimation"); }
        public static void SetPageLoading(bool on) { Door("ConfirmDialogUpdate", "set_LoadPanelAnimation", on); }
        public static bool PageLoading() { return (bool)Door("ConfirmDialogUpdate", "get_LoadPanelAnimation"); }
    }
}
