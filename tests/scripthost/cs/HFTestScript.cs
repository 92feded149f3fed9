// The test script: the entry, the probe, and slot fillings the tests drive by name.
using System;
using Corv;
using ILH;

public static class GameDllMain
{
    public static int starts;

    public static void Start()
    {
        starts++;
        HFManager.dllVer = "7.7.7-test";
        ILHFieldDelegateName.GetField("__ILH_HFManager__TestHF_Void__Delegate")
            .SetValue(new Action<object>(self => Debug.Log("test script patched TestHF")));
    }
}

// Also compiled: the compiled class of this name wins.
public static class HFStaticProbe
{
    public static int Which() { return 2; }
}

public static class SlotScript
{
    const string Add = "__HFProbe__Add_Int32_Int32_Int32__Delegate";
    const string Name = "__HFProbe__Name_Int32_String__Delegate";
    const string Move = "__HFProbe__Move_Vector3_Vector3__Delegate";
    const string Odd = "__HFProbe__Odd_map_Int32__Delegate";

    public static int Starts() { return GameDllMain.starts; }

    public static void FillAdd() { ILHFieldDelegateName.GetField(Add).SetValue(new Func<object, int, int, int>((o, a, b) => a * b)); }
    public static void FillAddThrowing()
    {
        ILHFieldDelegateName.GetField(Add).SetValue(new Func<object, int, int, int>((o, a, b) => { throw new InvalidOperationException("script says no"); }));
    }
    public static void FillName()
    {
        ILHFieldDelegateName.GetField(Name).SetValue(new Func<object, int, string>((o, n) => (o == null ? "null" : "self") + ":" + n));
    }
    public static void FillMove()
    {
        ILHFieldDelegateName.GetField(Move).SetValue(new Func<object, Vector3, Vector3>((o, v) => new Vector3(v.x + 1, v.y * 2, -v.z)));
    }
    public static void Clear(string slot) { ILHFieldDelegateName.GetField(slot).SetValue(null); }
    static string eventSeen = "";
    public static void FillEvent()
    {
        ILHFieldDelegateName.GetField("__HFProbe__ProcessEvent_MsgBase_Void__Delegate").SetValue(
            new Action<object, CorvEventFrame.MsgBase>((o, m) => eventSeen = m.msgId + ":" + m.Data + ":" + m.DataTwo));
    }
    public static string EventSeen() { return eventSeen; }

    // The refusal's message, or "" when it was taken.
    public static string TryWrongShape()
    {
        try { ILHFieldDelegateName.GetField(Add).SetValue(new Func<object, string, int, int>((o, a, b) => 0)); }
        catch (ArgumentException e) { return e.Message; }
        return "";
    }
    public static string TryOdd()
    {
        try { ILHFieldDelegateName.GetField(Odd).SetValue(new Func<object, int>(o => 0)); }
        catch (ArgumentException e) { return e.Message; }
        return "";
    }
    public static bool HasValue(string slot) { return ILHFieldDelegateName.GetField(slot).GetValue() != null; }
    public static string Types(string slot)
    {
        var f = ILHFieldDelegateName.GetField(slot);
        return f.ResultTypeName + "(" + string.Join(",", f.ParameterTypeNames) + ")";
    }
    public static bool Missing() { return ILHFieldDelegateName.GetField("__No__Such_Void__Delegate") == null; }
    public static bool Listed(string slot) { return Array.IndexOf(ILHFieldDelegateName.GetFieldNames(), slot) >= 0; }
    public static int ViaInvokeStatic() { return (int)HFManager.InvokeStatic("HFStaticProbe", "Which", new object[0]); }
}

// A behaviour carried by a host: records the calls it gets.
public class HostProbe : GeneralScriptBehaviour
{
    public static string calls = "";
    public static string Calls() { return calls; }
    void OnInit() { calls += "OnInit,"; }
    void Awake() { calls += "Awake(" + (gameObject != null) + "),"; }
    void Start() { calls += "Start,"; }
    void OnEnable() { calls += "OnEnable,"; }
    void OnDisable() { calls += "OnDisable,"; }
    void Update() { if (!calls.Contains("Update")) calls += "Update,"; }
    void OnDestroy() { calls += "OnDestroy,"; }
}

// Starts 202 timers; one of them fires soon.
public class TimerProbe : GeneralScriptBehaviour
{
    public static bool fired;
    public static bool Fired() { return fired; }
    void Start()
    {
        Invoke(() => { fired = true; }, 0.05f);
        for (int i = 0; i < 201; i++) Invoke(() => { }, 100f);
    }
}

// A script panel: records its calls, shows through the base on the one-argument form.
public class PadProbe : GeneralPadScriptBehaviour
{
    public static string calls = "";
    public static string Calls() { return calls; }
    void OnInit() { calls += "OnInit,"; last = this; }
    void Awake() { calls += "Awake,"; RegisterMessage("ping", () => { calls += "ping,"; }); }
    void Start() { calls += "Start,"; }
    void OnShowPad(bool isShow) { calls += "OnShowPad(" + isShow + "),"; BaseShowPad(isShow); }
    void OnShowPad(bool isShow, int type) { calls += "OnShowPad(" + isShow + "," + type + "),"; }
    void ProcessEvent(CorvEventFrame.MsgBase msg)
    {
        calls += "ProcessEvent(" + msg.msgId;
        if (msg.values.Length > 0) calls += ":" + msg.Data + "|" + msg.DataTwo + "|" + msg.DataThree;
        calls += "),";
        // A message with a count asks the panel to answer with the doubled count and a text.
        if (msg.msgId == 40133 && msg.Data is int) SendMsg(new CorvEventFrame.MsgBase(40134, (int)msg.Data * 2, "回复"));
    }

    // The last panel made, for the service probes below.
    static PadProbe last;
    static int waitingTicks;
    static bool waitEnded;
    public static void StartWait(float seconds)
    {
        waitingTicks = 0;
        waitEnded = false;
        last.DelayAction(new Corv.WaitForSeconds(seconds), () => { waitingTicks++; }, () => { waitEnded = true; });
    }
    public static string Wait() { return waitingTicks + "/" + waitEnded; }

    // The services a panel shares with the plain base: its object, a routine, a timer.
    static int routineFrames;
    static bool timerFired;
    public static string StartServices()
    {
        routineFrames = 0;
        timerFired = false;
        bool started = last.StartCoroutine(CountFrames()) != null;
        last.Invoke(() => { timerFired = true; }, 0.05f);
        return (last.gameObject != null) + "," + last.isActiveAndEnabled + "," + started;
    }
    public static string Services() { return routineFrames + "/" + timerFired; }
    // What a panel reaches of its own: its transform, toggles, child panels and atlases.
    public static string Parts()
    {
        Corv.Component[] toggles = last.Toggles;
        Corv.SceneObject[] children = last.ChildPanel;
        return last.transform.name + "/" + toggles.Length + ":" + toggles[0].TypeName + ":" + toggles[0].gameObject.name +
               "/" + children.Length + ":" + children[0].name + "/" + (last.GetSelfUIAtlas("NoSuchAtlas") == null);
    }
    static System.Collections.IEnumerator CountFrames()
    {
        for (;;)
        {
            routineFrames++;
            yield return null;
        }
    }
}

// A server-message handler in script code.
public class ScriptPingHandler : NetSocket.Handler.IMessageHandler
{
    public static string seen = "";
    public static string Seen() { return seen; }
    public static void Register() { MessageHandler.AddMessageHandler(64001, typeof(ScriptPingHandler)); }
    byte[] data;
    int id;
    public override void buildMessage(byte[] data, int messageId) { this.data = data; id = messageId; }
    public override void action() { seen += id + ":" + data.Length + ":" + data[0] + ","; }
    public override string getMessageString() { return "ping " + id + "/" + data.Length; }
}

// A handler whose action and text throw: the exceptions reach the caller.
public class ScriptThrowingHandler : NetSocket.Handler.IMessageHandler
{
    public static void Register() { MessageHandler.AddMessageHandler(64002, typeof(ScriptThrowingHandler)); }
    public override void buildMessage(byte[] data, int messageId) { }
    public override void action() { throw new System.InvalidOperationException("action refused"); }
    public override string getMessageString() { throw new System.InvalidOperationException("text refused"); }
}

// A manager-level component that wants awake, update and dispose (1 | 2 | 16).
public class CompProbe : GeneralControllerManagerComponentBase
{
    public static string calls = "";
    public static string Calls() { return calls; }
    public CompProbe() : base(null, 19, "MainComponent") { }
    void OnAwake() { calls += "OnAwake,"; }
    void OnUpdate() { if (!calls.Contains("OnUpdate")) calls += "OnUpdate,"; }
    void OnLateUpdate() { calls += "OnLateUpdate,"; }
    void OnDispose() { calls += "OnDispose,"; }
    void OnDestroy() { calls += "OnDestroy,"; }
}

// Wants updates only (2); at its first update asks for late updates too (4). Reports the
// flags it sees, so a flag the program adds shows here.
public class LateFlagProbe : GeneralControllerManagerComponentBase
{
    public static string calls = "";
    public static string Calls() { return calls; }
    static LateFlagProbe last;
    public LateFlagProbe() : base(null, 2, "LateFlag") { last = this; }
    void OnUpdate() { if (!HasEventFlag(4)) { calls += "OnUpdate,"; AddEventFlag(4); } }
    void OnLateUpdate() { if (!calls.Contains("OnLateUpdate")) calls += "OnLateUpdate,"; }
    public static string Seen() { return last.eventFlags + "/" + last.HasEventFlag(8) + "/" + last.Name; }
}

// A routine on the host: a frame, then 0.5 s of game time.
public class RoutineProbe : GeneralScriptBehaviour
{
    public static int step;
    public static int Step() { return step; }
    void Start() { StartCoroutine(Run()); }
    System.Collections.IEnumerator Run()
    {
        step = 1;
        yield return null;
        step = 2;
        yield return new Corv.WaitForSeconds(0.5f);
        step = 3;
    }
}

// Three routines counting frames, started by iterator, by handle and by method name; each
// stopped by its own form.
public class RoutineStopProbe : GeneralScriptBehaviour
{
    static RoutineStopProbe last;
    static int byHandle, byIterator, byName;
    Corv.Coroutine handle;
    System.Collections.IEnumerator iterator;
    void Start()
    {
        last = this;
        byHandle = byIterator = byName = 0;
        handle = StartCoroutine(Count(0));
        iterator = Count(1);
        StartCoroutine(iterator);
        StartCoroutine("CountByName");
    }
    System.Collections.IEnumerator Count(int which)
    {
        for (;;)
        {
            if (which == 0) byHandle++;
            else byIterator++;
            yield return null;
        }
    }
    System.Collections.IEnumerator CountByName()
    {
        for (;;)
        {
            byName++;
            yield return null;
        }
    }
    public static string Counts() { return byHandle + "/" + byIterator + "/" + byName; }
    // Whether the object is gone right after DestroyImmediate, and still there after Destroy.
    public static string DestroyForms(string now, string later)
    {
        DestroyImmediate(SceneObject.Find(now));
        Destroy(SceneObject.Find(later));
        return (SceneObject.Find(now) == null) + "," + (SceneObject.Find(later) != null);
    }
    public static void Stop(string form)
    {
        if (form == "handle") last.StopCoroutine(last.handle);
        else if (form == "iterator") last.StopCoroutine(last.iterator);
        else last.StopCoroutine(form);
    }
}

// A protocol message in script code: field 1 text, field 2 number; other fields skipped.
public class ProtoProbe : Corv.Proto.IMessage
{
    public static ProtoProbe last;
    public static string LastText() { return last == null ? "" : last.text + "/" + last.number; }
    public string text = "script text";
    public int number = -3;
    public ProtoProbe() { last = this; }
    public void MergeFrom(Corv.Proto.CodedInputStream input)
    {
        uint tag;
        while ((tag = input.ReadTag()) != 0)
        {
            if (tag == 10) text = input.ReadString();
            else if (tag == 16) number = input.ReadInt32();
            else input.SkipLastField(tag);
        }
    }
    public void WriteTo(Corv.Proto.CodedOutputStream output)
    {
        output.WriteTag(1, Corv.Proto.WireFormat.LengthDelimited);
        output.WriteString(text);
        output.WriteTag(2, Corv.Proto.WireFormat.Varint);
        output.WriteInt32(number);
    }
    public int CalculateSize()
    {
        return 2 + Corv.Proto.CodedOutputStream.ComputeStringSize(text) + Corv.Proto.CodedOutputStream.ComputeInt32Size(number);
    }
}

// No CalculateSize of its own (an explicit interface method is not found by name).
public class NoSizeProbe : Corv.Proto.IMessage
{
    public void MergeFrom(Corv.Proto.CodedInputStream input) { }
    public void WriteTo(Corv.Proto.CodedOutputStream output) { }
    int Corv.Proto.IMessage.CalculateSize() { return 0; }
}

// Says one size and writes another.
public class LyingSizeProbe : Corv.Proto.IMessage
{
    public void MergeFrom(Corv.Proto.CodedInputStream input) { }
    public void WriteTo(Corv.Proto.CodedOutputStream output) { output.WriteTag(1, 0); output.WriteInt32(300); }
    public int CalculateSize() { return 1; }
}

// A world-object component with some of its operations; flags 256 | 8192 and its name.
public class ObjCompProbe : GeneralObjectControllerComponentBase
{
    public static string calls = "";
    public static string Calls() { return calls; }
    public ObjCompProbe() : base(null, 256 | 8192, "Grave") { }
    void OnDeath(int type, int effect, string attacker) { calls += "OnDeath(" + type + "," + effect + "," + attacker + "),"; }
    bool HasFunnyIdle() { return true; }
    object OnShieldStateExit() { calls += "Exit,"; return 7; }
}

// A world-object component whose owner is set after it is made, as a script attaches one.
public class OwnedCompProbe : GeneralObjectControllerComponentBase
{
    static OwnedCompProbe last;
    public OwnedCompProbe() : base(null, 0, "Owned") { last = this; }
    public static void Own(object owner) { last.owner = owner; }
    public static string HasController() { return last.controller != null ? "yes" : "no"; }
}

// Delegates handed to compiled code.
public static class DelegateProbe
{
    public static string seen = "";
    public static string Seen() { return seen; }
    public static object IntAction() { return new Action<int>(n => { seen += "int " + n + ","; }); }
    public static object Compare() { return new Func<string, string, int>((a, b) => a.Length - b.Length); }
    public static object PairSum() { return new Func<System.Collections.Generic.KeyValuePair<int, int>, int>(kv => kv.Key * 10 + kv.Value); }
    public static object PairValue() { return new Func<System.Collections.Generic.KeyValuePair<int, object>, object>(kv => kv.Value); }
    public static object PairKeyIsBox()
    {
        return new Func<System.Collections.Generic.KeyValuePair<int, object>, bool>(kv => kv.Key > 0 && kv.Value is System.Text.StringBuilder);
    }
    public static object Box() { return new System.Text.StringBuilder("a text"); }
    // A bag item under its bag id, as native objects cross.
    public static object NativePairValue()
    {
        return new Func<System.Collections.Generic.KeyValuePair<int, Corv.NativeObject>, Corv.NativeObject>(kv => kv.Key > 0 ? kv.Value : null);
    }
    public static object ActivityResult()
    {
        return new Action<int, int, string>((request, result, data) => { seen += "activity " + request + "/" + result + " " + data + ","; });
    }
    public static object MakeMessage() { return new Func<Corv.Proto.IMessage>(() => new ProtoProbe()); }
    public static object IsProbe() { return new Func<Corv.Proto.IMessage, bool>(m => m is ProtoProbe); }
    public static object SeeBehaviour() { return new Action<GeneralScriptBehaviour>(b => { seen += "beh " + b.GetType().Name + ","; }); }
    public static object SeeBehaviourWith()
    {
        return new Action<GeneralScriptBehaviour, object>((b, o) => { seen += "beh " + b.GetType().Name + " " + o + ","; });
    }
}

// Sends and streams from script code: the name is required; a kept stream is dead after its call.
public class KeepStreamProbe : Corv.Proto.IMessage
{
    public static Corv.Proto.CodedOutputStream kept;
    public void MergeFrom(Corv.Proto.CodedInputStream input) { }
    public void WriteTo(Corv.Proto.CodedOutputStream output) { kept = output; }
    public int CalculateSize() { return 0; }
}

public static class SendProbe
{
    public static string NoName()
    {
        try { NetSocket.ClientHandler.Send(new ProtoProbe(), ""); }
        catch (ArgumentException) { return "refused"; }
        return "sent";
    }
    public static string Offline() { NetSocket.ClientHandler.Send(new ProtoProbe(), "C_GM_COMMAND"); return "done"; }
    // The connection's other doors; the link is down, so the two sends are only logged.
    public static string Doors()
    {
        NetSocket.ClientHandler.AddMsgId("C_SCRIPT_ONLY_PROBE", 98765);
        NetSocket.ClientHandler.EnableEncrypt(true);
        var bytes = new byte[] { 1, 2, 3 };
        var back = NetSocket.ClientHandler.Encrypt(5, bytes);
        NetSocket.ClientHandler.Send(new byte[] { 9 });
        NetSocket.ClientHandler.SendText("x");
        return object.ReferenceEquals(back, bytes) && back[0] == 1 && back[2] == 3 ? "same" : "changed";
    }
    public static string KeptStream()
    {
        Corv.Proto.ProtoBytes.ToByteArray(new KeepStreamProbe());
        try { KeepStreamProbe.kept.WriteInt32(1); }
        catch (ObjectDisposedException) { return "disposed"; }
        return "written";
    }
    public static int Roundtrip()
    {
        var a = new ProtoProbe();
        a.text = "ab";
        a.number = 300;
        var b = new ProtoProbe();
        Corv.Proto.ProtoBytes.MergeFrom(b, Corv.Proto.ProtoBytes.ToByteArray(a));
        return b.text == "ab" ? b.number : -1;
    }
}

// A message that contains itself (field 1), for the nesting limit.
public class TreeProbe : Corv.Proto.IMessage
{
    public TreeProbe child;
    public void MergeFrom(Corv.Proto.CodedInputStream input)
    {
        uint tag;
        while ((tag = input.ReadTag()) != 0)
        {
            if (tag == 10) { child = new TreeProbe(); input.ReadMessage(child); }
            else input.SkipLastField(tag);
        }
    }
    public void WriteTo(Corv.Proto.CodedOutputStream output) { }
    public int CalculateSize() { return 0; }
}

// Reads the named objects its host's scene gave it.
public class TableProbe : GeneralScriptBehaviour
{
    public static string seen = "";
    public static string Seen() { return seen; }
    void Start()
    {
        var tip = FindUObj("tip");
        seen = (tip == null ? "none" : tip.LabelText) + "," + (FindUObj("missing") == null) + "," + (FindUObj(".") != null);
    }
}

// Script behaviours that scripts add and look up; a lookup reports the object its behaviour's
// host is on, so handing back the wrong host's behaviour shows.
namespace LookupNs
{
    public class Found : GeneralScriptBehaviour { }
}
public class FoundPad : GeneralPadScriptBehaviour { }
public class Simple : GeneralScriptBehaviour { }

public static class LookupProbe
{
    internal static string Who(object b)
    {
        if (b == null) return "null";
        var beh = b as GeneralBehaviourServices;
        var go = beh == null ? null : beh.gameObject;
        return b.GetType().Name + "@" + (go == null ? "gone" : go.name);
    }
    // Adds behaviours to the named objects and reports what each lookup hands back. The panel
    // object comes inactive: a panel host names its class only once it is set, before it wakes.
    public static string Run(string parentName, string childName, string panelName)
    {
        var parent = SceneObject.Find(parentName);
        var child = parent.transform.Find(childName).gameObject;
        var panel = parent.transform.Find(panelName).gameObject;
        var added = parent.AddGeneralComponent("LookupNs.Found");
        var pad = panel.AddGeneralPadComponent("FoundPad");
        panel.SetActive(true);
        var onChild = child.AddGeneralComponent<LookupNs.Found>();
        var simple = child.AddGeneralComponent("Simple");
        var parts = new System.Collections.Generic.List<string>();
        parts.Add(Who(added) + "," + parent.name);
        parts.Add(Who(pad) + "," + panel.name);
        parts.Add(Who(onChild));
        parts.Add((parent.GetGeneralKrellComponent("LookupNs.Found") == added) + "," + (parent.GetGeneralComponent<LookupNs.Found>() == added));
        parts.Add((panel.GetGeneralPadComponent("FoundPad") == pad) + "," + (panel.GetGeneralComponent("FoundPad") == pad));
        parts.Add(Who(panel.GetGeneralKrellComponent("FoundPad")) + "," + Who(parent.GetGeneralComponent("Nope")));
        var inChildren = parent.GetGeneralComponentsInChildren("LookupNs.Found");
        parts.Add(inChildren.Length + (inChildren.Length == 2 ? ":" + Who(inChildren[0]) + ":" + Who(inChildren[1]) : ""));
        var pads = parent.GetGeneralComponentsInChildren("FoundPad");
        parts.Add(pads.Length + (pads.Length == 1 ? ":" + Who(pads[0]) : ""));
        // The parent walk compares simple names: the namespaced class is not found, the plain one is.
        parts.Add(Who(child.GetGeneralComponentInParent<LookupNs.Found>()) + "," + (child.GetGeneralComponentInParent<Simple>() == simple));
        return string.Join("|", parts.ToArray());
    }
}

// Finds behaviours through its host's named objects.
public class FindBehProbe : GeneralScriptBehaviour
{
    public static string seen = "";
    public static string Seen() { return seen; }
    void Start()
    {
        var peer = FindUObj<LookupNs.Found>("peer");
        seen = (peer == null || peer.gameObject == null ? "null" : peer.gameObject.name)
            + "," + (peer != null && peer == FindUObj("peer").GetGeneralComponent<LookupNs.Found>())
            + "," + (FindUObj<LookupNs.Found>(".") == null)
            + "," + (FindUObj<LookupNs.Found>("bare") == null)
            + "," + gameObject.Equals(FindUObj<SceneObject>("."));
    }
}

// Looks up table entries that are components: the entry itself when it is of the class asked
// for, nothing for another class (not even another component of the entry's object).
public class EntryProbe : GeneralScriptBehaviour
{
    public static string seen = "";
    public static string Seen() { return seen; }
    void Start()
    {
        var host = FindUObj<GeneralKrellBehaviour>("host");
        var peerTm = FindUObj<Transform>("peer");
        seen = (host == null ? "null" : host.gameObject.name + ":" + host.Equals(FindUObj("host").GetComponent("ILH.GeneralKrellBehaviour")))
            + "," + (FindUObj<Transform>("host") == null)
            + "," + (FindUObj<SceneObject>("host") == null)
            + "," + (peerTm == null ? "null" : peerTm.gameObject.name);
    }
}

// A panel behaviour whose lookups read its panel host's named objects.
public class PadFinder : GeneralPadScriptBehaviour { }

// Lookups through components and over given hosts, in a scene of Holder (hosts of Found and
// Simple, child Leaf), Other (a Simple host), Third (a Found host) and Board (the PadFinder
// panel host, a Found host too, named objects "peer" Holder and "bare" Other).
public static class HostSearchProbe
{
    static string Who(object b) { return LookupProbe.Who(b); }
    static PadFinder Finder() { return SceneObject.Find("Board").GetGeneralPadComponent("PadFinder") as PadFinder; }

    public static string Pad()
    {
        var f = Finder();
        if (f == null) return "no finder";
        return Who(f.FindUObj<LookupNs.Found>("peer"))
            + "," + f.FindUObj("peer").name
            + "," + Who(f.FindUObj<LookupNs.Found>("."))
            + "," + Who(f.FindUObj<LookupNs.Found>("bare"))
            + "," + f.gameObject.Equals(f.FindUObj<SceneObject>("."))
            + "," + Who(f.FindGeneralObj("LookupNs.Found", "peer"));
    }

    public static string Components()
    {
        var holder = SceneObject.Find("Holder");
        Component tm = holder.transform;
        Component padTm = SceneObject.Find("Board").transform;
        var leaf = holder.transform.Find("Leaf");
        return Who(tm.GetGeneralKrellComponent("LookupNs.Found"))
            + "," + Who(tm.GetGeneralComponent<LookupNs.Found>())
            + "," + Who(tm.GetGeneralKrellComponent<Simple>())
            + "," + (padTm.GetGeneralPadComponent("PadFinder") == Finder())
            + "," + (padTm.GetGeneralComponent("PadFinder") == Finder())
            + "," + Who(tm.GetGeneralPadComponent("LookupNs.Found"))
            + "," + Who(leaf.GetGeneralComponentInParent<Simple>());
    }

    public static string Arrays()
    {
        var hosts = new ILH.GeneralKrellBehaviour[] {
            SceneObject.Find("Other").GetComponent<ILH.GeneralKrellBehaviour>(), null,
            SceneObject.Find("Third").GetComponent<ILH.GeneralKrellBehaviour>(),
            SceneObject.Find("Holder").GetComponent<ILH.GeneralKrellBehaviour>() };
        var pads = new ILH.GeneralPadBase[] { SceneObject.Find("Board").GetComponent<ILH.GeneralPadBase>() };
        var all = GeneralFixed.ExtensionMethodsGeneral.GetGeneralKrellComponents("LookupNs.Found", hosts);
        var allPads = GeneralFixed.ExtensionMethodsGeneral.GetGeneralPadComponents("PadFinder", pads);
        var parts = new System.Collections.Generic.List<string>();
        parts.Add(Who(GeneralFixed.ExtensionMethodsGeneral.GetGeneralKrellComponent("LookupNs.Found", hosts)));
        parts.Add(all.Length + (all.Length == 2 ? ":" + Who(all[0]) + ":" + Who(all[1]) : ""));
        parts.Add(GeneralFixed.ExtensionMethodsGeneral.GetGeneralKrellComponents("Nope", hosts).Length.ToString());
        parts.Add((GeneralFixed.ExtensionMethodsGeneral.GetGeneralPadComponent("PadFinder", pads) == Finder()).ToString());
        parts.Add(allPads.Length + (allPads.Length == 1 ? ":" + (allPads[0] == Finder()) : ""));
        parts.Add(Who(GeneralFixed.ExtensionMethodsGeneral.GetGeneralPadComponent("LookupNs.Found", pads)));
        parts.Add((GeneralFixed.ExtensionMethodsGeneral.GetGeneralKrellComponent("LookupNs.Found", null) == null) + ","
            + (GeneralFixed.ExtensionMethodsGeneral.GetGeneralKrellComponents("LookupNs.Found", null) == null) + ","
            + (GeneralFixed.ExtensionMethodsGeneral.GetGeneralPadComponents("PadFinder", null) == null));
        return string.Join("|", parts.ToArray());
    }
}

// Script code logging by kind number through the bridge.
public static class ScriptDebugProbe
{
    public static void Log(string contents, int type) { ScriptDebug.Log(contents, type); }
}

// Calls the client's doors by name: one that takes a callback and a position, and hands the
// callback what the client later gives it.
public static class DoorCaller
{
    public static int picked = -1;
    public static int Picked() { return picked; }
    public static void CallPick()
    {
        HFManager.InvokeStatic("DoorProbe", "Pick", new object[] { true, (Action<int>)(id => picked = id), new Vector3(1f, 2f, 3f) });
    }
}
