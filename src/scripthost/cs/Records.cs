// Plain records of the client as script code makes and reads them: a record carries the
// client's fields by name, and every write is checked against the field's type (a number that
// does not fit, a text for a number, a record of another type throw); its lists are
// RecordLists of one element type. Handed to the client (HFManager.InvokeStatic, a slot's
// result) a record becomes the client's own record.
using System;
using System.Collections;
using System.Runtime.CompilerServices;

namespace Corv
{
    public sealed class Record
    {
        internal string type;
        internal string[] names;
        internal string[] types;
        internal object[] values;

        // A new record of the client's type as its parameterless constructor leaves it; a type
        // the client has no record of throws ArgumentException.
        public Record(string type) { NativeInit(this, type ?? ""); }

        public string Type { get { return type; } }
        public string[] FieldNames { get { return (string[])names.Clone(); } }
        // The field's type: "System.UInt32", "System.Int32", "System.Boolean", "System.String",
        // a record's name, or "List<element>".
        public string FieldType(string field) { return types[IndexOf(field)]; }

        public object this[string field]
        {
            get { return values[IndexOf(field)]; }
            set
            {
                int i = IndexOf(field);
                values[i] = RecordTypes.Fit(types[i], value, type + "." + field);
            }
        }

        public RecordList List(string field)
        {
            int i = IndexOf(field);
            if (!types[i].StartsWith("List<")) throw new InvalidCastException(type + "." + field + " is no list");
            return (RecordList)values[i];
        }

        int IndexOf(string field)
        {
            for (int i = 0; i < names.Length; i++)
                if (names[i] == field) return i;
            throw new ArgumentException(type + " has no field " + field, "field");
        }

        public override string ToString() { return type; }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void NativeInit(Record r, string type);
    }

    public sealed class RecordList : IEnumerable
    {
        internal string element;
        internal object[] items;
        internal int count;

        // A list of a value type ("System.UInt32", "System.Int32", "System.Boolean",
        // "System.String") or of a record of the client.
        public RecordList(string element)
        {
            if (!RecordTypes.IsValue(element) && !NativeIsRecord(element ?? ""))
                throw new ArgumentException("the client has no record " + element, "element");
            this.element = element;
            items = new object[4];
        }

        public string Element { get { return element; } }
        public int Count { get { return count; } }

        public object this[int index]
        {
            get { Check(index); return items[index]; }
            set { Check(index); items[index] = RecordTypes.Fit(element, value, "a " + element + " list's element"); }
        }

        public void Add(object value)
        {
            value = RecordTypes.Fit(element, value, "a " + element + " list's element");
            if (count == items.Length) Array.Resize(ref items, items.Length * 2);
            items[count++] = value;
        }
        public void RemoveAt(int index)
        {
            Check(index);
            Array.Copy(items, index + 1, items, index, count - index - 1);
            items[--count] = null;
        }
        public void Clear()
        {
            Array.Clear(items, 0, count);
            count = 0;
        }
        public IEnumerator GetEnumerator()
        {
            for (int i = 0; i < count; i++) yield return items[i];
        }

        void Check(int index)
        {
            if (index < 0 || index >= count) throw new ArgumentOutOfRangeException("index");
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern bool NativeIsRecord(string type);
    }

    static class RecordTypes
    {
        internal static bool IsValue(string t)
        {
            return t == "System.UInt32" || t == "System.Int32" || t == "System.Boolean" || t == "System.String";
        }

        static bool IsWholeNumber(object v)
        {
            switch (Convert.GetTypeCode(v))
            {
                case TypeCode.SByte: case TypeCode.Byte: case TypeCode.Int16: case TypeCode.UInt16:
                case TypeCode.Int32: case TypeCode.UInt32: case TypeCode.Int64: case TypeCode.UInt64:
                    return true;
                default:
                    return false;
            }
        }

        // The value as the field or element of that type holds it; what does not fit throws.
        internal static object Fit(string type, object value, string what)
        {
            switch (type)
            {
                case "System.UInt32":
                    if (!IsWholeNumber(value)) throw new ArgumentException(what + " takes a whole number");
                    return Convert.ToUInt32(value);  // OverflowException below 0 or above its range
                case "System.Int32":
                    if (!IsWholeNumber(value)) throw new ArgumentException(what + " takes a whole number");
                    return Convert.ToInt32(value);
                case "System.Boolean":
                    if (!(value is bool)) throw new ArgumentException(what + " takes a Boolean");
                    return value;
                case "System.String":
                    if (value != null && !(value is string)) throw new ArgumentException(what + " takes a String");
                    return value;
            }
            if (type.StartsWith("List<"))
            {
                // A list field may be set to null, as a list field can; the client reads it as empty.
                if (value == null) return null;
                var l = value as RecordList;
                string e = type.Substring(5, type.Length - 6);
                if (l == null || l.element != e) throw new ArgumentException(what + " takes a RecordList of " + e);
                return l;
            }
            var r = value as Record;
            if (r == null || r.type != type) throw new ArgumentException(what + " takes a " + type);
            return r;
        }
    }
}
