// The command that reads across tables into a new one. Its query comes from calls, from a text, or from
// both: each run reads the text afresh on top of what the calls have built.
#pragma once

#include "zentrel/dataset/DataReader.h"
#include "zentrel/dataset/DataSetCommand.h"

namespace zentrel::dataset {

class DataSetSelect : public DataSetCommand {
public:
    explicit DataSetSelect(DataSet *owner = nullptr, QString text = {});

    void select(const QString &table, const QString &column, const QString &alias = {});
    void fromTable(const QString &table, const DataTable * = nullptr);
    void innerJoin(const QString &savedTable, const QString &savedColumn, const QString &joinedTable,
                   const QString &joinedColumn);
    // Replaces the first term.
    void where(const QString &table, const QString &column, const QString &comparison,
               const CellValue &value = "");
    void and_(const QString &table, const QString &column, const QString &comparison,
              const CellValue &value = "");
    // Always fails.
    void or_(const QString &table, const QString &column, const QString &comparison,
             const CellValue &value = "");

    const std::vector<SelectItem> &selectValues() const { return query().selectValues; }
    const QString &fromTableName() const { return query().fromTableName; }
    const QMap<QString, QString> &tables() const { return query().tables; }
    const std::vector<InnerJoin> &innerJoins() const { return query().innerJoins; }
    const std::vector<WhereTerm> &whereClause() const { return query().whereClause; }

    QString generateSQL() override;

    // Runs into the given reader, or into one from newDataReader(), and gives it back.
    std::shared_ptr<DataReader> executeReader(std::shared_ptr<DataReader> reader = {});

protected:
    virtual std::shared_ptr<DataReader> newDataReader();
    bool parseSQL() override;

private:
    friend class DataSet;

    const SelectQuery &query() const { return m_parsed ? *m_parsed : m_built; }
    SelectQuery &editQuery();
    const SelectQuery &prepareQuery();

    SelectQuery m_built;
    std::optional<SelectQuery> m_parsed; // m_built and what the text added to it
    QString m_generatedSql;
};

} // namespace zentrel::dataset
