// Scripts that reach the scene through their bases: a plain behaviour's transform, components
// and typed copies; a manager-level component's manager and controller table.
using System.Collections.Generic;
using Corv;
using ILH;

// Moves its host, walks its children, looks components up by name and typed, copies its child,
// destroys a copy's label.
public class SceneAccessProbe : GeneralScriptBehaviour
{
    static string seen = "";
    public static string Seen() { return seen; }

    void Start()
    {
        var parts = new List<string>();
        Transform t = transform;
        t.localPosition = new Vector3(1, 2, 3);
        Transform arm = t.Find("Arm");
        parts.Add(t.name + "/" + t.childCount + "/" + t.GetChild(0).name + "/" + (t.GetChild(5) == null));
        parts.Add(arm.name + "/" + arm.parent.Equals(t) + "/" + arm.position);
        Component label = arm.GetComponent("UILabel");
        parts.Add(label == null ? "null" : label.TypeName);
        parts.Add(GetComponent("UILabel") == null ? "null" : "label");
        parts.Add(GetComponent<Transform>().Equals(t) + "/" + (GetComponent<BoxItem>() == null));
        parts.Add((GetComponent("ILH.GeneralKrellBehaviour") != null) + "/" + (GetComponent("NoSuchType") == null));
        // A typed copy under the host; a copy of the label's object, moved under the arm.
        Transform copy = Instantiate(arm, t);
        parts.Add(copy.name + "@" + copy.parent.name + "/" + copy.Equals(arm));
        Component labelCopy = Instantiate(label);
        parts.Add(labelCopy.TypeName + "@" + (labelCopy.transform.parent == null) + "/" + labelCopy.Equals(label));
        labelCopy.transform.SetParent(arm, false);
        parts.Add(arm.childCount + "/" + arm.GetChild(0).localPosition);
        // The copy's label goes at the frame's end, its object stays; a transform is not destroyed alone.
        Destroy(labelCopy);
        DestroyImmediate(copy);
        parts.Add(labelCopy.Exists + "/" + copy.Exists);
        seen = string.Join(",", parts.ToArray());
    }
}

// Finds its manager by the scene in its constructor; at its awakening reads and writes the
// manager's table and asks for updates too.
public class ManagerProbe : GeneralControllerManagerComponentBase
{
    static string seen = "";
    static int updates;
    static ManagerProbe last;
    public static string Seen() { return seen; }
    public static int Updates() { return updates; }
    public static string ManagerSeen() { return (last.Manager != null) + "/" + (last.Controllers != null); }

    public ManagerProbe() : base(FindManager(), 1, "ManagerProbe") { last = this; updates = 0; }
    static GeneralControllerManager FindManager()
    {
        SceneObject go = SceneObject.Find("ProbeManager");
        return go == null ? null : go.GetComponent<GeneralControllerManager>();
    }

    void OnAwake()
    {
        var parts = new List<string>();
        GeneralControllerTable table = Controllers;
        parts.Add((Manager != null) + "/" + table.Count + "/" + string.Join("+", table.Keys));
        parts.Add(table["grave_1"].gameObject.name);
        GeneralObjectController none;
        parts.Add(table.TryGetValue("none", out none) + "/" + (none == null));
        try
        {
            parts.Add(table["none"].ToString());
        }
        catch (KeyNotFoundException)
        {
            parts.Add("KeyNotFound");
        }
        table["fromScript"] = SceneObject.Find("Ctl2").GetComponent<GeneralObjectController>();
        parts.Add(table.Remove("stale") + "/" + table.Remove("stale"));
        AddEventFlag(2);
        seen = string.Join(",", parts.ToArray());
    }
    void OnUpdate() { updates++; }
}
