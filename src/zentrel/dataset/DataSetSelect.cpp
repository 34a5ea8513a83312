/*
 * Keeps the query and the text of a select in step. Calls edit m_built, while a text is parsed
 * into m_parsed, which starts from m_built and hides it until the next edit. Before a run
 * prepareQuery either writes the text from the query or reads the query from the text, and the
 * data set evaluates the query it gives back.
 */
#include "zentrel/dataset/DataSetSelect.h"

#include "platform/Error.h"
#include "platform/Object.h"
#include "zentrel/dataset/DataSet.h"
#include "zentrel/dataset/SelectParser.h"

namespace zentrel::dataset {

DataSetSelect::DataSetSelect(DataSet *owner, QString text)
    : DataSetCommand(DataSet::SQL_SELECT, owner, std::move(text))
{}

void DataSetSelect::select(const QString &table, const QString &column, const QString &alias)
{
    editQuery().selectValues.push_back({{table, column}, alias});
}

void DataSetSelect::fromTable(const QString &table, const DataTable *)
{
    editQuery().setFromTable(table);
}

void DataSetSelect::innerJoin(const QString &savedTable, const QString &savedColumn,
                              const QString &joinedTable, const QString &joinedColumn)
{
    editQuery().innerJoins.push_back({{savedTable, savedColumn}, {joinedTable, joinedColumn}});
}

void DataSetSelect::where(const QString &table, const QString &column, const QString &comparison,
                          const CellValue &value)
{
    editQuery().addTerm({DataSet::SQL_WHERE, {table, column}, comparison, value});
}

void DataSetSelect::and_(const QString &table, const QString &column, const QString &comparison,
                         const CellValue &value)
{
    editQuery().addTerm({DataSet::SQL_AND, {table, column}, comparison, value});
}

void DataSetSelect::or_(const QString &table, const QString &column, const QString &comparison,
                        const CellValue &value)
{
    editQuery().addTerm({DataSet::SQL_OR, {table, column}, comparison, value});
}

QString DataSetSelect::generateSQL()
{
    // The old text goes, so what was read from it has to stay as if it had been built.
    m_built = query();
    m_generatedSql = m_built.toString();
    setSQL(m_generatedSql);
    return m_generatedSql;
}

std::shared_ptr<DataReader> DataSetSelect::executeReader(std::shared_ptr<DataReader> reader)
{
    // Asked first, so a command without a set fails before a reader is made.
    DataSet &owner = requireDataSet();
    if (!reader)
        reader = newDataReader();
    owner.executeReader(*reader, *this);
    return reader;
}

std::shared_ptr<DataReader> DataSetSelect::newDataReader()
{
    throw platform::Error("DataSetSelect subclass " + platform::qualifiedClassName(typeid(*this))
                          + " must override this function to provide a DataReader subclass able to "
                            "interpret query rows");
}

bool DataSetSelect::parseSQL()
{
    // Starts from m_built and not from the last m_parsed, so a second run does not add the parts
    // of the text twice.
    SelectParser parser(sql(), m_built);
    m_commandType = parser.commandWord();
    m_parsed = parser.parse();
    return true;
}

SelectQuery &DataSetSelect::editQuery()
{
    // Drops what the text had added. A text set by the caller is read again at the next run, on
    // top of the edited query.
    m_parsed.reset();
    return m_built;
}

// A generated text is never read back: a value in it could pass for more of the query.
const SelectQuery &DataSetSelect::prepareQuery()
{
    // After a run of a built query the text equals m_generatedSql. A later and_() changes the
    // query but not the text, so the text is written anew to take in the new term. A different
    // text given to setSQL is parsed instead.
    if (sql().isEmpty() || sql() == m_generatedSql)
        generateSQL();
    else
        parseSQL();
    return query();
}

} // namespace zentrel::dataset
