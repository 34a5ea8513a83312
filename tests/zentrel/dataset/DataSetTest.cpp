/*
 * Checks how a DataSet keeps its tables and how the insert, update and delete commands change
 * their rows. The fixture holds one table T, whose PK values are handed out by the table. The
 * insert and update helpers turn a shorthand into a value text, run it through a fresh command and
 * return its scalar, after which the tests read the table directly. Keys count up from 0 within a
 * test, so the expected numbers depend on how many inserts came before, failed ones included.
 */
#include "zentrel/dataset/DataSet.h"

#include "support/Testing.h"
#include "zentrel/dataset/DataSetCommand.h"

namespace zentrel::dataset {
namespace {

using namespace support;
using testing::ElementsAre;

// Value texts are written here with "=" and "&" for their delimiters.
QString valueText(QString shorthand)
{
    // Neither replacement text contains "=" or "&", so the second pass cannot damage what the
    // first one wrote.
    return shorthand.replace('=', "{{PAIR}}").replace('&', "{{GROUP}}");
}

class DataSetTest : public testing::Test {
protected:
    DataSetTest()
    {
        // The first flag marks a key column and the second lets the table number it, beginning
        // with 0.
        table.newColumn("PK", "number", true, true);
        table.newColumn("name", "string");
        table.newColumn("size", "number");
    }

    CellValue insert(const QString &values)
    {
        DataSetInsert command(&dataSet, valueText(values));
        command.tableName = "T";
        return command.executeScalar();
    }

    CellValue update(const QString &column, const CellValue &value, const QString &values)
    {
        DataSetUpdate command(&dataSet, valueText(values));
        command.tableName = "T";
        command.whereColumnName = column;
        command.whereColumnValue = value;
        return command.executeScalar();
    }

    QString row(int index) const { return table.rows.at(index)->toString(); }

    DataSet dataSet{"default"};
    // Bound when the fixture is built, so dataSet has to be declared first. The reference stays
    // good when further tables are added.
    DataTable &table = dataSet.newTable("T");
};

// Names differ by case, so T and t can exist side by side. Lookup goes by the current name, so a
// renamed table is found under its new one.
TEST_F(DataSetTest, KeepsTablesByExactName)
{
    EXPECT_EQ(failureOf([&] { dataSet.newTable("T"); }), "Table with the name T already exists in DataSet");
    EXPECT_EQ(dataSet.newTable("t").dataSet, &dataSet);
    table.name = "U";
    EXPECT_EQ(&dataSet.getTableByName("U"), &table);
    EXPECT_THAT(dataSet.getTableNames(), ElementsAre("U", "t"));

    EXPECT_TRUE(dataSet.deleteTable("t"));
    EXPECT_FALSE(dataSet.deleteTable("t"));
    EXPECT_EQ(failureOf([&] { dataSet.getTableByName("t"); }), "Table t not found");
}

TEST_F(DataSetTest, InsertsRowsAndWritesThemAsTextAndXml)
{
    // Text after a second "=" is cut off, so size becomes 12. Of two values for one column an
    // insert keeps the first, here <Blue>.
    EXPECT_EQ(insert("size=12=cut&name=<Blue>&name=Red"), "0");
    // "name=" stores an empty text, while "size" without a delimiter stores no value.
    EXPECT_EQ(insert("name=&size"), "1");
    EXPECT_EQ(table.rows[1]->getValue("name"), "");
    EXPECT_EQ(table.rows[1]->getValue("size"), std::nullopt);

    // Both the empty text and the missing value print as null here, and the XML below leaves both
    // cells out.
    EXPECT_EQ(table.toString(), "Table: T\nColumns: PK,name,size\n"
                                "[PK] 0 [name] <Blue> [size] 12\n"
                                "[PK] 1 [name] null [size] null");
    EXPECT_EQ(dataSet.toXML().toString(),
              R"(<?xml version="1.0" encoding="utf-8"?><dataset name="default">)"
              R"(<datatable id="T" columns="PK,name,size"><datarow><datacell column="PK">0</datacell>)"
              R"(<datacell column="name">&lt;Blue&gt;</datacell><datacell column="size">12</datacell>)"
              R"(</datarow><datarow><datacell column="PK">1</datacell></datarow></datatable></dataset>)");
}

TEST_F(DataSetTest, AFailedInsertOnlyUsesUpItsKey)
{
    // The key is taken before the values are checked. Four failures use up 0 to 3, so the next
    // good insert gets 4. An empty text is a valid insert, but a trailing "&" asks for a column
    // without a name.
    table.newColumn("untyped", "");
    const std::pair<QString, QString> cases[] = {
        {"PK=7",
         "If the table contains a column with the PK prefix then do not supply a value during insert"},
        {"colour=x&name=a", "Column 'colour' not found on table 'T'"},
        {"name=a&", "Column '' not found on table 'T'"},
        {"untyped=a", "Column type not specified"}};
    for (const auto &failing : cases)
        EXPECT_EQ(failureOf([&] { insert(failing.first); }), failing.second);
    EXPECT_EQ(insert(""), "4");

    // The last key column counts, and this one takes its values from the insert.
    table.newColumn("code", "string", true);
    // With code as the last key column, a value for PK is accepted and stored as x, although the
    // command still returns the number 5.
    EXPECT_EQ(insert("PK=x&code=y"), "5");
    EXPECT_THAT(table.getRowPKs(), ElementsAre("4", "x"));
}

TEST_F(DataSetTest, ANewColumnReachesTheRowsThatExist)
{
    insert("name=a&size=1");
    table.newColumn("note", "string");
    // Adding a column whose name is taken clears its cells in the existing rows and does not
    // create a second one.
    table.newColumn("name", "string");
    EXPECT_EQ(row(0), "[PK] 0 [name] null [size] 1 [note] null");

    EXPECT_EQ(failureOf([&] { table.newColumn("table", "string"); }), "table is an invalid column name");
    EXPECT_EQ(failureOf([&] { table.rows[0]->setValue("x"); }), "Column 'x' not found on T");
    EXPECT_THAT(failureOf([] { DataRow().setValue("x"); }), HasText("'x'"));
    EXPECT_THAT(failureOf([] { DataRow().getValue("x"); }), HasText("'x'"));
}

// Rows 0 and 1 are alike, so these updates show that the first match alone is changed.
TEST_F(DataSetTest, UpdatesTheFirstRowThatMatchesByTheColumnsType)
{
    insert("name=3&size=3");
    insert("name=3&size=3");
    insert("");

    // As numbers 3.0 and 3 are equal, so row 0 matches. Unlike an insert, an update given two
    // values for one column keeps the last, which is b.
    EXPECT_EQ(update("size", "3.0", "name=a&name=b"), "1");
    // The text null finds row 2 by its missing name. The next update finds the same row because
    // its missing size counts as 0.
    update("name", "null", "name=unnamed");
    update("size", "0", "size=9");
    EXPECT_EQ(row(0), "[PK] 0 [name] b [size] 3");
    EXPECT_EQ(row(1), "[PK] 1 [name] 3 [size] 3");
    EXPECT_EQ(row(2), "[PK] 2 [name] unnamed [size] 9");
    // In a string column 3.0 and 3 are different texts, so nothing matches.
    EXPECT_EQ(failureOf([&] { update("name", "3.0", "size=1"); }), "Row WHERE name = 3.0 not found");
}

// Values are written one after another without being undone: name is kept, x then fails, and size
// is not reached.
TEST_F(DataSetTest, AFailedUpdateKeepsItsEarlierValues)
{
    table.newColumn("untyped", "");
    table.newColumn("day", "date");
    insert("day=1");

    const std::pair<QString, QString> cases[] = {
        {"name=kept&x=1&size=2", "Column 'x' not found on table 'T'"},
        {"", "Column '' not found on table 'T'"},
        {"untyped=1", "Could not access column type"},
        {"day=2", "Unrecognised column type"}};
    for (const auto &failing : cases)
        EXPECT_EQ(failureOf([&] { update("PK", "0", failing.first); }), failing.second);
    EXPECT_EQ(failureOf([&] { update("x", "0", "size=2"); }), "Column 'x' not found on T");
    // A search on a date column finds nothing, even though the row holds exactly that text.
    EXPECT_EQ(failureOf([&] { update("day", "1", "size=2"); }), "Row WHERE day = 1 not found");
    EXPECT_EQ(row(0), "[PK] 0 [name] kept [size] null [untyped] null [day] 1");
}

TEST_F(DataSetTest, DeletesOneRowAtATimeByItsExactText)
{
    // Keys 0 to 3 get the sizes 03, 3, 3.0 and 3. The command's 3 is compared as text although
    // size is a number column, so keys 1 and 3 go, one per run, and a third run returns 0.
    for (const char *values : {"size=03", "size=3", "size=3.0", "size=3"})
        insert(values);
    DataSetDelete command(&dataSet);
    command.tableName = "T";
    command.columnName = "size";
    command.value = 3;
    // The condition has no influence on a delete, which goes by columnName and value: row 0 stays.
    command.where("T", "PK", "=", "0");

    command.executeNonQuery();
    EXPECT_THAT(table.getRowPKs(), ElementsAre("0", "2", "3"));
    EXPECT_EQ(command.executeScalar(), "1");
    EXPECT_EQ(command.executeScalar(), "0");
    EXPECT_EQ(failureOf([&] { table.deleteRow(3, "x"); }), "Could not find column 'x' in T");
}

// Names and values are joined into one text by the delimiters, so either of them containing a
// delimiter would be split into other columns when read. Such calls are refused and add nothing.
TEST_F(DataSetTest, AnAddedValueCannotReachOtherColumns)
{
    DataSetInsert command(&dataSet);
    command.addValue("name");
    EXPECT_THAT(failureOf([&] { command.addValue("name", "a{{GROUP}}size"); }), HasText("'name'"));
    EXPECT_THAT(failureOf([&] { command.addValue("name", "a{{PAIR}}b"); }), HasText("{{PAIR}}"));
    EXPECT_THAT(failureOf([&] { command.addValue("size{{GROUP}}name", "a"); }), HasText("{{GROUP}}"));
    command.addValue("size", "12");
    EXPECT_EQ(command.generateSQL(), "name{{PAIR}}null{{GROUP}}size{{PAIR}}12");
}

TEST_F(DataSetTest, RefusesCommandsThatAreIncompleteOrRunTheWrongWay)
{
    // The missing data set is reported ahead of a missing table or an unsuitable command word,
    // which is why the delete given "SELECT" still gets the data set message.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { DataSetInsert().executeNonQuery(); }, DataSetCommand::ERROR_NULL_DATASET},
        {[] { DataSetUpdate().executeScalar(); }, DataSetCommand::ERROR_NULL_DATASET},
        {[] { DataSetDelete().execute("SELECT"); }, DataSetCommand::ERROR_NULL_DATASET},
        {[&] { DataSetInsert(&dataSet).executeNonQuery(); }, "Insert table not set"},
        {[&] { DataSetUpdate(&dataSet).executeNonQuery(); }, "Update table not set"},
        {[&] { DataSetDelete(&dataSet).executeNonQuery(); }, "Delete table not set"},
        {[&] { DataSetInsert(&dataSet).execute(); }, "INSERT is not a recognised commandType"},
        {[&] { DataSetInsert(&dataSet).execute("Insert x"); }, "'Insert' is an unrecognised command"}};
    for (const auto &[work, message] : cases)
        EXPECT_EQ(failureOf(work), message);
}

} // namespace
} // namespace zentrel::dataset
