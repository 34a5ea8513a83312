/*
 * Turns markup into lines of coloured runs and gives them to a QML item as its model.
 * readColouredLines splits the markup at font tags, line breaks and escapes, with a stack for the
 * nested colours. styledText then writes a line's runs back with their text escaped, so that other
 * tags are shown and not obeyed. While the control is hidden the markup is just stored, and the
 * model is built when it becomes visible.
 */
#include "platform/ui/ColouredText.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace platform::ui {
namespace {

constexpr auto ANY_CASE = QRegularExpression::CaseInsensitiveOption;
// A colour below this grey value is lost on a dark ground.
constexpr int DARKEST_LEGIBLE = 64;

QColor colourOf(const QString &fontTag, const QColor &otherwise)
{
    static const QRegularExpression attribute(R"(\scolor\s*=\s*["']?(#?\w+))", ANY_CASE);
    // Without a readable colour the tag repeats the surrounding one, so it still adds an entry for
    // its closing tag to take away.
    const QColor colour = QColor::fromString(attribute.match(fontTag).capturedView(1));
    return colour.isValid() ? colour : otherwise;
}

void append(ColouredLine &line, const QString &text, const QColor &colour)
{
    if (!line.empty() && line.back().colour == colour)
        line.back().text += text;
    else if (!text.isEmpty())
        line.push_back({text, colour});
}

// Markup of our own making for the layout, which would otherwise swallow blanks in a row.
QString styledText(const ColouredLine &line)
{
    // Matches a blank at the start of a run or after another blank, so of two in a row the first
    // stays plain and the second becomes a no-break space.
    static const QRegularExpression extraBlank("(?<![^ ]) ");
    QString styled;
    for (const auto &[text, colour] : line) {
        const QString escaped = text.toHtmlEscaped().replace(extraBlank, "&nbsp;");
        styled += colour.isValid() ? "<font color=\"" + colour.name() + "\">" + escaped + "</font>" : escaped;
    }
    return styled;
}

bool isDark(const ColouredLine &line)
{
    // The first run with a colour of its own decides for the line. Pure blue has a grey value of
    // 39 and counts as dark, pure red has 87 and does not.
    const auto first =
        std::ranges::find_if(line, [](const ColouredRun &run) { return run.colour.isValid(); });
    return first != line.end() && qGray(first->colour.rgb()) < DARKEST_LEGIBLE;
}

} // namespace

std::vector<ColouredLine> readColouredLines(const QString &markup)
{
    // The values are the group numbers of the pattern, so both must keep the same order.
    // LastClosing has to come before Closing, which would match the same tag.
    enum Token { Opening = 1, LastClosing, Closing, LineBreak, Escape };
    static const QRegularExpression tokens(
        R"((<font(?: [^<>\n]*)?>)|(</font>(?=\n))|(</font>)|(\r\n?|\n|<br ?/?>)|(&#?\w+;))", ANY_CASE);

    std::vector<ColouredLine> lines(1);
    // The bottom entry, an invalid colour, is never removed, so last() works even after surplus
    // closing tags.
    QList<QColor> colours{QColor()};
    qsizetype read = 0;
    for (const QRegularExpressionMatch &token : tokens.globalMatch(markup)) {
        append(lines.back(), markup.sliced(read, token.capturedStart() - read), colours.last());
        read = token.capturedEnd();

        switch (Token(token.lastCapturedIndex())) {
        case Opening:
            colours += colourOf(token.captured(), colours.last());
            break;
        case LastClosing:
            colours.resize(1);
            break;
        case Closing:
            colours.resize(std::max<qsizetype>(colours.size() - 1, 1));
            break;
        case LineBreak:
            lines.emplace_back();
            break;
        case Escape:
            append(lines.back(), QTextDocumentFragment::fromHtml(token.captured()).toPlainText(),
                   colours.last());
            break;
        }
    }
    append(lines.back(), markup.sliced(read), colours.last());
    return lines;
}

ColouredText::ColouredText(const View &view, const char *name) : Control(view, name)
{
    onSignal("visibleChanged", [this] { showLines(); });
}

void ColouredText::setHtmlText(const QString &markup)
{
    m_htmlText = markup;
    showLines();
}

void ColouredText::showLines()
{
    if (!isVisible())
        return;
    QVariantList lines;
    for (const ColouredLine &line : readColouredLines(m_htmlText))
        lines += QVariantMap{{"styledText", styledText(line)}, {"dark", isDark(line)}};
    item().setProperty("model", lines);
}

void ColouredText::scrollToEnd()
{
    QMetaObject::invokeMethod(&item(), "positionViewAtEnd");
}

} // namespace platform::ui
