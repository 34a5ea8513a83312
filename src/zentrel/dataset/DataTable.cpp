/*
 * Stores rows as lists of named text cells and carries out the inserts, updates and deletes that a
 * data set passes down. A value text is split into pairs, each pair is checked against the table's
 * columns, and setValue writes it into a row. Rows depend on their table for column types, so a
 * column has to exist before a cell can be made for it. Column types matter when an update looks
 * for its row, while a delete compares plain text. Most failures are thrown as errors and not
 * returned.
 */
#include "zentrel/dataset/DataTable.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "zentrel/dataset/DataSet.h"
#include "zentrel/dataset/DataSetCommand.h"

#include <algorithm>

namespace zentrel::dataset {

using platform::Error;
using platform::XmlElement;
using utils::KeyValueList;
using utils::StringUtil;

namespace {

KeyValueList pairsOf(const QString &valueText)
{
    return StringUtil::convertKeyValueStringToArray(valueText, DataSet::COMMAND_GROUP_DELIMITER,
                                                    DataSet::COMMAND_PAIR_DELIMITER);
}

// No value counts as 0 in a number column and as the text "null" in a string column. Under any
// other type nothing is equal, not even two identical values.
bool equalAs(const QString &type, const CellValue &a, const CellValue &b)
{
    if (type == DataSet::COLUMN_TYPE_NUMBER)
        return cellNumber(a) == cellNumber(b);
    return type == DataSet::COLUMN_TYPE_STRING && cellText(a) == cellText(b);
}

} // namespace

QString cellText(const CellValue &value)
{
    return value.value_or("null");
}

double cellNumber(const CellValue &value)
{
    return value ? platform::readNumber(*value) : 0;
}

DataColumn::DataColumn(QString name, QString type, bool primaryKey, bool autoIncrement)
    : name(std::move(name))
    , type(std::move(type))
    , primaryKey(primaryKey)
    , autoIncrement(autoIncrement)
{}

// Gives true or throws. An existing cell is changed without asking the table; a new one takes its
// type from the column, which therefore has to exist.
bool DataRow::setValue(const QString &columnName, const CellValue &value)
{
    const auto cell = std::ranges::find(m_cells, columnName, &DataItem::columnName);
    if (cell != m_cells.end())
        cell->value = value;
    else if (dataTable)
        m_cells.push_back({columnName, dataTable->getColumnByColumnName(columnName).type, value, this});
    else
        throw Error("Column '" + columnName + "' not found: the row has no table");
    return true;
}

CellValue DataRow::getValue(const QString &columnName) const
{
    const auto cell = std::ranges::find(m_cells, columnName, &DataItem::columnName);
    // A cell that holds no value is returned as such. It is a missing cell that is an error.
    if (cell == m_cells.end())
        throw Error("Could not find column '" + columnName + "' in "
                    + (dataTable ? dataTable->name : "a row without a table"));
    return cell->value;
}

QString DataRow::toString() const
{
    QStringList cells;
    // The text is dereferenced once stringHasValue agrees, so that function has to be false for a
    // cell with no value.
    for (const DataItem &cell : m_cells)
        cells +=
            "[" + cell.columnName + "] " + (StringUtil::stringHasValue(cell.value) ? *cell.value : "null");
    return cells.join(' ');
}

XmlElement DataRow::toXML() const
{
    XmlElement row{DataSet::XML_ROW};
    for (const DataItem &cell : m_cells) {
        // Such cells are left out, so a row can have fewer cells than the table has columns, and
        // readers have to go by the column name on each cell.
        if (StringUtil::stringHasValue(cell.value))
            row.children.push_back(
                {DataSet::XML_CELL, {{DataSet::XML_COLUMN, cell.columnName}}, {}, *cell.value});
    }
    return row;
}

DataColumn &DataTable::newColumn(const QString &columnName, const QString &type, bool primaryKey,
                                 bool autoIncrement)
{
    if (columnName == DataSet::TABLE_NAME)
        throw Error(columnName + " is an invalid column name");

    // A deque keeps references to its elements when it grows at the end, so columns handed out
    // earlier remain usable.
    DataColumn &column = columns.emplace_back(columnName, type, primaryKey, autoIncrement);
    // The column has to be in place by now, as setValue looks up its type. Without these cells
    // getValue would fail on rows older than the column.
    for (const auto &row : rows)
        row->setValue(columnName);
    return column;
}

int DataTable::deleteRow(double value, const QString &columnName)
{
    // Compared as text whatever the column's type, so a cell "03" is not found by the value 3. A
    // cell without a value matches no number. An unknown column fails in getValue, but a table
    // without rows gives 0 before that can happen.
    const QString text = platform::numberText(value);
    const auto found =
        std::ranges::find_if(rows, [&](const auto &row) { return row->getValue(columnName) == text; });
    if (found == rows.end())
        return 0;
    // Destroys the row. The key counter is not lowered, so its number is not given out again.
    rows.erase(found);
    return 1;
}

DataColumn &DataTable::getColumnByColumnName(const QString &columnName)
{
    const auto column = std::ranges::find(columns, columnName, &DataColumn::name);
    if (column == columns.end())
        throw Error("Column '" + columnName + "' not found on " + name);
    return *column;
}

QStringList DataTable::getColumnNames() const
{
    QStringList names;
    for (const DataColumn &column : columns)
        names += column.name;
    return names;
}

std::vector<CellValue> DataTable::getRowPKs() const
{
    std::vector<CellValue> keys;
    keys.reserve(rows.size());
    // Fails at a row that has no cell of exactly this name; a table without rows gives an empty
    // list.
    for (const auto &row : rows)
        keys.push_back(row->getValue(DataSet::COLUMN_NAME_PREFIX_PK));
    return keys;
}

QString DataTable::toString() const
{
    QString text = "Table: " + name + "\nColumns: " + getColumnNames().join(',');
    for (const auto &row : rows)
        text += "\n" + row->toString();
    return text;
}

XmlElement DataTable::toXML() const
{
    XmlElement table{DataSet::XML_TABLE,
                     {{DataSet::XML_ID, name}, {DataSet::XML_COLUMNS, getColumnNames().join(',')}}};
    for (const auto &row : rows)
        table.children.push_back(row->toXML());
    return table;
}

qint32 DataTable::insertRow(const QString &valueText)
{
    // An empty text means no pairs and still adds a row, in which the columns hold no value except
    // for a generated key.
    return insertPairs(valueText.isEmpty() ? KeyValueList() : pairsOf(valueText));
}

// With the columns PK (primary key, auto-increment), name and size, a first insert of name Blue
// and size 12 takes key 0, stores the row as [PK] 0 [name] Blue [size] 12 and returns 0. The next
// insert takes 1.
qint32 DataTable::insertPairs(KeyValueList pairs)
{
    const qint32 key = m_nextPK++;
    auto row = std::make_unique<DataRow>(this);
    // Makes the cells in column order, so that columns the pairs leave out read as no value
    // instead of failing.
    for (const DataColumn &column : columns)
        row->setValue(column.name);

    // Searches from the back, so among several primary key columns the last one decides. If that
    // one does not auto-increment, no key is written into the row, though the number is still
    // returned.
    const auto keyColumn = std::ranges::find_if(columns.rbegin(), columns.rend(), &DataColumn::primaryKey);
    if (keyColumn != columns.rend() && keyColumn->autoIncrement) {
        if (std::ranges::any_of(pairs, [&](const auto &pair) { return pair.first == keyColumn->name; }))
            throw Error(
                "If the table contains a column with the PK prefix then do not supply a value during insert");
        pairs.emplace(pairs.begin(), keyColumn->name, QString::number(key));
    }

    // Backwards, so that a column named twice keeps its first value.
    std::ranges::reverse(pairs);
    for (const auto &[columnName, value] : pairs) {
        // An unknown column already fails inside getColumnType; this test catches a known column
        // whose type is empty.
        if (getColumnType(columnName).isEmpty())
            throw Error("Column type not specified");
        row->setValue(columnName, value);
    }
    // Added last, so a failing pair leaves no half-filled row in the table.
    rows.push_back(std::move(row));
    return key;
}

int DataTable::updateRow(const DataSetUpdate &update)
{
    // Throws when no row matches, where deleteRow would give 0. That is why the result is 1
    // whenever this method returns.
    DataRow &row = findRow(update.whereColumnName, update.whereColumnValue);
    // Applied in order, so a column named twice keeps its last value, where an insert keeps the
    // first.
    for (const auto &[columnName, value] : pairsOf(update.sql())) {
        const QString type = getColumnType(columnName);
        if (type.isEmpty())
            throw Error("Could not access column type");
        // Stricter than an insert, which takes any type that is not empty.
        if (type != DataSet::COLUMN_TYPE_STRING && type != DataSet::COLUMN_TYPE_NUMBER)
            throw Error("Unrecognised column type");
        row.setValue(columnName, value);
    }
    return 1;
}

CellValue DataTable::getScalar() const
{
    // No value can mean an empty result or a first cell that holds none; the caller cannot tell
    // them apart.
    return rows.empty() || columns.empty() ? std::nullopt : rows.front()->getValue(columns.front().name);
}

DataRow &DataTable::findRow(const QString &columnName, const CellValue &value)
{
    // Looked up before the rows are scanned, so an unknown column fails even on an empty table.
    const QString &type = getColumnByColumnName(columnName).type;
    for (const auto &row : rows) {
        if (equalAs(type, row->getValue(columnName), value))
            return *row;
    }
    throw Error("Row WHERE " + columnName + " = " + cellText(value) + " not found");
}

// Usable on a const table and gives a copy of the type, unlike getColumnByColumnName, which hands
// out the column itself.
QString DataTable::getColumnType(const QString &columnName) const
{
    const auto column = std::ranges::find(columns, columnName, &DataColumn::name);
    if (column == columns.end())
        throw Error("Column '" + columnName + "' not found on table '" + name + "'");
    return column->type;
}

} // namespace zentrel::dataset
