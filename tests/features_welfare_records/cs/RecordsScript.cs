// What a downloaded script does with the welfare and activity records: makes them, fills them,
// reads them and hands them to the client.
using System;
using System.Text;
using Corv;
using ILH;

namespace RecordsTest
{
    public static class Script
    {
        static string Show(object v)
        {
            if (v == null) return "null";
            if (v is string) return "\"" + v + "\"";
            var l = v as RecordList;
            if (l != null)
            {
                var sb = new StringBuilder("[");
                foreach (object e in l) sb.Append(sb.Length > 1 ? "," : "").Append(Show(e));
                return sb.Append("]").ToString();
            }
            var r = v as Record;
            if (r != null) return "{" + Describe(r) + "}";
            return v.GetType().Name + " " + v;
        }

        // Every field as name:type=value, in the client's order.
        public static string Describe(Record r)
        {
            var sb = new StringBuilder();
            foreach (string f in r.FieldNames)
                sb.Append(sb.Length > 0 ? " " : "").Append(f).Append(':').Append(r.FieldType(f)).Append('=').Append(Show(r[f]));
            return sb.ToString();
        }

        public static string New(string type) { return Describe(new Record(type)); }

        static Record FirstMode(uint tid, string type, bool fin)
        {
            var m = new Record("first_mode");
            m["tid"] = tid;
            m["left_cnt"] = 3;  // an int literal fits a uint field
            m["type"] = type;
            m["isFin"] = fin;
            m["left_cnt_str"] = "3/5";
            return m;
        }

        public static Record MakeThirdMode()
        {
            var t = new Record("third_mode");
            t["act_over"] = true;
            t["expire_tm"] = 4000000000u;
            t["ractid"] = 31;
            t.List("encAwdState").Add(FirstMode(7, "rank", false));
            t.List("encAwdState").Add(FirstMode(8, "", true));
            var fin = new RecordList("first_mode");
            fin.Add(FirstMode(9, "fin", true));
            t["finAwdState"] = fin;
            var top = new Record("top");
            top["cid"] = 1001;
            top["name"] = "英雄";
            t.List("top").Add(top);
            t.List("top").Add(new Record("top"));  // its name stays null
            return t;
        }

        public static Record MakeYbract()
        {
            var y = new Record("ybract");
            y["gotawd"] = true;
            y.List("gotawdValue").Add(5);
            y.List("gotawdValue").Add(4294967295u);
            var r = new Record("rnkary");
            r["ybs"] = 600;
            r["name"] = "商人";
            r["carr"] = 2;
            y.List("_rnkary").Add(r);
            y.List("encAwdState").Add(FirstMode(1, "yb", false));
            y.List("encAwdState").RemoveAt(0);
            y.List("encAwdState").Add(FirstMode(2, "yb", true));
            return y;
        }

        public static Record MakeFeedBack()
        {
            var f = new Record("curr_feed_back");
            f["id"] = 12;
            var q = new Record("msg_ques");
            q["id"] = 1;
            q["title"] = "你喜欢钓鱼吗";
            q["multi"] = 1;
            var a = new Record("msg_ques_answer");
            a["id"] = 2;
            a["option"] = "喜欢";
            a["per"] = 60;
            q.List("answer").Add(a);
            f.List("ques").Add(q);
            var itm = new Record("msg_itm");
            itm["id"] = 1001;
            itm["cnt"] = 10;
            f.List("ques_itm").Add(itm);
            return f;
        }

        public static Record MakeTar()
        {
            var t = new Record("tar");
            t["tid"] = 3;
            t["leftcnt"] = 2;
            t["selfgot"] = true;
            t["monid"] = 60013;
            t["cnt"] = 9;
            t["can_get_awd"] = true;
            return t;
        }

        // Each write that does not fit its field: the exception's type, in order.
        public static string BadWrites()
        {
            var tries = new Action[] {
                () => new Record("first_mode")["tid"] = -1,
                () => new Record("first_mode")["tid"] = "5",
                () => new Record("first_mode")["isFin"] = 1,
                () => new Record("first_mode")["type"] = 5,
                () => new Record("first_mode")["nosuch"] = 1,
                () => new Record("third_mode").List("encAwdState").Add(new Record("top")),
                () => new Record("third_mode")["encAwdState"] = new RecordList("top"),
                () => new Record("ybract").List("gotawdValue").Add(-2),
                () => new Record("third_mode").List("tp"),
                () => new Record("nosuch"),
                () => new RecordList("nosuch"),
            };
            var sb = new StringBuilder();
            foreach (var t in tries)
            {
                string got = "none";
                try { t(); } catch (Exception e) { got = e.GetType().Name; }
                sb.Append(sb.Length > 0 ? "," : "").Append(got);
            }
            return sb.ToString();
        }

        // The list goes to a compiled static method; a list of the wrong record is refused there.
        public static string HandToClient()
        {
            var list = new RecordList("first_mode");
            list.Add(FirstMode(21, "a", false));
            list.Add(FirstMode(22, "b", true));
            HFManager.InvokeStatic("RecordProbe", "Take", new object[] { list });
            try
            {
                var tops = new RecordList("top");
                tops.Add(new Record("top"));
                HFManager.InvokeStatic("RecordProbe", "Take", new object[] { tops });
                return "taken";
            }
            catch (InvalidOperationException) { return "refused"; }
        }

        static string refreshed = "";
        public static string Refreshed() { return refreshed; }

        // The hook-only slot the client calls with the first-mode list.
        public static void FillRefreshSlot(bool fill)
        {
            SlotField f = ILHFieldDelegateName.GetField("__LGUINewKfActivityData__refreshFirModeInfo_List_Void__Delegate");
            if (!fill) { f.SetValue(null); return; }
            f.SetValue(new Action<object, RecordList>((self, arr) => {
                var sb = new StringBuilder();
                foreach (Record m in arr) sb.Append(m["tid"]).Append(':').Append(m["type"]).Append(';');
                refreshed = sb.ToString();
            }));
        }
    }
}
