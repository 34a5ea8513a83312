// Scrolling text in colours, from markup that may come from outside. Only <font color>, character
// escapes and line breaks mean anything in it; all else is shown as it stands, and nothing is loaded.
#pragma once

#include "platform/ui/Controls.h"

namespace platform::ui {

struct ColouredRun {
    QString text;
    QColor colour = {}; // invalid for the control's own

    bool operator==(const ColouredRun &) const = default;
};

using ColouredLine = std::vector<ColouredRun>;

// Colours nest and run on over line breaks. A closing tag at the end of a line ends all of them, so
// that a tag left open inside it cannot colour what follows.
std::vector<ColouredLine> readColouredLines(const QString &markup);

// Lays out only the lines that are in sight, and none while it is hidden.
class ColouredText : public Control {
public:
    ColouredText(const View &view, const char *name);

    const QString &htmlText() const { return m_htmlText; }
    void setHtmlText(const QString &markup);
    void scrollToEnd();

private:
    void showLines();

    QString m_htmlText;
};

} // namespace platform::ui
