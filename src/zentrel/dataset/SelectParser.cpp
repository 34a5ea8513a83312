#include "zentrel/dataset/SelectParser.h"

#include "platform/Error.h"
#include "zentrel/dataset/DataSet.h"
#include "zentrel/dataset/DataSetCommand.h"

namespace zentrel::dataset {
namespace {

constexpr QChar QUOTE = u'"';

// Cut at the first dot. Without one the table's name is empty.
ColumnRef columnOf(const QString &word)
{
    const qsizetype dot = word.indexOf('.');
    return {dot < 0 ? QString() : word.left(dot), word.mid(dot + 1)};
}

// In a join a second dot ends the column's name.
std::optional<ColumnRef> joinColumnOf(const QString &word)
{
    const QStringList parts = word.split('.');
    return parts.size() < 2 ? std::nullopt : std::optional(ColumnRef{parts[0], parts[1]});
}

bool isNull(const QString &word)
{
    return word == DataSet::SQL_NULL || word == "null";
}

} // namespace

SelectParser::SelectParser(const QString &text, SelectQuery query)
    : m_words(text.split(' '))
    , m_termKind(DataSet::SQL_WHERE)
    , m_query(std::move(query))
{}

SelectQuery SelectParser::parse()
{
    while (!atEnd()) {
        if (readKeyword())
            continue;
        switch (m_clause) {
        case Clause::SelectList:
            readItem();
            break;
        case Clause::From:
            m_query.setFromTable(take());
            m_clause = Clause::Ignored;
            break;
        case Clause::Ignored:
            take();
            break;
        case Clause::Join:
            readJoin();
            break;
        case Clause::Where:
            readTerm();
            break;
        }
    }
    return m_query;
}

bool SelectParser::readKeyword()
{
    if (accept(DataSet::SQL_FROM))
        m_clause = Clause::From;
    else if (accept(DataSet::SQL_JOIN))
        m_clause = Clause::Join;
    else if (accept(DataSet::SQL_WHERE))
        m_clause = Clause::Where;
    else if (accept(DataSet::SQL_OR))
        m_termKind = DataSet::SQL_OR;
    else if (accept(DataSet::SQL_AND))
        m_termKind = m_termKind == DataSet::SQL_OR ? DataSet::SQL_OR : DataSet::SQL_AND;
    else
        return accept(DataSet::SQL_INNER);
    return true;
}

void SelectParser::readItem()
{
    const ColumnRef source = columnOf(DataSetCommand::removeComma(take()));
    const QString alias = accept(DataSet::SQL_AS) ? DataSetCommand::removeComma(take()) : QString();
    m_query.selectValues.push_back({source, alias});
}

// Always five words. When they make no join they are dropped.
void SelectParser::readJoin()
{
    const QString table = take();
    const QString on = take();
    const auto saved = joinColumnOf(take());
    const QString comparison = take();
    const auto joined = joinColumnOf(take());
    if (on == DataSet::SQL_ON && comparison == "=" && saved && joined
        && (saved->table == table || joined->table == table))
        m_query.innerJoins.push_back({*saved, *joined});
}

void SelectParser::readTerm()
{
    WhereTerm term{m_termKind, columnOf(take()), take(), DataSet::SQL_NULL};
    const bool isTest = term.comparison == DataSet::SQL_IS;
    if (isTest && peek() == DataSet::SQL_NOT && isNull(peek(1)))
        term.comparison += " " + take();

    if (isTest && isNull(peek()))
        take();
    else
        term.value = readValue();
    m_query.addTerm(term);
}

CellValue SelectParser::readValue()
{
    if (atEnd())
        return std::nullopt;

    QString value = take();
    const QString bare = DataSetCommand::removeComma(value);
    if (!value.startsWith(QUOTE))
        return bare;
    if (bare.size() > 1 && bare.endsWith(QUOTE))
        return bare.mid(1).chopped(1);

    // The quote runs on, so a comma after its first word is part of the value.
    do {
        if (peek().isEmpty())
            throw platform::Error("Unterminated string in command");
        value += " " + take();
    } while (!value.endsWith(QUOTE));
    return value.mid(1).chopped(1);
}

bool SelectParser::accept(const QString &word)
{
    if (peek() != word)
        return false;
    ++m_position;
    return true;
}

} // namespace zentrel::dataset
