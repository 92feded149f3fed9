// The client's own objects as script delegates receive them. Records and assets come as copies
// made for the call (their fields are the client's at that moment; writing them changes
// nothing in the client). World components come as their table ids (Corv.Component handles):
// a component that is gone answers as "not there". A compiled message handler is lent for the one call only.
using System;
using System.Runtime.CompilerServices;

namespace Corv
{
    // A config table row: its fields by the game's column names (Int32, String, Single, Int64,
    // or String[] for a list column).
    public abstract class ConfigRow
    {
        internal string[] names;
        internal object[] values;

        public string[] FieldNames { get { return (string[])names.Clone(); } }
        public object this[string field]
        {
            get
            {
                for (int i = 0; i < names.Length; i++)
                    if (names[i] == field) return values[i];
                throw new ArgumentException(GetType().Name + " has no field " + field, "field");
            }
        }
        public int Int(string field) { return (int)this[field]; }
        public string Text(string field) { return (string)this[field]; }
        public override string ToString() { return GetType().Name; }
    }

    public sealed class Texture
    {
        public string name;
        public int width, height;
    }

    // One hit of an effect: a given target or a ray-cast hit (point, normal, distance, collider).
    public sealed class CollisionInfo
    {
        public bool useSetTarget;
        public SceneObject Target;
        public Vector3 point, normal;
        public float distance;
        public SceneObject collider;
    }
}

namespace Corv.Proto
{
    // A message of the client's compiled protocol: its name and encoded bytes (read them into a
    // script message with ProtoBytes.MergeFrom). It writes itself as those bytes; it cannot be
    // read into.
    public sealed class CompiledMessage : IMessage
    {
        internal string name;
        internal byte[] bytes;

        public string Name { get { return name; } }
        public byte[] ToByteArray() { return (byte[])bytes.Clone(); }

        public void MergeFrom(CodedInputStream input) { throw new NotSupportedException("a compiled message " + name + " is a copy for reading"); }
        public void WriteTo(CodedOutputStream output) { output.WriteRawBytes(bytes); }
        public int CalculateSize() { return bytes.Length; }
        public override string ToString() { return name; }
    }
}

namespace NetSocket.Handler
{
    // A handler of the client's own, lent for the call it is handed to: afterwards every call
    // but getMessageString throws ObjectDisposedException.
    public sealed class CompiledMessageHandler : IMessageHandler
    {
        internal IntPtr ptr;
        internal string text;
        IntPtr Live { get { if (ptr == IntPtr.Zero) throw new ObjectDisposedException("CompiledMessageHandler", "lent for one call"); return ptr; } }

        public override void buildMessage(byte[] data, int messageId) { NativeBuild(Live, data ?? new byte[0], messageId); }
        public override void action() { NativeAction(Live); }
        public override string getMessageString() { return text; }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeBuild(IntPtr h, byte[] data, int messageId);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeAction(IntPtr h);
    }
}

public enum TipsIconType
{
    None = 0, Mail = 1, Team = 2, Team1 = 3, Yi = 4, Shi = 5, Bang = 6, Bang1 = 7, Bang2 = 8, JiJia = 9,
    Gai = 10, Skill = 11, Wu = 12, Ti = 13, Qiang = 14, Xi = 15, Bao = 16, Jin = 17, Friend = 18, Fashion = 19,
}

// One line of a resource list.
public sealed class GameFileVersionConfig
{
    public string filename, md5text;
    public int fileSize, useLocal, priority;
    public string Key { get { return string.IsNullOrEmpty(filename) ? "" : filename.Substring(1); } }
}

// A queued fetch of a config table (or of a resource-list file: gameFile).
public sealed class DownLoadFile
{
    public string url, configName;
    public bool isConfig, LoadLocal;
    public int retryTime, state;
    public GameFileVersionConfig gameFile;
}

public static class DownloadFilesManager
{
    // One file of a download batch.
    public sealed class DownloadFile
    {
        public string url, error;
        public int state, retryTime, saveFailedTime;
        public float progress;
        public GameFileVersionConfig gameFile;
    }
}

public sealed class UIAtlas
{
    public string name;
    public int textureWidth, textureHeight;
    public string[] spriteNames;
}

public sealed class UIFont
{
    public string name, atlasName;
    public int defaultSize;
}

// A drop on the ground.
public sealed class dropItem
{
    public float x, y;
    public int pickFlag;
    public string DropID;
    public int ItemID, Num, Type;
    public string FighterID;
    public int IsMine;
    public bool isBornFormMonster;
    public int DropItemType;
}

// One level of one skill of the player's career.
public sealed class skillsInfo
{
    public uint SkId, SkLvl, SendSkillId;
    public int BaseSkillId, SendSkillType, SkillType, ShowSkillType, NewType, SpBdSkId, MiniType, SpFzSkId;
    public bool IsMax;
    public string DamageEffect;
    public int Carrer, StudyLevel, CostMoney, CostXinFa, AcitveLevel, AcitveCostMoney;
    public int[] SkillEffect;
}

// A mall item: the item record's fields, the sale's and its shop row.
public sealed class ShopItmsInfo
{
    public uint id, tpid, cnt, expire, qual;
    public bool bnd;
    public uint cntleft, stm, estm, dstm, destm, sl_stm, sl_estm, yb, pcnt, item_id, broadcast, idx, showeff,
        daycanbuy, weekcanbuy, discnt, page, bndyb, BIND_DIAMOND, DIAMOND;
    public string desc;
    public T_base_shop BASE_SHOP;
}

// The slot box of the pet and mount pages.
public sealed class BoxItem : Corv.Component
{

    // The box on that object; null when it has none.
    public static BoxItem Of(Corv.SceneObject go)
    {
        long c = NativeOf(Corv.SceneObject.IdOf(go));
        if (c == 0) return null;
        var b = new BoxItem();
        b.id = c;
        return b;
    }
    public void SetMiddleLab(string text) { NativeLab(id, 0, text ?? ""); }
    public void SetBottomLab(string text) { NativeLab(id, 1, text ?? ""); }
    public void SetSelect(bool on) { NativeFlag(id, 0, on); }
    public void SetRed(bool show) { NativeFlag(id, 1, show); }

    [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeOf(long go);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeLab(long id, int which, string text);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeFlag(long id, int which, bool on);
}

// The head display of a world object (its bars, buff texts and pop messages).
public sealed class HeadTextDisplay : Corv.Component
{
    public bool HpEnable { get { return NativeGet(id, 0); } set { NativeSet(id, 0, value); } }
    public bool HDEnable { get { return NativeGet(id, 1); } set { NativeSet(id, 1, value); } }
    public void UpdateHpPlusLab(string text) { NativeText(id, 0, text ?? ""); }
    public void AddPopMsg(string msg) { NativeText(id, 1, msg ?? ""); }

    [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeGet(long id, int which);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeSet(long id, int which, bool on);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeText(long id, int which, string text);
}

// The narration panel on a panel object (the script opens the panel with
// ILH.GeneralPadManager.OpenPad("Pad_BlackTalk", ...) and takes it from the object it gets).
public sealed class Pad_BlackTalk : Corv.Component
{

    // The panel on that object; null when it has none.
    public static Pad_BlackTalk Of(Corv.SceneObject go)
    {
        long c = NativeOf(Corv.SceneObject.IdOf(go));
        if (c == 0) return null;
        var p = new Pad_BlackTalk();
        p.id = c;
        return p;
    }
    // Types the lines one after another (or shows each whole when needType is false), pausing
    // waitForTime seconds after each, then fades out and runs onFinished once.
    public void Show(string[] words, int charsPerSecond, int waitForTime, Action onFinished, bool needType)
    {
        NativeShow(id, words ?? new string[0], charsPerSecond, waitForTime, onFinished, needType);
    }

    [MethodImpl(MethodImplOptions.InternalCall)] static extern long NativeOf(long go);
    [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeShow(long id, string[] words, int charsPerSecond,
                                                                              int waitForTime, Action onFinished, bool needType);
}

// The config rows script predicates take.
public sealed class T_base_common_reward : Corv.ConfigRow { }
public sealed class T_base_open_activity : Corv.ConfigRow { }
public sealed class T_base_scene_monster : Corv.ConfigRow { }
public sealed class T_base_common_num_price : Corv.ConfigRow { }
public sealed class T_base_daily_activity : Corv.ConfigRow { }
public sealed class T_base_tehui_show : Corv.ConfigRow { }
public sealed class T_base_sevendayaim : Corv.ConfigRow { }
public sealed class T_base_world_boss : Corv.ConfigRow { }
public sealed class T_base_shop : Corv.ConfigRow { }
