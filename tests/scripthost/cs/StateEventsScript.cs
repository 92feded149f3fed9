// Script calls on a world object's action-state event table: each answers what it saw, so the
// test can tell "no table" from "no listeners".
using System;
using Tavik.Util;

public static class StateEventsProbe
{
    static EventController kept;

    static string Answer(EventController c, string eventType) { return c == null ? "no table" : c.ContainsEvent(eventType).ToString(); }

    public static string Contains(string obj, string state, string eventType)
    {
        return Answer(EventController.OfState(Corv.SceneObject.Find(obj), state), eventType);
    }
    public static string Trigger(string obj, string state, string eventType, string statename, string selfcause, string reason)
    {
        EventController c = EventController.OfState(Corv.SceneObject.Find(obj), state);
        if (c == null) return "no table";
        var data = new EventInnerDataStruct();
        data.statename = statename;
        data.selfcause = selfcause;
        data.reason = reason;
        try { c.TriggerEvent(eventType, data); }
        catch (InvalidOperationException e) { return "refused " + e.Message; }
        return "sent";
    }
    // The current state's name and whether its table has listeners for the name.
    public static string Current(string obj, string eventType)
    {
        EventController c = EventController.OfCurrentState(Corv.SceneObject.Find(obj));
        return c == null ? "no table" : c.StateName + " " + c.ContainsEvent(eventType);
    }
    public static string Keep(string obj, string state)
    {
        kept = EventController.OfState(Corv.SceneObject.Find(obj), state);
        return kept == null ? "no table" : "kept";
    }
    // The kept table used once its object may be gone.
    public static string UseKept(string eventType)
    {
        var data = new EventInnerDataStruct();
        data.reason = "kept";
        kept.TriggerEvent(eventType, data);
        return kept.ContainsEvent(eventType).ToString();
    }
}
