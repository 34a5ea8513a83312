/*
 * Runs SELECT texts and queries built by calls against a small in-memory DataSet, then compares
 * the rows or the error message with an expected string. The fixture fills tables t and a to e
 * before each test. expectOutcomes hands a list of texts to outcomeOf, which runs each on a fresh
 * command and returns either the rows as flattened by rowsOf or the message of the
 * platform::Error, so success and failure are checked alike. The fixture's own command serves the
 * tests where state carries over from one call to the next. Joins are also checked a second way,
 * by selecting both sides of each ON condition and comparing them.
 */
#include "zentrel/dataset/DataSetSelect.h"

#include "platform/Error.h"
#include "support/Testing.h"
#include "zentrel/dataset/DataSet.h"

#include <random>

namespace zentrel::dataset {
namespace {

using namespace support;
using std::nullopt;

// The rows parted by "|", their cells by ",".
QString rowsOf(const DataTable &table)
{
    QStringList rows;
    for (const auto &row : table.rows) {
        QStringList cells;
        for (const QString &column : table.getColumnNames())
            cells += row->getValue(column).value_or("<none>");
        rows += cells.join(',');
    }
    return rows.join('|');
}

// Each test gets its own tables, so a test may add tables or change a column type without touching
// the others.
class DataSetSelectTest : public testing::Test {
protected:
    DataSetSelectTest()
    {
        // Column s holds the awkward texts: a value with a comma and the word AND, no value at
        // all, an empty text, and the word null. Column n pairs them with 9, 10.0, no value, a
        // text that is no number, and a negative number.
        addTable("t", {"id", "s", "n"},
                 {{"1", "9", "9"},
                  {"2", "Smith, J AND K", "10.0"},
                  {"3", nullopt, nullopt},
                  {"4", "", "x"},
                  {"5", "null", "-1"}});
        // addTable makes string columns throughout, so n has to be switched here to be compared as
        // a number.
        dataSet.getTableByName("t").getColumnByColumnName("n").type = "number";

        // The keys link the tables: a1 has b1 and b2 while a2 has no b; b1 has c1, c2 and d1; b2
        // has c3, d2 and d3. In e, e1 points at b2, e2 has no b, and e3 names a b9 that does not
        // exist. The expected joins below follow from these links.
        addTable("a", {"a"}, {{"a1"}, {"a2"}});
        addTable("b", {"b", "a"}, {{"b1", "a1"}, {"b2", "a1"}});
        addTable("c", {"c", "b"}, {{"c1", "b1"}, {"c2", "b1"}, {"c3", "b2"}});
        addTable("d", {"d", "b"}, {{"d1", "b1"}, {"d2", "b2"}, {"d3", "b2"}});
        addTable("e", {"e", "a", "b"}, {{"e1", "a1", "b2"}, {"e2", "a1", nullopt}, {"e3", "a1", "b9"}});
    }

    void addTable(const QString &name, const QStringList &columns,
                  const std::vector<std::vector<CellValue>> &rows)
    {
        // Columns are created before the rows, because setting a cell needs its column to exist on
        // the row's table.
        DataTable &table = dataSet.newTable(name);
        for (const QString &column : columns)
            table.newColumn(column, "string");
        for (const auto &values : rows) {
            DataRow &row = *table.rows.emplace_back(std::make_unique<DataRow>(&table));
            // Each row must supply at least one value per column, since values[i] is read without
            // a bounds check.
            for (int i = 0; i < columns.size(); ++i)
                row.setValue(columns[i], values[i]);
        }
    }

    // Each text, behind the prefix, gives those rows or fails with that message.
    void expectOutcomes(const QString &prefix, const std::vector<std::pair<QString, QString>> &cases)
    {
        for (const auto &[text, outcome] : cases)
            EXPECT_EQ(outcomeOf(prefix + text), outcome) << qPrintable(text);
    }

    QString outcomeOf(const QString &text)
    {
        // Just platform::Error becomes an outcome. Another kind of exception passes through and
        // fails the test, which the random-words test relies on.
        try {
            return rowsOf(*DataSetSelect(&dataSet).execute(text));
        } catch (const platform::Error &error) {
            return error.message();
        }
    }

    // The joins of the text once more, with the two sides of each ON condition for the select list.
    void expectOnConditionsHold(const QString &text, qsizetype rowCount)
    {
        // Executed first, so that the table name and joins read next are those of a query that has
        // run.
        DataSetSelect parsed(&dataSet, text);
        parsed.execute();
        DataSetSelect sides(&dataSet);
        sides.fromTable(parsed.fromTableName());
        const auto &joins = parsed.innerJoins();
        for (size_t i = 0; i < joins.size(); ++i) {
            // The join's number goes into the alias, so a table that is joined twice yields
            // separate cells for each of its conditions.
            sides.select(joins[i].saved.table, joins[i].saved.column, QString("saved%1").arg(i));
            sides.select(joins[i].joined.table, joins[i].joined.column, QString("joined%1").arg(i));
            sides.innerJoin(joins[i].saved.table, joins[i].saved.column, joins[i].joined.table,
                            joins[i].joined.column);
        }
        const auto result = sides.execute();
        // The count is checked as well, since the loop below would pass on an empty result.
        EXPECT_EQ(qsizetype(result->rows.size()), rowCount) << qPrintable(text);
        for (const auto &row : result->rows) {
            for (size_t i = 0; i < joins.size(); ++i)
                EXPECT_EQ(row->getValue(QString("saved%1").arg(i)), row->getValue(QString("joined%1").arg(i)))
                    << qPrintable(text) << ", join " << i;
        }
    }

    // Declared before command, which takes its address; members are constructed in the order they
    // are declared.
    DataSet dataSet{"default"};
    DataSetSelect command{&dataSet};
};

// The cell of m.x contains the delimiters of the value texts used by insert and update, and must
// still arrive uncut. Lower-case "select" is accepted, and the words after the table name have no
// effect.
TEST_F(DataSetSelectTest, CopiesTheSelectedCellsWholeUnderTheirAliases)
{
    addTable("m", {"x", "y"}, {{"1{{GROUP}}y{{PAIR}}2", nullopt}});
    const auto result = command.execute("select m.x AS z, m.y, m.y AS z FROM m ignored words");
    // The alias z is given twice: the header lists it twice, but the row holds one z cell, with
    // the value of m.x, which was selected first.
    EXPECT_EQ(result->toString(), "Table: Results\nColumns: z,y,z\n[z] 1{{GROUP}}y{{PAIR}}2 [y] null");
    // A source cell without a value reaches the result as the text null.
    EXPECT_EQ(result->rows[0]->getValue("y"), "null");
}

TEST_F(DataSetSelectTest, ComparesByTheColumnsType)
{
    // In the number column a missing value counts as 0, so row 3 passes n < 10 and n >= 0 but not
    // n > 0, while x in row 4 passes no test but !=. The string column compares text: "9" is not
    // below "10", but the empty text is. A missing value and the word null fail the ordering tests
    // shown. IS null also takes the empty text, whereas a bare "=" finds rows 3 and 5 and leaves
    // the empty text out.
    expectOutcomes("SELECT t.id FROM t WHERE ",
                   {{"t.n < 10", "1|3|5"},
                    {"t.n <= 9", "1|3|5"},
                    {"t.n = 1e1", "2"},
                    {"t.n != 9", "2|3|4|5"},
                    {"t.n > 0", "1|2"},
                    {"t.n >= 0", "1|2|3"},
                    {"t.s < 10", "4"},
                    {"t.s > s", ""},
                    {"t.s >= S", "2"},
                    {"t.s != 9", "2|3|4|5"},
                    {"t.s = null", ""},
                    {"t.s =", "3|5"},
                    {"t.s IS null", "3|4|5"},
                    {"t.s IS NOT NULL", "1|2"},
                    {"t.s IS 9", "'9' is not a recognised IS comparison value"},
                    {"t.s IS NOT", "'NOT' is not a recognised IS comparison value"},
                    {"t.s LIKE 9", "LIKE is not a recognised STRING operator"},
                    {"t.n IS NULL", "IS is not a recognised NUMERICAL operator"}});

    // The type is looked up when the query runs, so a change made after the table was filled still
    // takes effect.
    dataSet.getTableByName("t").getColumnByColumnName("n").type = "date";
    EXPECT_EQ(outcomeOf("SELECT t.id FROM t WHERE t.n = 9"), "Column type 'date' is not recognised");
}

TEST_F(DataSetSelectTest, ReadsTermsAndQuotedValues)
{
    // Two terms without AND between them leave the last one in force, so id = 1 followed by id = 2
    // gives row 2, and a trailing comma is dropped. No row has id 9, so the unknown column
    // t.missing causes no error. Quotes keep commas and AND inside a value, and an empty pair of
    // quotes finds row 4 alone. A quoted value with two blanks in a row is reported as
    // unterminated.
    expectOutcomes("SELECT t.id FROM t WHERE ", {{"t.s IS NULL AND t.n = 0", "3"},
                                                 {"t.s IS NOT null AND t.n > 9", "2"},
                                                 {"t.id = 1 t.id = 2,", "2"},
                                                 {"t.id = 9 AND t.missing = 1", ""},
                                                 {"t.s != WHERE AND t.id = 1", "1"},
                                                 {R"(t.s = "Smith, J AND K" AND t.id = 2)", "2"},
                                                 {R"(t.s = "9", AND t.id = 1)", "1"},
                                                 {R"(t.s = "")", "4"},
                                                 {R"(t.s = ")", "Unterminated string in command"},
                                                 {R"(t.s = "two  blanks")", "Unterminated string in command"},
                                                 {"t.id = 1 OR t.id = 2", "OR is not yet implemented"},
                                                 {"t.id = 1 OR AND t.id = 2", "OR is not yet implemented"}});
}

// Joins are inner joins: a row without a partner drops out, as a2 does throughout.
TEST_F(DataSetSelectTest, AJoinedRowStaysWithTheRowItMatched)
{
    const QString ab = " FROM a INNER JOIN b ON a.a = b.a ";
    // Pairing by position repeats the last row of the shorter side: a1 has b1, b2 and e1, e2, e3,
    // which gives b1,e1, then b2,e2, then b2,e3. The JOIN keyword may be missing before a further
    // table, as in "d ON". In the last case, row 3 of t and e2 both lack a value and match each
    // other, whereas the word null in row 5 matches nothing.
    expectOutcomes("SELECT ", {{"a.a b.b c.c" + ab + "JOIN c ON b.b = c.b", "a1,b1,c1|a1,b1,c2|a1,b2,c3"},
                               {"b.b d.d" + ab + "JOIN d ON b.b = d.b", "b1,d1|b2,d2|b2,d3"},
                               {"b.b e.e" + ab + "JOIN e ON b.b = e.b", "b2,e1"},
                               {"c.c" + ab + "JOIN c ON b.b = c.b WHERE b.b = b1", "c1|c2"},
                               // Two joins off one table pair by position.
                               {"b.b e.e" + ab + "JOIN e ON a.a = e.a", "b1,e1|b2,e2|b2,e3"},
                               {"b.b c.c d.d" + ab + "JOIN c ON b.b = c.b d ON b.b = d.b",
                                "b1,c1,d1|b1,c2,d1|b2,c3,d2|b2,c3,d3"},
                               {"b.b c.c e.e" + ab + "JOIN c ON b.b = c.b JOIN e ON b.b = e.b", "b2,c3,e1"},
                               // A table that is joined again holds one row that meets all its joins.
                               {"c.c FROM c JOIN c ON c.b = c.b", "c1|c2|c3"},
                               {"b.b e.e FROM b JOIN e ON b.a = e.a JOIN e ON b.b = e.b", "b2,e1"},
                               {"t.id e.e FROM t JOIN e ON t.s = e.b", "3,e2"}});
}

// b1 matches c1 and c2, b2 matches c3: the rows of c must stay with their b, however often b is joined.
TEST_F(DataSetSelectTest, ATableJoinedAgainKeepsEveryRowToAllItsJoins)
{
    const QString ab = " FROM a JOIN b ON a.a = b.a ";
    const QString abc = ab + "JOIN c ON b.b = c.b ";
    // Take the two cases that start from e. Only e1 can match, with a1 and b2. Its a1 alone would
    // offer b1 and b2, and pairing those by position with d2 and d3 would put b1 beside d2.
    // Applying both joins of b first leaves b2, which then goes with d2 and d3.
    const std::vector<std::pair<QString, QString>> cases = {
        // Joined again off a, b keeps the rows of c that it matched.
        {"a.a b.b AS bb c.c c.b AS cb" + abc + "JOIN b ON a.a = b.a", "a1,b1,c1,b1|a1,b1,c2,b1|a1,b2,c3,b2"},
        // Through e, the second join keeps only b2, and the rows of b1 drop out.
        {"b.b c.c e.e" + abc + "JOIN e ON a.a = e.a JOIN b ON e.b = b.b", "b2,c3,e1"},
        // Joined again off a beside a longer chain, or at the end of one.
        {"b.b c.c d.d" + abc + "JOIN d ON c.b = d.b JOIN b ON a.a = b.a",
         "b1,c1,d1|b1,c2,d1|b2,c3,d2|b2,c3,d3"},
        {"b.b c.c d.d" + abc + "JOIN d ON c.b = d.b JOIN b ON d.b = b.b",
         "b1,c1,d1|b1,c2,d1|b2,c3,d2|b2,c3,d3"},
        // The joins of b agree on b2 first, and only then is b paired by position with d, whichever join of b
        // comes first.
        {"b.b d.d FROM e JOIN b ON e.b = b.b JOIN d ON e.b = d.b JOIN b ON e.a = b.a", "b2,d2|b2,d3"},
        {"b.b d.d FROM e JOIN b ON e.a = b.a JOIN d ON e.b = d.b JOIN b ON e.b = b.b", "b2,d2|b2,d3"},
        // The FROM table joined again.
        {"a.a b.b" + ab + "JOIN a ON b.a = a.a", "a1,b1|a1,b2"}};

    for (const auto &[text, rows] : cases) {
        EXPECT_EQ(outcomeOf("SELECT " + text), rows) << qPrintable(text);
        // The row count comes from the separators in the expected text, so a case here must expect
        // at least one row: an empty text would count as one.
        expectOnConditionsHold("SELECT " + text, rows.count('|') + 1);
    }
}

// A join that cannot be read is left out and the rest of the query runs, while an unknown table or
// column is reported once a row has to be looked up in it.
TEST_F(DataSetSelectTest, DropsBadJoinsAndFailsOnlyWhereARowGets)
{
    addTable("empty", {}, {});
    // The first two joins are dropped, for the != and for naming b after JOIN c. In ON, a.a.x is
    // read as a.a, so a1 appears once for each of its two b rows; in the select list the same text
    // means a column called a.x. With no rows in the table empty, the unknown y and z go
    // unnoticed. The left side of ON must belong to a table already in the query, so b.a = a.a
    // fails. Lower-case "from" is not recognised, which leaves the table name empty.
    expectOutcomes("SELECT ",
                   {{"a.a FROM a JOIN b ON a.a != b.a", "a1|a2"},
                    {"a.a FROM a JOIN c ON a.a = b.a", "a1|a2"},
                    {"a.a FROM a JOIN b ON WHERE a.a = WHERE a.a = a2", "a2"},
                    {"a.a FROM a LEFT JOIN b ON a.a.x = b.a", "a1|a1"},
                    {"x.x FROM empty JOIN y ON z.z = y.y", ""},
                    {"a.a FROM a JOIN empty ON a.x = empty.x JOIN y ON z.z = y.y", ""},
                    {"a.a FROM a JOIN b ON b.a = a.a", "No rows have been saved for 'b'"},
                    {"a.a FROM a JOIN x ON a.a = x.a", "Table x not found"},
                    {"a.a from a", "Table  not found"},
                    {"a.a.x FROM a", "Could not find column 'a.x' in a"},
                    {"a.a AS table FROM x", "table is an invalid column name"},
                    {"b.b FROM a", "Table 'b' of column 'b' is not part of the query"},
                    {"a.a FROM a WHERE x = 1", "Table '' of column 'x' is not part of the query"}});
}

// Throws random word sequences at the parser, half of them after a bare SELECT and half after a
// complete query.
TEST_F(DataSetSelectTest, AnyRunOfWordsGivesRowsOrAnError)
{
    const QStringList pieces = {"FROM",
                                "FROM a",
                                "JOIN",
                                "JOIN b ON a.a = b.a",
                                "a ON b.a = a.a",
                                "INNER",
                                "ON",
                                "WHERE",
                                "AND",
                                "OR",
                                "AS",
                                "IS",
                                "NOT",
                                "NULL",
                                "=",
                                "a",
                                "a.a",
                                "b.b,",
                                ".",
                                ",",
                                "",
                                "\"",
                                "\"x"};
    // The fixed seed gives the same sequence on each run, so a failing text can be reproduced.
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        QString text = i % 2 ? "SELECT" : "SELECT a.a FROM a";
        for (auto count = random() % 8; count > 0; --count)
            text += " " + pieces[qsizetype(random() % pieces.size())];
        // An ordinary query error is already turned into text by outcomeOf, so what fails here is
        // any other exception.
        EXPECT_NO_THROW(outcomeOf(text)) << qPrintable(text);
    }
    EXPECT_EQ(DataSetSelect(&dataSet, "SELECT FROM a").executeScalar(), nullopt);
}

// A second where replaces the first but keeps the term added by and_, so the final condition is
// b.b > b1 AND b.b IS NOT NULL. Of the rows a1,b1 and a1,b2 that leaves the second. An IS NOT
// without a value is written out with NULL.
TEST_F(DataSetSelectTest, WritesAQueryBuiltByCallsAsAnEqualText)
{
    command.select("a", "a");
    command.select("b", "b", "why");
    command.fromTable("a");
    command.innerJoin("a", "a", "b", "a");
    command.where("a", "a", "=", "replaced");
    command.and_("b", "b", "IS NOT");
    command.where("b", "b", ">", "b1");
    // The refused or_ leaves no trace in the query, as the text below shows.
    EXPECT_EQ(failureOf([&] { command.or_("b", "b", "="); }), "OR is not yet implemented");

    EXPECT_EQ(rowsOf(*command.execute()), "a1,b2");
    EXPECT_EQ(command.sql(),
              "SELECT a.a, b.b AS why FROM a INNER JOIN b ON a.a = b.a WHERE b.b > b1 AND b.b IS NOT NULL");
    EXPECT_EQ(outcomeOf(command.sql()), "a1,b2");
}

TEST_F(DataSetSelectTest, NeverReadsItsGeneratedTextBack)
{
    command.select("t", "id");
    command.fromTable("t");
    // Read back as text, this would be two terms, t.s = x and then t.id > 0, and the last would
    // win and return rows. Getting no value shows that the whole text was compared with s.
    command.where("t", "s", "=", "x t.id > 0");
    command.generateSQL();
    EXPECT_EQ(command.executeScalar(), nullopt);
    // Run twice in case the first run leaves behind a text that the second would read.
    EXPECT_EQ(command.executeScalar(), nullopt);

    command.where("t", "s", "=", "Smith, J AND K");
    EXPECT_EQ(rowsOf(*command.execute()), "2");
}

// Columns added by calls stay and come first, and those read from the text follow. Running the
// same text again does not add b.b twice.
TEST_F(DataSetSelectTest, ReadsItsTextAfreshOnTopOfTheCalls)
{
    command.select("b", "a");
    command.setSQL("SELECT b.b FROM b");
    EXPECT_EQ(rowsOf(*command.execute()), "a1,b1|a1,b2");
    EXPECT_EQ(rowsOf(*command.execute()), "a1,b1|a1,b2");

    // A new text replaces what the old one contributed, but the b.a selected by call remains.
    command.setSQL("SELECT b.b FROM b WHERE b.b = b2");
    EXPECT_EQ(rowsOf(*command.execute()), "a1,b2");
    EXPECT_EQ(command.generateSQL(), "SELECT b.a, b.b FROM b WHERE b.b = b2");
    // A column added after a run goes on top of the text's columns and keeps its WHERE in force.
    command.select("b", "b", "again");
    EXPECT_EQ(rowsOf(*command.execute()), "a1,b2,b2");
}

// The first scalar still reads a1. After it the command goes by the word DELETE, so the same call
// yields nothing and execute refuses.
TEST_F(DataSetSelectTest, TakesTheFirstWordOfItsOwnTextForItsType)
{
    command.setSQL("DELETE a.a FROM a");
    EXPECT_EQ(command.executeScalar(), "a1");
    EXPECT_EQ(command.executeScalar(), nullopt);
    EXPECT_EQ(failureOf([&] { command.execute(); }), "DELETE is not a recognised commandType");
}

TEST_F(DataSetSelectTest, AReaderWalksTheResult)
{
    const auto reader = std::make_shared<DataReader>();
    const auto readAll = [&] {
        QStringList values;
        // Each value is dereferenced unchecked, so the column read must hold a value in every row.
        while (reader->read())
            values += *reader->getValue("a");
        return values.join('|');
    };
    EXPECT_THAT(failureOf(readAll), HasText("dataTable variable not set."));

    command.setSQL("SELECT a.a FROM a");
    EXPECT_EQ(command.executeReader(reader), reader);
    EXPECT_EQ(readAll(), "a1|a2");
    EXPECT_FALSE(reader->read());
    // Resetting moves the cursor but not the current row: a2 is still readable until the next
    // read, which starts again at a1.
    reader->resetCursor();
    EXPECT_EQ(reader->getValue("a"), "a2");
    EXPECT_EQ(readAll(), "a1|a2");

    command.setSQL("SELECT b.a FROM b WHERE b.b = b1");
    // The same reader is handed a new result. It has no current row until read is called, so
    // asking for a value at once fails.
    command.executeReader(reader);
    EXPECT_THAT(failureOf([&] { reader->getValue("a"); }), HasText("'a'"));
    EXPECT_EQ(readAll(), "a1");
}

// executeReader without an argument depends on newDataReader, which a subclass has to supply; the
// plain command fails with a message that names its class. A command without a data set reports
// that instead.
TEST_F(DataSetSelectTest, OnlyASubclassMakesItsOwnReader)
{
    struct ReadingSelect : DataSetSelect {
        using DataSetSelect::DataSetSelect;
        std::shared_ptr<DataReader> newDataReader() override { return std::make_shared<DataReader>(); }
    };
    EXPECT_EQ(ReadingSelect(&dataSet, "SELECT c.c FROM c").executeReader()->length(), 3);
    EXPECT_EQ(failureOf([] { ReadingSelect().executeReader(); }), DataSetCommand::ERROR_NULL_DATASET);
    EXPECT_THAT(failureOf([&] { command.executeReader(); }),
                HasText("DataSetSelect subclass zentrel.dataset::DataSetSelect must override"));
}

} // namespace
} // namespace zentrel::dataset
