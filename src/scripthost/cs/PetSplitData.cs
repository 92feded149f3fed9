// The pet config tables' parsed groups by pet base id and level, as the compiled tables keep
// them: handbook attributes, level attributes and experience items, order attributes, costs and
// show items, star attributes and costs. Every call reads the loaded table again; a lookup
// answers null when the table is not loaded or has no groups for that base id and level. The
// lists handed out are copies: changing them changes nothing in the client.
using System.Collections.Generic;
using System.Runtime.CompilerServices;

// One parsed group of a config text: its place in the text and its values in text order.
public sealed class ConfigStringDataBase
{
    public int index;
    public List<int> data = new List<int>();
    public List<string> dataStr = new List<string>();
}

namespace Corv
{
    internal static class PetSplitTables
    {
        // The compiled side's table and column numbers (see PetSplitDataBridge.cpp).
        internal const int HandBook = 0, Level = 1, Order = 2, Star = 3;
        internal const int Pro = 0, Item = 1, ComposItem = 2;

        // Groups come flattened as index, value count, values..., one group after another.
        internal static List<ConfigStringDataBase> Get(int table, int column, int baseId, int level)
        {
            int[] flat = NativeGroups(table, column, baseId, level);
            if (flat == null) return null;
            var groups = new List<ConfigStringDataBase>();
            for (int i = 0; i + 1 < flat.Length;)
            {
                var g = new ConfigStringDataBase();
                g.index = flat[i];
                int n = flat[i + 1];
                i += 2;
                for (int k = 0; k < n && i < flat.Length; k++) g.data.Add(flat[i++]);
                groups.Add(g);
            }
            return groups;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int[] NativeGroups(int table, int column, int baseId, int level);
    }
}

public sealed class PetHandBookData
{
    public static readonly PetHandBookData Table = new PetHandBookData();
    public List<ConfigStringDataBase> GetProSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.HandBook, Corv.PetSplitTables.Pro, baseId, level);
    }
}

public sealed class PetLevelData
{
    public static readonly PetLevelData Table = new PetLevelData();
    public List<ConfigStringDataBase> GetProSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Level, Corv.PetSplitTables.Pro, baseId, level);
    }
    public List<ConfigStringDataBase> GetItemSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Level, Corv.PetSplitTables.Item, baseId, level);
    }
}

public sealed class PetOrderData
{
    public static readonly PetOrderData Table = new PetOrderData();
    public List<ConfigStringDataBase> GetProSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Order, Corv.PetSplitTables.Pro, baseId, level);
    }
    public List<ConfigStringDataBase> GetItemSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Order, Corv.PetSplitTables.Item, baseId, level);
    }
    public List<ConfigStringDataBase> GetComposItemSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Order, Corv.PetSplitTables.ComposItem, baseId, level);
    }
}

public sealed class PetStarData
{
    public static readonly PetStarData Table = new PetStarData();
    public List<ConfigStringDataBase> GetProSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Star, Corv.PetSplitTables.Pro, baseId, level);
    }
    public List<ConfigStringDataBase> GetItemSplitData(int baseId, int level)
    {
        return Corv.PetSplitTables.Get(Corv.PetSplitTables.Star, Corv.PetSplitTables.Item, baseId, level);
    }
}
