// The narration road's script: once the role screen is up, opens the narration panel by name
// and has it type two lines; it notes every text the panel's label shows and reports when the
// panel has finished.
using System;
using System.Collections.Generic;
using Corv;
using ILH;

public static class GameDllMain
{
    public static void Start()
    {
        HFManager.dllVer = "narration-road";
        var root = SceneObject.Find("UI Root");
        if (root != null) root.AddGeneralComponent("NarrationOpener");
    }
}

public class NarrationOpener : GeneralScriptBehaviour
{
    int framesInRoleStep = -1;
    readonly List<string> seen = new List<string>();

    void Update()
    {
        if (framesInRoleStep < 0)
        {
            if (SceneObject.Find("CharacterBuilder") != null) framesInRoleStep = 0;
            return;
        }
        if (++framesInRoleStep == 10)
            GeneralPadManager.OpenPad("Pad_BlackTalk", Begin, false);
        var label = SceneObject.Find("WordLabel");
        string text = label != null ? label.LabelText : null;
        if (!string.IsNullOrEmpty(text) && (seen.Count == 0 || seen[seen.Count - 1] != text)) seen.Add(text);
    }

    void Begin(SceneObject go)
    {
        Pad_BlackTalk pad = Pad_BlackTalk.Of(go);
        Debug.Log("narration panel: " + (pad != null));
        if (pad == null) return;
        pad.Show(new[] { "[ffd700]夜[-]深", "江湖" }, 10, 1, Finished, true);
    }

    void Finished()
    {
        Debug.Log("narration finished after: " + string.Join(" | ", seen.ToArray()));
    }
}
