// Config tables that the client's start-up load does not build, built by script code from the
// bytes of their table files with the client's own container: the same rows, key rules and
// refusals as a table the client loads. The rows are copies (a ConfigRow by column name).
using System;
using System.Runtime.CompilerServices;

namespace Corv
{
    // A row of a table script code built.
    public sealed class TableRow : ConfigRow { }

    public sealed class ConfigTable
    {
        readonly string name;
        readonly TableRow[] rows;

        ConfigTable(string name, TableRow[] rows)
        {
            this.name = name;
            this.rows = rows;
        }

        // The table by its record name ("T_base_forge"), container name or file name
        // ("t_base_forge.res"); null when there is no such table or its bytes do not fit (the
        // client logs why).
        public static ConfigTable Build(string table, byte[] bytes)
        {
            var rows = NativeBuild(table ?? "", bytes ?? new byte[0]);
            return rows == null ? null : new ConfigTable(table, rows);
        }

        public string Name { get { return name; } }
        // The rows in file order (for a container that keeps no list, in its key order).
        public int Count { get { return rows.Length; } }
        public TableRow this[int index] { get { return rows[index]; } }
        public TableRow[] Rows { get { return (TableRow[])rows.Clone(); } }

        // The first row whose field equals value; null when none does.
        public TableRow Find(string field, object value)
        {
            foreach (TableRow r in rows)
                if (object.Equals(r[field], value)) return r;
            return null;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern TableRow[] NativeBuild(string table, byte[] bytes);
    }
}
