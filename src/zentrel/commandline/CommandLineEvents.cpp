/*
 * Writes the text form of console events: two fixed fields, the event's own fields, then the
 * phase.
 */
#include "zentrel/commandline/CommandLineEvents.h"

namespace zentrel::commandline {

QString CommandLineEvent::textForm(const QString &className, const std::vector<Field> &fields) const
{
    std::vector<std::pair<QString, QString>> shown{{"bubbles", "false"}, {"cancelable", "false"}};
    // A missing value prints as bare null, while text gets quotes.
    for (const auto &[name, value] : fields)
        shown.emplace_back(name, value ? '"' + *value + '"' : "null");
    shown.emplace_back("eventPhase", "atTarget");
    return describe(className, shown);
}

} // namespace zentrel::commandline
