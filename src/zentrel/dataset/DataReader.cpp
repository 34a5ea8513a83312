/*
 * Runs a select into the reader, keeps the resulting table and walks its rows with a cursor, so
 * execute has to succeed before read or getValue can.
 */
#include "zentrel/dataset/DataReader.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSet.h"

namespace zentrel::dataset {

bool DataReader::read()
{
    if (m_cursor == length())
        return false;
    m_currentRow = m_result->rows[m_cursor++].get();
    return true;
}

CellValue DataReader::getValue(const QString &columnName) const
{
    if (!m_currentRow)
        throw platform::Error("Could not get column '" + columnName + "': no row has been read");
    return m_currentRow->getValue(columnName);
}

void DataReader::execute(DataSet &dataSet, DataSetCommand &command)
{
    // If this throws, the previous result, the current row and the cursor are still as they were.
    m_result = dataSet.executeCommand(command);
    // The row belonged to the table just replaced, so the old pointer would dangle.
    m_currentRow = nullptr;
    resetCursor();
}

const DataTable &DataReader::result() const
{
    if (!m_result)
        throw platform::Error("dataTable variable not set. Check instance was created by "
                              "dataSet.executeReader and not using the 'new' keyword");
    return *m_result;
}

} // namespace zentrel::dataset
