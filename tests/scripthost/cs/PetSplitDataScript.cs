// Script calls of the pet split-data lookups: each answers the groups it got as text
// ("index:v,v" per group, joined by ";"), or "null" for no groups.
using System.Collections.Generic;

public static class PetSplitProbe
{
    static string Show(List<ConfigStringDataBase> groups)
    {
        if (groups == null) return "null";
        var parts = new List<string>();
        foreach (ConfigStringDataBase g in groups)
        {
            var values = new List<string>();
            foreach (int v in g.data) values.Add(v.ToString());
            parts.Add(g.index + ":" + string.Join(",", values.ToArray()));
        }
        return string.Join(";", parts.ToArray());
    }

    public static string Lookup(string call, int baseId, int level)
    {
        switch (call)
        {
            case "HandBook.Pro": return Show(PetHandBookData.Table.GetProSplitData(baseId, level));
            case "Level.Pro": return Show(PetLevelData.Table.GetProSplitData(baseId, level));
            case "Level.Item": return Show(PetLevelData.Table.GetItemSplitData(baseId, level));
            case "Order.Pro": return Show(PetOrderData.Table.GetProSplitData(baseId, level));
            case "Order.Item": return Show(PetOrderData.Table.GetItemSplitData(baseId, level));
            case "Order.ComposItem": return Show(PetOrderData.Table.GetComposItemSplitData(baseId, level));
            case "Star.Pro": return Show(PetStarData.Table.GetProSplitData(baseId, level));
            case "Star.Item": return Show(PetStarData.Table.GetItemSplitData(baseId, level));
        }
        return "unknown call " + call;
    }

    // A copy handed out: changing it leaves the next lookup as the table has it.
    public static string ChangeAndLookAgain(int baseId, int level)
    {
        List<ConfigStringDataBase> first = PetStarData.Table.GetProSplitData(baseId, level);
        if (first == null || first.Count == 0) return "null";
        first[0].data.Clear();
        first.Clear();
        return Show(PetStarData.Table.GetProSplitData(baseId, level));
    }
}
