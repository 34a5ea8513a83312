#include "zentrel/dataset/SelectQuery.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSet.h"

namespace zentrel::dataset {
namespace {

QString orNull(const CellValue &part)
{
    return utils::StringUtil::stringHasValue(part) ? *part : DataSet::SQL_NULL;
}

} // namespace

void SelectQuery::setFromTable(const QString &tableName)
{
    fromTableName = tableName;
    tables[tableName] = tableName;
}

void SelectQuery::addTerm(const WhereTerm &term)
{
    if (term.kind == DataSet::SQL_OR)
        throw platform::Error("OR is not yet implemented");
    if (term.kind == DataSet::SQL_WHERE && !whereClause.empty())
        whereClause.front() = term;
    else
        whereClause.push_back(term);
}

QString SelectQuery::toString() const
{
    QStringList words{DataSet::SQL_SELECT};
    for (const SelectItem &item : selectValues) {
        words << item.source.toString();
        if (!item.alias.isEmpty())
            words << DataSet::SQL_AS << item.alias;
        if (&item != &selectValues.back())
            words.last() += ',';
    }
    words << DataSet::SQL_FROM << fromTableName;
    for (const auto &[saved, joined] : innerJoins) {
        words << DataSet::SQL_INNER << DataSet::SQL_JOIN << joined.table;
        words << DataSet::SQL_ON << saved.toString() << "=" << joined.toString();
    }
    for (const auto &[kind, subject, comparison, value] : whereClause)
        words << kind << orNull(subject.table) + "." + orNull(subject.column) << orNull(comparison)
              << orNull(value);
    return words.join(' ');
}

} // namespace zentrel::dataset
