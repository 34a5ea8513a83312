// The base of the commands that a data set runs, and the three commands that change a table.
#pragma once

#include "zentrel/dataset/SelectQuery.h"

namespace zentrel::dataset {

class DataSetCommand {
public:
    static inline const QString ERROR_NULL_DATASET =
        "The dataSet property must be set before calling this function";

    virtual ~DataSetCommand() = default;

    // Runs a select: the given text, which becomes this command's text, or without one this command.
    std::unique_ptr<DataTable> execute(const QString &text = {});
    void executeNonQuery() const;
    // A select's first value, an insert's key number, or how many rows were updated or deleted.
    CellValue executeScalar();

    // A select's query text, or the value text of an insert or update.
    const QString &sql() const { return m_sql; }
    void setSQL(const QString &text) { m_sql = text; }
    virtual QString generateSQL() { return m_sql; }
    const QString &commandType() const { return m_commandType; }

    // Takes one comma off the end.
    static QString removeComma(const QString &text) { return text.endsWith(',') ? text.chopped(1) : text; }

    DataSet *dataSet;

protected:
    DataSetCommand(QString type, DataSet *owner, QString text);

    virtual bool parseSQL();
    DataSet &requireDataSet() const;

    QString m_commandType;

private:
    QString m_sql;
};

// What an insert and an update have in common.
class DataSetValueCommand : public DataSetCommand {
public:
    // No value is written "null". A value text has no escapes, so this fails for a name or a value that
    // holds one of its delimiters.
    void addValue(const QString &columnName, const CellValue &value = {});

    QString tableName;

protected:
    using DataSetCommand::DataSetCommand;
};

class DataSetInsert : public DataSetValueCommand {
public:
    explicit DataSetInsert(DataSet *owner = nullptr, QString text = {});
};

// Changes the first row that matches, value by value: those before a failing one stay.
class DataSetUpdate : public DataSetValueCommand {
public:
    explicit DataSetUpdate(DataSet *owner = nullptr, QString text = {});

    QString whereColumnName;
    CellValue whereColumnValue;
};

// Only the three fields decide which row goes.
class DataSetDelete : public DataSetCommand {
public:
    explicit DataSetDelete(DataSet *owner = nullptr, QString text = {});

    void fromTable(const QString &, const DataTable * = nullptr) {}
    void where(const QString &table, const QString &column, const QString &comparison,
               const CellValue &operand = "");
    const std::vector<WhereTerm> &whereClause() const { return m_whereClause; }

    QString tableName;
    QString columnName;
    qint32 value = 0;

private:
    std::vector<WhereTerm> m_whereClause;
};

} // namespace zentrel::dataset
