/*
 * Tests how markup is split into lines of coloured runs, by comparing compact sketches of the
 * result.
 */
#include "platform/ui/ColouredText.h"

#include "support/Testing.h"

namespace platform::ui {
namespace {

// Lines are joined by "|", and a coloured run reads {colour text}.
QString sketchOf(const QString &markup)
{
    QStringList lines;
    for (const ColouredLine &line : readColouredLines(markup)) {
        // Starts the line even if it has no runs, so an empty line shows as "||".
        lines += QString();
        for (const auto &[text, colour] : line)
            lines.last() += colour.isValid() ? "{" + colour.name() + " " + text + "}" : text;
    }
    return lines.join('|');
}

TEST(ColouredTextTest, HonoursOnlyColoursEscapesAndLineBreaks)
{
    // Closing a font brings back the colour around it, so "c" is green again after the red "b". A
    // font without a usable colour keeps the outer one, and its text joins the run beside it. A
    // font that is never closed ends with its line, whereas a closed one may span several.
    // Entities are decoded once, so "&amp;lt;" gives "&lt;".
    const std::pair<QString, QString> cases[] = {
        {"1<font color=\"#00FF00\">a<FONT COLOR='red'>b</FONT>c</font>d",
         "1{#00ff00 a}{#ff0000 b}{#00ff00 c}d"},
        {"<font color=red>a\nb<br>c<br />\r\nd</font>", "{#ff0000 a}|{#ff0000 b}|{#ff0000 c}||{#ff0000 d}"},
        {"<font color=red>a<font size=\"90\">b</font><font color=nonsense>c</font></font>", "{#ff0000 abc}"},
        {"&lt;br&gt; &amp;lt; &#65;&#x42;&euro; &unknown; a&b", "<br> &lt; AB€ &unknown; a&b"},
        {"<img src=\"a.png\"><b>a < b <!-- c", "<img src=\"a.png\"><b>a < b <!-- c"},
        {"<font color=red><font color=blue>open</font>\nnext", "{#0000ff open}|next"},
        {"<font color=red><font color=\"cut</font>\nnext", "{#ff0000 <font color=\"cut}|next"},
        {"</font></font>a<font color=red>b", "a{#ff0000 b}"}};
    for (const auto &[markup, sketch] : cases)
        EXPECT_EQ(sketchOf(markup), sketch);
}

} // namespace
} // namespace platform::ui
