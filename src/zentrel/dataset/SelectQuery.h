// What a select asks for, whether it was built by calls or read from a text.
#pragma once

#include "zentrel/dataset/DataTable.h"

#include <QMap>

namespace zentrel::dataset {

struct ColumnRef {
    QString table;
    QString column;

    QString toString() const { return table + "." + column; }
};

struct SelectItem {
    ColumnRef source;
    QString alias;

    const QString &resultName() const { return alias.isEmpty() ? source.column : alias; }
};

struct InnerJoin {
    // Of the FROM table, or of one that an earlier join brought in.
    ColumnRef saved;
    ColumnRef joined;
};

struct WhereTerm {
    // "WHERE" or "AND". It only shows in the text: all terms must hold.
    QString kind;
    ColumnRef subject;
    QString comparison;
    CellValue value;
};

struct SelectQuery {
    void setFromTable(const QString &tableName);
    // A "WHERE" term takes the place of the first term, an "AND" term goes to the end, an "OR" term fails.
    void addTerm(const WhereTerm &term);
    // Values are written bare, so not every query can be read back from its text.
    QString toString() const;

    std::vector<SelectItem> selectValues;
    QString fromTableName;
    QMap<QString, QString> tables;
    std::vector<InnerJoin> innerJoins;
    std::vector<WhereTerm> whereClause;
};

} // namespace zentrel::dataset
