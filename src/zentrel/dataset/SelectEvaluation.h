// Runs a query over the tables of a data set into a new table, one row of the FROM table at a time.
//
// A joined row stays with the saved row that it matched. Several joins off one table are not crossed but
// paired by position, the shorter list repeating its last row.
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
