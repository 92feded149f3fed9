// The script of the end-to-end road: serves a server message id the compiled table does not
// know with a script handler, which shows what it got, answers through the connection and
// opens a script panel from its bundle.
using System;
using Corv;
using Corv.Proto;
using ILH;

public static class GameDllMain
{
    public static void Start()
    {
        HFManager.dllVer = "3.1.4-road";
        MessageHandler.AddMessageHandler(90002, typeof(GmEchoHandler));
        var root = SceneObject.Find("UI Root");
        if (root != null) root.AddGeneralComponent("RoadPanelOpener");
    }
}

// The game's GM command message, written out by hand: field 1, the command text.
public sealed class GmCommand : IMessage
{
    public string Command = "";

    public void MergeFrom(CodedInputStream input)
    {
        uint tag;
        while ((tag = input.ReadTag()) != 0)
        {
            if (tag == WireFormat.MakeTag(1, WireFormat.LengthDelimited)) Command = input.ReadString();
            else input.SkipLastField(tag);
        }
    }

    public void WriteTo(CodedOutputStream output)
    {
        if (Command.Length == 0) return;
        output.WriteTag(1, WireFormat.LengthDelimited);
        output.WriteString(Command);
    }

    public int CalculateSize()
    {
        return Command.Length == 0 ? 0 : CodedOutputStream.ComputeTagSize(1) + CodedOutputStream.ComputeStringSize(Command);
    }
}

public class GmEchoHandler : NetSocket.Handler.IMessageHandler
{
    readonly GmCommand msg = new GmCommand();

    public override void buildMessage(byte[] data, int messageId) { ProtoBytes.MergeFrom(msg, data); }

    public override void action()
    {
        Debug.Log("script handler got " + msg.Command);
        var root = SceneObject.Find("UI Root");
        if (root != null) root.AddLabel("ScriptEcho", "script got " + msg.Command);
        NetSocket.ClientHandler.Send(new GmCommand { Command = "pong " + msg.Command }, "C_GM_COMMAND");
        // Only scripts start the slow motion and open the skill tip; the client's doors for them.
        HFManager.InvokeStatic("SlowPlay", "start", new object[0]);
        HFManager.InvokeStatic("UIToolSkilltip", "Show", new object[] { 1001, true, true });
        // The star equipment requests are the scripts' alone: the sender's door puts one out.
        HFManager.InvokeStatic("CServicesStarEquip", "SendUpStepStarEquip", new object[] { 21 });
    }
}

// On the UI root for the whole run: once the role screen has been up for a few frames (entering
// a step closes the panels), opens a script panel from its bundle through the bundle manager.
public class RoadPanelOpener : GeneralScriptBehaviour
{
    int framesInRoleStep = -1;

    void Update()
    {
        if (framesInRoleStep < 0)
        {
            if (SceneObject.Find("CharacterBuilder") != null) framesInRoleStep = 0;
            return;
        }
        if (++framesInRoleStep == 10)
            GeneralPadManager.OpenPad("Pad_RoadProbe", go => Debug.Log("road panel placed: " + (go != null)), true);
    }
}

// The road panel's behaviour: shows itself with the panel base when asked to.
public class RoadPad : GeneralPadScriptBehaviour
{
    void OnShowPad(bool isShow) { BaseShowPad(isShow); }
}
