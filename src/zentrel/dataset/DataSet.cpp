/*
 * Looks tables up by name and routes commands to them. Selects go through executeCommand, which
 * has the command settle its query and evaluates that into a new table owned by the caller.
 * Inserts, updates and deletes go through applyChange, which finds the target table and hands the
 * work to it. The tables are kept in the order they were made, and that order shows in the list of
 * names and in the XML.
 */
#include "zentrel/dataset/DataSet.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSetSelect.h"
#include "zentrel/dataset/SelectEvaluation.h"

#include <algorithm>

namespace zentrel::dataset {

using platform::Error;

namespace {

bool meansSelect(const QString &word)
{
    return word.toUpper() == DataSet::SQL_SELECT;
}

} // namespace

DataTable &DataSet::newTable(const QString &tableName)
{
    if (tableExists(tableName))
        throw Error("Table with the name " + tableName + " already exists in DataSet");
    // The table has its own allocation, so the reference stays good while more tables are added,
    // until deleteTable removes this one.
    DataTable &table = *m_tables.emplace_back(std::make_unique<DataTable>(tableName));
    table.dataSet = this;
    return table;
}

QStringList DataSet::getTableNames() const
{
    QStringList names;
    for (const auto &table : m_tables)
        names += table->name;
    return names;
}

DataTable &DataSet::getTableByName(const QString &tableName) const
{
    const auto table = findTable(tableName);
    if (table == m_tables.end())
        throw Error("Table " + tableName + " not found");
    return **table;
}

bool DataSet::deleteTable(const QString &tableName)
{
    const auto table = findTable(tableName);
    if (table == m_tables.end())
        return false;
    m_tables.erase(table);
    return true;
}

XmlDocument DataSet::toXML() const
{
    XmlDocument document{XML_DOCTYPE, {XML_DATASET, {{"name", m_name}}}};
    for (const auto &table : m_tables)
        document.root.children.push_back(table->toXML());
    return document;
}

std::unique_ptr<DataTable> DataSet::execute(const QString &sql)
{
    dataSetTrace(sql);
    // Without a space indexOf gives -1 and left(-1) the whole text, so a lone word is taken as it
    // stands. A leading space gives an empty word, which is refused.
    const QString commandWord = sql.left(sql.indexOf(' '));
    if (!meansSelect(commandWord))
        throw Error("'" + commandWord + "' is an unrecognised command");
    DataSetSelect select(this, sql);
    return executeCommand(select);
}

std::unique_ptr<DataTable> DataSet::executeCommand(DataSetCommand &command)
{
    auto *select = dynamic_cast<DataSetSelect *>(&command);
    if (!select || !meansSelect(command.commandType()))
        throw Error(command.commandType() + " is not a recognised commandType");

    auto result = SelectEvaluation(*this, select->prepareQuery()).run();
    // The text of the whole result is built just when tracing is on.
    if (m_traceEnabled)
        dataSetTrace(result->toString());
    return result;
}

DataReader &DataSet::executeReader(DataReader &reader, DataSetCommand &command)
{
    reader.execute(*this, command);
    return reader;
}

qint32 DataSet::executeNonQuery(const DataSetCommand &command)
{
    // An insert gives its key number, an update or delete its row count. A select is not run here
    // and gives 1.
    return applyChange(command).value_or(1);
}

CellValue DataSet::executeScalar(DataSetCommand &command)
{
    if (meansSelect(command.commandType()))
        return executeCommand(command)->getScalar();
    const std::optional<qint32> result = applyChange(command);
    // A first insert gives the text "0" for key 0, which differs from no value: that means nothing
    // was changed.
    return result ? CellValue(QString::number(*result)) : std::nullopt;
}

// By class and not by type: a select takes the first word of its text for its type, whatever that is.
std::optional<qint32> DataSet::applyChange(const DataSetCommand &command)
{
    if (const auto *insert = dynamic_cast<const DataSetInsert *>(&command))
        return tableToChange(insert->tableName, "Insert").insertRow(insert->sql());
    if (const auto *update = dynamic_cast<const DataSetUpdate *>(&command))
        return tableToChange(update->tableName, "Update").updateRow(*update);
    if (const auto *removal = dynamic_cast<const DataSetDelete *>(&command))
        return tableToChange(removal->tableName, "Delete").deleteRow(removal->value, removal->columnName);
    return std::nullopt;
}

DataTable &DataSet::tableToChange(const QString &tableName, const QString &action) const
{
    if (tableName.isEmpty())
        throw Error(action + " table not set");
    return getTableByName(tableName);
}

Tables::const_iterator DataSet::findTable(const QString &tableName) const
{
    return std::ranges::find(m_tables, tableName, &DataTable::name);
}

} // namespace zentrel::dataset
