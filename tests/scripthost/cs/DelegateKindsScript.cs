// One delegate of each kind whose arguments are the client's own types: every argument it
// gets is written down (Seen), so the test sees what crossed.
using System;
using System.Collections.Generic;
using System.Text;

public static class KindsProbe
{
    static StringBuilder seen = new StringBuilder();
    static NetSocket.Handler.IMessageHandler keptHandler;

    public static string Seen() { string s = seen.ToString(); seen.Length = 0; return s; }
    static void Put(string s) { seen.Append(s); }
    static string Row(Corv.ConfigRow r)
    {
        var sb = new StringBuilder(r.GetType().Name);
        foreach (string f in r.FieldNames)
        {
            object v = r[f];
            var list = v as string[];
            sb.Append(' ').Append(f).Append('=').Append(list != null ? string.Join("|", list) : (v == null ? "null" : v.ToString()));
        }
        return sb.ToString();
    }
    static string File(GameFileVersionConfig g)
    {
        return g == null ? "null" : g.filename + "/" + g.md5text + "/" + g.fileSize + "/" + g.useLocal + "/" + g.priority + "/" + g.Key;
    }

    public static object ConfigLoaded()
    {
        return new Action<byte[], DownLoadFile>((b, f) => Put("bytes " + b.Length + ":" + b[0] + " url " + f.url + " name " + f.configName + " config " + f.isConfig
            + " local " + f.LoadLocal + " retry " + f.retryTime + " state " + f.state + " file " + File(f.gameFile)));
    }
    public static object RpcData()
    {
        return new Action<NetSocket.Handler.IMessageHandler>(h => {
            keptHandler = h;
            h.buildMessage(new byte[] { 7, 8 }, 1201);
            h.action();
            Put("handler " + h.getMessageString() + " " + (h is NetSocket.Handler.CompiledMessageHandler));
        });
    }
    // The handler of the last call, used after it: lent only for that call.
    public static string KeptHandler()
    {
        try { keptHandler.action(); }
        catch (ObjectDisposedException) { return "disposed " + keptHandler.getMessageString(); }
        return "ran";
    }
    public static object PetAct()
    {
        return new Func<BoxItem[]>(() => {
            BoxItem b = BoxItem.Of(Corv.SceneObject.Find("PetBox"));
            Put("box " + (b != null && b.Exists) + " " + (b == null ? "" : b.gameObject.LabelText));
            return new BoxItem[] { b, null };
        });
    }
    public static object Pickup()
    {
        return new Func<dropItem, bool>(d => {
            Put("drop " + d.x + "," + d.y + " " + d.pickFlag + " " + d.DropID + " " + d.ItemID + "x" + d.Num + " t" + d.Type + " " + d.FighterID
                + " mine " + d.IsMine + " " + d.isBornFormMonster + " k" + d.DropItemType);
            return d.ItemID == 2001;
        });
    }
    public static object UpdateHp()
    {
        return new Action<HeadTextDisplay>(h => {
            Put("head " + h.Exists + " " + h.gameObject.LabelText + " hp " + h.HpEnable);
            h.AddPopMsg("脚本_1");
        });
    }
    public static object ChangeSkill()
    {
        return new Action<skillsInfo>(k => Put("skill " + k.SkId + "/" + k.BaseSkillId + "/" + k.SkLvl + " " + k.SkillType + " max " + k.IsMax
            + " " + k.DamageEffect + " lv" + k.StudyLevel + " effects " + string.Join("|", Array.ConvertAll(k.SkillEffect, e => e.ToString()))));
    }
    public static object TextureLoaded() { return new Action<Corv.Texture>(t => Put("texture " + t.name + " " + t.width + "x" + t.height)); }
    public static object FileDone() { return new Action<GameFileVersionConfig>(g => Put("file " + File(g))); }
    public static object DownloadProgress()
    {
        return new Action<DownloadFilesManager.DownloadFile>(f => Put("download " + f.url + " " + f.state + " " + f.error + " " + f.progress
            + " retry " + f.retryTime + "/" + f.saveFailedTime + " " + File(f.gameFile)));
    }
    public static object MessageWith()
    {
        return new Action<int, string, Corv.Proto.IMessage>((id, name, m) => {
            var c = (Corv.Proto.CompiledMessage)m;
            var probe = new ProtoProbe();
            Corv.Proto.ProtoBytes.MergeFrom(probe, c.ToByteArray());
            Put("message " + id + " " + name + " " + c.Name + " " + c.CalculateSize() + " " + probe.text);
        });
    }
    public static object AtlasLoaded()
    {
        return new Action<UIAtlas>(a => Put("atlas " + a.name + " " + a.textureWidth + "x" + a.textureHeight + " " + string.Join("|", a.spriteNames)));
    }
    public static object FontLoaded() { return new Action<UIFont>(f => Put("font " + f.name + " " + f.defaultSize + " " + f.atlasName)); }
    public static object Collided()
    {
        return new Action<object, Corv.CollisionInfo>((o, c) => Put("hit " + o + " " + c.useSetTarget + " " + (c.Target == null ? "null" : c.Target.LabelText)
            + " " + c.point + " " + c.normal + " " + c.distance + " " + (c.collider == null ? "null" : "collider")));
    }
    public static object TipCount() { return new Func<KeyValuePair<TipsIconType, int>, int>(kv => kv.Key == TipsIconType.Mail ? kv.Value * 10 : -1); }
    public static object TipKey() { return new Func<KeyValuePair<TipsIconType, int>, TipsIconType>(kv => kv.Value > 0 ? kv.Key : TipsIconType.None); }
    public static object ShopOrder()
    {
        return new Func<ShopItmsInfo, ShopItmsInfo, int>((a, b) => {
            foreach (ShopItmsInfo i in new ShopItmsInfo[] { a, b })
                Put("shop " + i.id + "/" + i.tpid + "x" + i.cnt + " " + i.bnd + " left " + i.cntleft + " yb " + i.yb + "/" + i.bndyb + " idx " + i.idx
                    + " page " + i.page + " " + i.stm + "-" + i.estm + " " + i.desc + " " + i.DIAMOND + " row " + i.BASE_SHOP.Int("SHOP_ID") + " " + i.BASE_SHOP.Text("ITEM_ID") + ";");
            return (int)a.idx - (int)b.idx;
        });
    }
    public static object RewardRow() { return new Func<T_base_common_reward, bool>(r => { Put(Row(r)); return true; }); }
    public static object OpenActivityRow() { return new Func<T_base_open_activity, bool>(r => { Put(Row(r)); return true; }); }
    public static object SceneMonsterRow() { return new Func<T_base_scene_monster, bool>(r => { Put(Row(r)); return true; }); }
    public static object NumPriceRow() { return new Func<T_base_common_num_price, bool>(r => { Put(Row(r)); return true; }); }
    public static object DailyActivityRow() { return new Func<T_base_daily_activity, bool>(r => { Put(Row(r)); return true; }); }
    public static object TehuiRow() { return new Func<T_base_tehui_show, bool>(r => { Put(Row(r)); return true; }); }
    public static object SevenDayRow() { return new Func<T_base_sevendayaim, bool>(r => { Put(Row(r)); return true; }); }
    public static object WorldBossRow() { return new Func<T_base_world_boss, bool>(r => { Put(Row(r)); return r.Int("MAP_ID") == 3001; }); }
}
