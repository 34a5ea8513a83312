// A named collection of in-memory tables, which runs the commands that read and change them.
#pragma once

#include "zentrel/dataset/DataTable.h"
#include "zentrel/logging/Logger.h"

#include <any>

namespace zentrel::dataset {

class DataReader;
class DataSetCommand;

using Tables = std::vector<std::unique_ptr<DataTable>>;

struct XmlDocument {
    QString declaration;
    platform::XmlElement root;

    // The declaration and the root element are joined directly, with no line break added between
    // them.
    QString toString() const { return declaration + root.toString(); }
};

class IDataSet {
public:
    virtual ~IDataSet() = default;

    // Fails when the name is taken.
    virtual DataTable &newTable(const QString &tableName) = 0;
    virtual bool tableExists(const QString &tableName) const = 0;
    virtual QStringList getTableNames() const = 0;
    // Fails when there is no such table.
    virtual DataTable &getTableByName(const QString &tableName) const = 0;
    virtual XmlDocument toXML() const = 0;
    // Default arguments follow the type the call is made through: an omitted name is empty here,
    // but TABLE_NAME when called on a DataSet.
    virtual DataTable *fill(const std::any &source, const QString &tableName = {}) = 0;

    virtual const QString &name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual const Tables &tables() const = 0;
    virtual bool traceEnabled() const = 0;
    virtual void setTraceEnabled(bool enabled) = 0;
};

// Running commands is private, so callers go through a command or a reader, which reach in as
// friends.
class DataSet : public IDataSet, protected logging::Logging {
public:
    // Number columns compare by numeric value and string columns by text. Under any other type the
    // condition of an update matches no row, and such a column cannot be updated.
    static inline const QString COLUMN_TYPE_NUMBER = "number";
    static inline const QString COLUMN_TYPE_STRING = "string";
    // The default name in fill, and a name that newColumn refuses for a column.
    static inline const QString TABLE_NAME = "table";
    // getRowPKs reads the column with exactly this name, not those that merely begin with it.
    static inline const QString COLUMN_NAME_PREFIX_PK = "PK";
    static inline const QString COLUMN_NAME_PREFIX_FK = "FK";

    // Inserts and updates carry their values as one text: name{{PAIR}}Blue{{GROUP}}size{{PAIR}}12
    static inline const QString COMMAND_GROUP_DELIMITER = "{{GROUP}}";
    // The same text is split by both delimiters, so the two have to stay distinct.
    static inline const QString COMMAND_PAIR_DELIMITER = "{{PAIR}}";

    static inline const QString XML_DOCTYPE = R"(<?xml version="1.0" encoding="utf-8"?>)";
    static inline const QString XML_DATASET = "dataset";
    static inline const QString XML_TABLE = "datatable";
    static inline const QString XML_ROW = "datarow";
    static inline const QString XML_CELL = "datacell";
    static inline const QString XML_ID = "id";
    // Holds the column names joined by commas, such as PK,name,size.
    static inline const QString XML_COLUMNS = "columns";
    static inline const QString XML_COLUMN = "column";

    // Has to stay upper case, because a command word is upper-cased before it is compared with
    // this.
    static inline const QString SQL_SELECT = "SELECT";
    static inline const QString SQL_DELETE = "DELETE";
    static inline const QString SQL_INSERT = "INSERT";
    static inline const QString SQL_UPDATE = "UPDATE";
    static inline const QString SQL_AS = "AS";
    static inline const QString SQL_FROM = "FROM";
    static inline const QString SQL_INNER = "INNER";
    static inline const QString SQL_JOIN = "JOIN";
    static inline const QString SQL_ON = "ON";
    // Also marks the term that where() builds, as AND and OR mark those of and_() and or_().
    static inline const QString SQL_WHERE = "WHERE";
    static inline const QString SQL_AND = "AND";
    static inline const QString SQL_IS = "IS";
    static inline const QString SQL_NOT = "NOT";
    static inline const QString SQL_NULL = "NULL";
    static inline const QString SQL_OR = "OR";
    static inline const QString SQL_ORDER = "ORDER";
    static inline const QString SQL_BY = "BY";

    explicit DataSet(QString name) : m_name(std::move(name)) { takeLogger(); }
    // Each table points back at its set, and a copy or move would leave that pointer aimed at the
    // old object.
    Q_DISABLE_COPY_MOVE(DataSet)

    DataTable &newTable(const QString &tableName) override;
    bool tableExists(const QString &tableName) const override
    {
        return findTable(tableName) != m_tables.end();
    }
    QStringList getTableNames() const override;
    // The set being const does not carry over to the table, which the caller may change.
    DataTable &getTableByName(const QString &tableName) const override;
    // Destroys the table with its rows, so references to them end here. Gives false when the name
    // is unknown.
    bool deleteTable(const QString &tableName);
    XmlDocument toXML() const override;
    // No kind of source is understood: gives null and changes nothing.
    DataTable *fill(const std::any &, const QString & = TABLE_NAME) override { return nullptr; }

    const QString &name() const override { return m_name; }
    void setName(const QString &name) override { m_name = name; }
    const Tables &tables() const override { return m_tables; }
    bool traceEnabled() const override { return m_traceEnabled; }
    void setTraceEnabled(bool enabled) override { m_traceEnabled = enabled; }

protected:
    // When off, the text of a select's result is not built.
    bool m_traceEnabled = true;

private:
    friend class DataReader;
    friend class DataSetCommand;
    friend class DataSetSelect;

    // Makes a fresh select from the text, so the text alone decides the query.
    std::unique_ptr<DataTable> execute(const QString &sql);
    // Takes a command that is a select both by class and by type, and fails for others.
    std::unique_ptr<DataTable> executeCommand(DataSetCommand &command);
    DataReader &executeReader(DataReader &reader, DataSetCommand &command);
    qint32 executeNonQuery(const DataSetCommand &command);
    CellValue executeScalar(DataSetCommand &command);

    // None for a command that is no insert, update or delete.
    std::optional<qint32> applyChange(const DataSetCommand &command);
    // The action word goes into the error for an empty table name.
    DataTable &tableToChange(const QString &tableName, const QString &action) const;
    // Compares names exactly, letter case included, and gives end() when none fits.
    Tables::const_iterator findTable(const QString &tableName) const;
    // The one place that diagnostic lines pass. It writes nothing.
    void dataSetTrace(const QString &) const {}

    QString m_name;
    // newTable refuses a name already in use, which is why lookups can stop at the first match.
    Tables m_tables;
};

} // namespace zentrel::dataset
