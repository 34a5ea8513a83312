// Runs a query over the tables of a data set into a new table, one row of the FROM table at a time.
//
// A joined row stays with the saved row that it matched, and every result row meets all the ON conditions.
// A result row holds one row of each table, so where a table is brought in more than once, only rows that
// hold the very same row of it go together, and a row that one of those joins did not find drops out. What
// several joins off one row found is not crossed but paired by position, the shorter list repeating its last
// row, once the joins that bring in a table in common have been matched on it.
#pragma once

#include "zentrel/dataset/SelectQuery.h"

namespace zentrel::dataset {

class SelectEvaluation {
public:
    SelectEvaluation(const DataSet &dataSet, const SelectQuery &query) : m_dataSet(dataSet), m_query(query) {}

    // A missing table or column fails only once a row gets that far.
    std::unique_ptr<DataTable> run() const;

private:
    const DataSet &m_dataSet;
    const SelectQuery &m_query;
};

} // namespace zentrel::dataset
