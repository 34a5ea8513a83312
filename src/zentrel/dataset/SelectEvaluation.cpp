#include "zentrel/dataset/SelectEvaluation.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSet.h"

#include <algorithm>
#include <compare>

namespace zentrel::dataset {

using platform::Error;
using utils::StringUtil;

namespace {

// One row of each table, by the table's name.
using CombinedRow = QMap<QString, const DataRow *>;
using CombinedRows = std::vector<CombinedRow>;

struct Match {
    const DataRow *row;
    size_t savedRow; // the position, in the saved list, of the row that it matched
    // What each later join off this row found for it, in the order of the joins, and then the row itself.
    std::vector<CombinedRows> found = {};
    // The row with all that later joins have added to it; none once one of them has found nothing for it.
    CombinedRows combined = {};
};

// The rows that one join found, or the row of the FROM table alone.
struct RowList {
    QString table;
    size_t savedList;
    std::vector<Match> matches;
};

RowList join(const std::vector<RowList> &lists, const InnerJoin &condition, const DataSet &dataSet)
{
    const auto saved =
        std::ranges::find(lists.rbegin(), lists.rend(), condition.saved.table, &RowList::table);
    if (saved == lists.rend())
        throw Error("No rows have been saved for '" + condition.saved.table + "'");
    const DataTable &table = dataSet.getTableByName(condition.joined.table);

    RowList list{table.name, size_t(lists.rend() - saved - 1), {}};
    for (size_t i = 0; i < saved->matches.size(); ++i) {
        for (const auto &row : table.rows) {
            const CellValue key = saved->matches[i].row->getValue(condition.saved.column);
            if (row->getValue(condition.joined.column) == key)
                list.matches.push_back({row.get(), i});
        }
    }
    return list;
}

// Every row of a set binds the same tables, so its first row speaks for all.
bool shareATable(const CombinedRows &a, const CombinedRows &b)
{
    const auto inB = [&](const QString &table) { return b.front().contains(table); };
    return !a.empty() && !b.empty() && std::ranges::any_of(a.front().keys(), inB);
}

// Whether the rows hold the very same row of every table that they share.
bool agree(const CombinedRow &a, const CombinedRow &b)
{
    const auto same = [&](const QString &table) { return b.value(table, a[table]) == a[table]; };
    return std::ranges::all_of(a.keys(), same);
}

// The pairs of rows that agree, the earlier rows leading.
CombinedRows joinOnShared(const CombinedRows &earlier, const CombinedRows &later)
{
    CombinedRows joined;
    for (const CombinedRow &row : earlier) {
        for (const CombinedRow &other : later) {
            if (agree(row, other)) {
                joined.push_back(row);
                joined.back().insert(other);
            }
        }
    }
    return joined;
}

CombinedRows pairByPosition(const CombinedRows &left, const CombinedRows &right)
{
    if (left.empty() || right.empty())
        return {};
    CombinedRows paired(std::max(left.size(), right.size()));
    for (size_t i = 0; i < paired.size(); ++i) {
        paired[i] = left[std::min(i, left.size() - 1)];
        paired[i].insert(right[std::min(i, right.size() - 1)]);
    }
    return paired;
}

// The sets that bind a table in common are joined on it, and the groups that share none are paired by
// position: a table's rows are narrowed by all its joins before they are paired with those of another.
CombinedRows combineSets(const std::vector<CombinedRows> &sets)
{
    std::vector<CombinedRows> groups;
    for (CombinedRows set : sets) {
        for (auto group = groups.begin(); group != groups.end();) {
            if (shareATable(*group, set)) {
                set = joinOnShared(*group, set);
                group = groups.erase(group);
            } else {
                ++group;
            }
        }
        groups.push_back(std::move(set));
    }
    CombinedRows paired(1);
    for (const CombinedRows &group : groups)
        paired = pairByPosition(paired, group);
    return paired;
}

void mergeInto(RowList &saved, const RowList &joined)
{
    std::vector<CombinedRows> bySavedRow(saved.matches.size());
    for (const Match &match : joined.matches)
        std::ranges::copy(match.combined, std::back_inserter(bySavedRow[match.savedRow]));
    // The later joins come in first.
    for (size_t i = 0; i < saved.matches.size(); ++i)
        saved.matches[i].found.insert(saved.matches[i].found.begin(), std::move(bySavedRow[i]));
}

// From the last join back, so that each list is complete before it goes into the one it was joined to.
CombinedRows combine(std::vector<RowList> lists)
{
    for (;; lists.pop_back()) {
        RowList &list = lists.back();
        // Each list binds its own row, which is one more set for the rows that later joins found for it.
        for (Match &match : list.matches) {
            match.found.push_back({CombinedRow{{list.table, match.row}}});
            match.combined = combineSets(match.found);
        }
        if (lists.size() == 1)
            return list.matches.front().combined;
        mergeInto(lists[list.savedList], list);
    }
}

CombinedRows joinAll(const DataRow &masterRow, const SelectQuery &query, const DataSet &dataSet)
{
    std::vector<RowList> lists{{query.fromTableName, 0, {{&masterRow, 0}}}};
    for (const InnerJoin &condition : query.innerJoins) {
        lists.push_back(join(lists, condition, dataSet));
        if (lists.back().matches.empty())
            return {};
    }
    return combine(std::move(lists));
}

CellValue valueOf(const ColumnRef &source, const CombinedRow &rows)
{
    const DataRow *row = rows.value(source.table);
    if (!row)
        throw Error("Table '" + source.table + "' of column '" + source.column
                    + "' is not part of the query");
    return row->getValue(source.column);
}

bool satisfies(std::partial_ordering order, const QString &comparison, const QString &kind)
{
    if (comparison == "=")
        return std::is_eq(order);
    if (comparison == "!=")
        return std::is_neq(order);
    if (comparison == "<")
        return std::is_lt(order);
    if (comparison == "<=")
        return std::is_lteq(order);
    if (comparison == ">")
        return std::is_gt(order);
    if (comparison == ">=")
        return std::is_gteq(order);
    throw Error(comparison + " is not a recognised " + kind + " operator");
}

// None equals none, and comes neither before nor after a text.
std::partial_ordering textOrder(const CellValue &a, const CellValue &b)
{
    if (a && b)
        return a->compare(*b) <=> 0;
    return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

bool holdsForText(const WhereTerm &term, const CellValue &stored)
{
    const CellValue cell = stored == "null" ? std::nullopt : stored;
    const bool wantsNull = term.comparison == DataSet::SQL_IS;
    if (!wantsNull && term.comparison != DataSet::SQL_IS + " " + DataSet::SQL_NOT)
        return satisfies(textOrder(cell, term.value), term.comparison, "STRING");

    if (StringUtil::stringHasValue(term.value) && term.value != DataSet::SQL_NULL && term.value != "null")
        throw Error("'" + *term.value + "' is not a recognised IS comparison value");
    return StringUtil::isNullOrEmpty(cell) == wantsNull;
}

bool holds(const WhereTerm &term, const CombinedRow &rows, const DataSet &dataSet)
{
    const CellValue cell = valueOf(term.subject, rows);
    const QString &type =
        dataSet.getTableByName(term.subject.table).getColumnByColumnName(term.subject.column).type;
    if (type == DataSet::COLUMN_TYPE_STRING)
        return holdsForText(term, cell);
    if (type == DataSet::COLUMN_TYPE_NUMBER)
        return satisfies(cellNumber(cell) <=> cellNumber(term.value), term.comparison, "NUMERICAL");
    throw Error("Column type '" + type + "' is not recognised");
}

utils::KeyValueList selectedValues(const std::vector<SelectItem> &items, const CombinedRow &rows)
{
    utils::KeyValueList values;
    for (const SelectItem &item : items)
        values.emplace_back(item.resultName(), cellText(valueOf(item.source, rows)));
    return values;
}

} // namespace

std::unique_ptr<DataTable> SelectEvaluation::run() const
{
    auto result = std::make_unique<DataTable>("Results");
    for (const SelectItem &item : m_query.selectValues)
        result->newColumn(item.resultName(), DataSet::COLUMN_TYPE_STRING);

    for (const auto &masterRow : m_dataSet.getTableByName(m_query.fromTableName).rows) {
        for (const CombinedRow &rows : joinAll(*masterRow, m_query, m_dataSet)) {
            const auto isMet = [&](const WhereTerm &term) { return holds(term, rows, m_dataSet); };
            if (std::ranges::all_of(m_query.whereClause, isMet))
                result->insertPairs(selectedValues(m_query.selectValues, rows));
        }
    }
    return result;
}

} // namespace zentrel::dataset
