/*
 * Ties commands to the data set they run on. Each way of running first asks requireDataSet for the
 * set and then passes the work over, so a command can be made without a set and be given one
 * later. Inserts and updates gather their values in the command text, one pair for each addValue
 * call, and the table splits that text again when the command runs.
 */
#include "zentrel/dataset/DataSetCommand.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSet.h"

namespace zentrel::dataset {

using platform::Error;

DataSetCommand::DataSetCommand(QString type, DataSet *owner, QString text)
    : dataSet(owner)
    , m_commandType(std::move(type))
    , m_sql(std::move(text))
{}

std::unique_ptr<DataTable> DataSetCommand::execute(const QString &text)
{
    DataSet &owner = requireDataSet();
    if (text.isEmpty())
        return owner.executeCommand(*this);
    // The set builds a new select from the text, so columns and conditions gathered on this
    // command have no part in this run.
    setSQL(text);
    return owner.execute(text);
}

void DataSetCommand::executeNonQuery() const
{
    // The key number of an insert is dropped here; executeScalar gives it.
    requireDataSet().executeNonQuery(*this);
}

CellValue DataSetCommand::executeScalar()
{
    return requireDataSet().executeScalar(*this);
}

bool DataSetCommand::parseSQL()
{
    throw Error("Function must be overriden by subclass");
}

DataSet &DataSetCommand::requireDataSet() const
{
    if (!dataSet)
        throw Error(ERROR_NULL_DATASET);
    return *dataSet;
}

void DataSetValueCommand::addValue(const QString &columnName, const CellValue &value)
{
    // Name and value are both checked before the text is touched, so a refused call leaves the
    // earlier pairs intact.
    const QString text = cellText(value);
    for (const QString &delimiter : {DataSet::COMMAND_GROUP_DELIMITER, DataSet::COMMAND_PAIR_DELIMITER}) {
        if (columnName.contains(delimiter) || text.contains(delimiter))
            throw Error("Neither the name nor the value of column '" + columnName + "' may hold "
                        + delimiter);
    }
    const QString pair = columnName + DataSet::COMMAND_PAIR_DELIMITER + text;
    setSQL(sql().isEmpty() ? pair : sql() + DataSet::COMMAND_GROUP_DELIMITER + pair);
}

DataSetInsert::DataSetInsert(DataSet *owner, QString text)
    : DataSetValueCommand(DataSet::SQL_INSERT, owner, std::move(text))
{}

DataSetUpdate::DataSetUpdate(DataSet *owner, QString text)
    : DataSetValueCommand(DataSet::SQL_UPDATE, owner, std::move(text))
{}

DataSetDelete::DataSetDelete(DataSet *owner, QString text)
    : DataSetCommand(DataSet::SQL_DELETE, owner, std::move(text))
{}

void DataSetDelete::where(const QString &table, const QString &column, const QString &comparison,
                          const CellValue &operand)
{
    // Holds one term at most, as a second call replaces the first.
    m_whereClause = {{DataSet::SQL_WHERE, {table, column}, comparison, operand}};
}

} // namespace zentrel::dataset
