// Reads the text of a select. Single blanks part the words, and keywords are in capitals:
//
//     SELECT a.x, b.y AS why FROM a INNER JOIN b ON a.id = b.aid WHERE a.x = "two words" AND b.y IS NOT NULL
//
// It is lenient: only OR and an unterminated quote fail here.
#pragma once

#include "zentrel/dataset/SelectQuery.h"

namespace zentrel::dataset {

class SelectParser {
public:
    // What the text holds is added to the query.
    SelectParser(const QString &text, SelectQuery query);

    const QString &commandWord() const { return m_words.first(); }
    SelectQuery parse();

private:
    enum class Clause { SelectList, From, Ignored, Join, Where };

    bool readKeyword();
    void readItem();
    void readJoin();
    void readTerm();
    CellValue readValue();

    bool atEnd() const { return m_position >= m_words.size(); }
    // Past the end, every word is empty.
    QString peek(int ahead = 0) const { return m_words.value(m_position + ahead); }
    QString take() { return m_words.value(m_position++); }
    bool accept(const QString &word);

    QStringList m_words;
    qsizetype m_position = 1;
    Clause m_clause = Clause::SelectList;
    QString m_termKind;
    SelectQuery m_query;
};

} // namespace zentrel::dataset
