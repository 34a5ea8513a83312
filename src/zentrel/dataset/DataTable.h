// A small in-memory table of texts, with its columns, rows and cells. Every lookup is a linear scan.
#pragma once

#include "platform/Xml.h"
#include "zentrel/utils/StringUtil.h"

#include <deque>
#include <memory>

namespace zentrel::dataset {

class DataRow;
class DataSet;
class DataSetUpdate;
class DataTable;

using CellValue = utils::OptionalText;

// No value is written "null".
QString cellText(const CellValue &value);
// No value counts as 0.
double cellNumber(const CellValue &value);

struct DataColumn {
    DataColumn(QString name, QString type, bool primaryKey = false, bool autoIncrement = false);

    DataTable *dataTable = nullptr;
    QString name;
    // Decides how values compare; they are stored as they come.
    QString type;
    bool primaryKey;
    bool autoIncrement;
};

struct DataItem {
    QString columnName = {};
    QString type = "string";
    CellValue value = {};
    DataRow *row = nullptr;
};

class DataRow {
public:
    explicit DataRow(DataTable *table = nullptr) : dataTable(table) {}
    Q_DISABLE_COPY_MOVE(DataRow)

    bool setValue(const QString &columnName, const CellValue &value = {});
    CellValue getValue(const QString &columnName) const;

    QString toString() const;
    platform::XmlElement toXML() const;

    DataTable *dataTable;

private:
    std::vector<DataItem> m_cells;
};

// Rows are inserted and updated through the commands of a data set.
class DataTable {
public:
    explicit DataTable(QString tableName) : name(std::move(tableName)) {}
    Q_DISABLE_COPY_MOVE(DataTable)

    DataColumn &newColumn(const QString &columnName, const QString &type, bool primaryKey = false,
                          bool autoIncrement = false);
    // Removes the first row whose cell holds exactly the number's text. Gives 1, or 0 when there is none.
    int deleteRow(double value, const QString &columnName);

    DataColumn &getColumnByColumnName(const QString &columnName);
    QStringList getColumnNames() const;
    std::vector<CellValue> getRowPKs() const;
    // Every insert uses up a key number, also one that fails.
    qint32 nextPK() const { return m_nextPK; }

    QString toString() const;
    platform::XmlElement toXML() const;
    void traceTable() const {}

    DataSet *dataSet = nullptr;
    QString name;
    std::deque<DataColumn> columns;
    std::vector<std::unique_ptr<DataRow>> rows;

private:
    friend class DataSet;
    friend class SelectEvaluation;

    qint32 insertRow(const QString &valueText);
    qint32 insertPairs(utils::KeyValueList pairs);
    int updateRow(const DataSetUpdate &update);
    CellValue getScalar() const;

    DataRow &findRow(const QString &columnName, const CellValue &value);
    QString getColumnType(const QString &columnName) const;

    qint32 m_nextPK = 0;
};

} // namespace zentrel::dataset
