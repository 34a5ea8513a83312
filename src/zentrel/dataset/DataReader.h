// A cursor over the result of a select. Subclasses add typed access to the rows of their query.
#pragma once

#include "zentrel/dataset/DataTable.h"

namespace zentrel::dataset {

class DataSetCommand;

// Reading fails until a select has been run into the reader.
class DataReader {
public:
    virtual ~DataReader() = default;

    // Moves to the next row; false when there is none. The current row then stays, as it does on a reset.
    bool read();
    void resetCursor() { m_cursor = 0; }
    CellValue getValue(const QString &columnName) const;
    qint32 length() const { return qint32(result().rows.size()); }
    void traceTrable() const { result().traceTable(); }

private:
    friend class DataSet;

    void execute(DataSet &dataSet, DataSetCommand &command);
    const DataTable &result() const;

    std::unique_ptr<DataTable> m_result;
    const DataRow *m_currentRow = nullptr;
    qint32 m_cursor = 0;
};

} // namespace zentrel::dataset
